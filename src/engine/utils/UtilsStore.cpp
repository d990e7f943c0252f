// The save-store functions of Utils: values in and out of a store's record, and
// writing a store with a completion callback.
#include "engine/utils/Utils.h"

#include "runtime/Error.h"
#include "runtime/Trace.h"

namespace com::quentyl::utils {

using platform::SaveStore;

void Utils::saveToStore(const platform::SaveStorePtr& store, const std::string& name, const rt::Value& value) {
  if (store) store->data->setField(name, value);
}

rt::Value Utils::loadFromStore(const platform::SaveStorePtr& store, const std::string& name) {
  return store ? store->data->getField(name) : rt::Value();
}

// Only the write is guarded: an error raised by the callback itself goes to the caller.
void Utils::flushStore(const platform::SaveStorePtr& store, const rt::FunctionPtr& onComplete) {
  SaveStore::FlushStatus status;
  try {
    if (!store) rt::throwText("no save store");
    status = store->flush();
  } catch (const rt::Error& e) {
    RT_TRACE("Error: Failed to flush save file: " + e.value().toString());
    if (onComplete) (*onComplete)(false);
    return;
  }
  if (status == SaveStore::FlushStatus::Flushed && onComplete) (*onComplete)(true);
}

void Utils::saveMap(const rt::StringMapPtr& map, const std::string& fileName, const rt::FunctionPtr& onComplete) {
  auto store = SaveStore::getLocal(fileName);
  if (map)
    for (auto& [key, value] : *map) saveToStore(store, key, value);
  flushStore(store, onComplete);
}

void Utils::loadMap(const rt::StringMapPtr& map, const std::string& fileName, const rt::FunctionPtr& onComplete) {
  auto store = SaveStore::getLocal(fileName);
  if (map)
    for (const std::string& name : store->data->fieldNames()) map->set(name, loadFromStore(store, name));
  if (onComplete) (*onComplete)(true);
}

}  // namespace com::quentyl::utils

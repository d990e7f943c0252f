// Script statics: game attributes, and moving them or single values into and out of a
// named save store.
//
// A store keeps the values written into it for the run: when writing the file fails,
// the values stay in memory (only the file keeps its old content), and every later
// open of that store in this run sees them laid over what the file holds, until a
// write of that store succeeds.

#include <map>

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/utils/Utils.h"
#include "platform/SaveStore.h"
#include "runtime/Error.h"
#include "runtime/Record.h"
#include "runtime/Serializer.h"
#include "runtime/Unserializer.h"

namespace com::quentyl::behavior {

using platform::SaveStore;
using utils::Utils;

namespace {

// Values whose write failed, by the store's file path.
std::map<std::string, rt::RecordPtr>& unsavedValues() {
  static std::map<std::string, rt::RecordPtr> values;
  return values;
}

platform::SaveStorePtr openStore(const std::string& storeName) {
  auto store = SaveStore::getLocal(storeName);
  auto it = unsavedValues().find(store->filePath());
  if (it != unsavedValues().end())
    for (auto& [name, value] : it->second->fields) store->data->setField(name, value);
  return store;
}

// Whether a value can be written and read back at all; one that cannot (a function, a
// text shared too many times) is not held, so that it does not make every later write
// of its store fail too.
bool writable(const rt::Value& value) {
  try {
    rt::Unserializer::run(rt::Serializer::run(value));
    return true;
  } catch (const rt::Error&) {
    return false;
  }
}

// Writes the store; the names just written stay in memory for the run when that fails.
// The caller's callback runs afterwards, so it already sees them.
void writeStore(const platform::SaveStorePtr& store, const std::vector<std::string>& written,
                const rt::FunctionPtr& onComplete) {
  std::string path = store->filePath();
  auto report = rt::fn([store, written, path, onComplete](bool ok) {
    if (ok) {
      unsavedValues().erase(path);  // everything held in memory went into the file with it
    } else {
      auto& held = unsavedValues()[path];
      if (!held) held = rt::makeRecord();
      for (const std::string& name : written)
        if (rt::Value v = store->data->getField(name); writable(v)) held->setField(name, v);
    }
    if (onComplete) (*onComplete)(ok);
  });
  Utils::flushStore(store, report);
}

}  // namespace

rt::Value Script::getGameAttribute(const std::string& name) {
  return engine ? engine->getGameAttribute(name) : rt::Value();
}

void Script::setGameAttribute(const std::string& name, const rt::Value& value) {
  if (engine) engine->setGameAttribute(name, value);
}

void Script::saveGame(const std::string& storeName, const rt::FunctionPtr& onComplete) {
  auto store = openStore(storeName);
  std::vector<std::string> written;
  if (engine && engine->gameAttributes)
    for (auto& [name, value] : *engine->gameAttributes) {
      Utils::saveToStore(store, name, value);
      written.push_back(name);
    }
  writeStore(store, written, onComplete);
}

void Script::loadGame(const std::string& storeName, const rt::FunctionPtr& onComplete) {
  auto store = openStore(storeName);
  for (const std::string& name : store->data->fieldNames())
    if (engine) engine->setGameAttribute(name, Utils::loadFromStore(store, name));
  if (onComplete) (*onComplete)(true);
}

void Script::saveData(const std::string& storeName, const std::string& key, const rt::Value& value,
                      const rt::FunctionPtr& onComplete) {
  auto store = openStore(storeName);
  Utils::saveToStore(store, key, value);
  writeStore(store, {key}, onComplete);
}

rt::Value Script::loadData(const std::string& storeName, const std::string& key, const rt::FunctionPtr& onComplete) {
  auto store = openStore(storeName);
  rt::Value value = Utils::loadFromStore(store, key);
  if (onComplete) (*onComplete)(true);
  return value;
}

bool Script::checkData(const std::string& storeName, const std::string& key) {
  auto store = openStore(storeName);
  return !Utils::loadFromStore(store, key).isNull();
}

}  // namespace com::quentyl::behavior

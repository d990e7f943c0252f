// Script statics: game attributes, and moving them or single values into and out of a
// named save store.

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/utils/Utils.h"
#include "platform/SaveStore.h"

namespace com::quentyl::behavior {

using platform::SaveStore;
using utils::Utils;

rt::Value Script::getGameAttribute(const std::string& name) { return engine ? engine->getGameAttribute(name) : rt::Value(); }

void Script::setGameAttribute(const std::string& name, const rt::Value& value) {
  if (engine) engine->setGameAttribute(name, value);
}

void Script::saveGame(const std::string& storeName, const rt::FunctionPtr& onComplete) {
  auto store = SaveStore::getLocal(storeName);
  if (engine && engine->gameAttributes)
    for (auto& [name, value] : *engine->gameAttributes) Utils::saveToStore(store, name, value);
  Utils::flushStore(store, onComplete);
}

void Script::loadGame(const std::string& storeName, const rt::FunctionPtr& onComplete) {
  auto store = SaveStore::getLocal(storeName);
  for (const std::string& name : store->data->fieldNames())
    if (engine) engine->setGameAttribute(name, Utils::loadFromStore(store, name));
  if (onComplete) (*onComplete)(true);
}

void Script::saveData(const std::string& storeName, const std::string& key, const rt::Value& value,
                      const rt::FunctionPtr& onComplete) {
  auto store = SaveStore::getLocal(storeName);
  Utils::saveToStore(store, key, value);
  Utils::flushStore(store, onComplete);
}

rt::Value Script::loadData(const std::string& storeName, const std::string& key, const rt::FunctionPtr& onComplete) {
  auto store = SaveStore::getLocal(storeName);
  rt::Value value = Utils::loadFromStore(store, key);
  if (onComplete) (*onComplete)(true);
  return value;
}

bool Script::checkData(const std::string& storeName, const std::string& key) {
  auto store = SaveStore::getLocal(storeName);
  return !Utils::loadFromStore(store, key).isNull();
}

}  // namespace com::quentyl::behavior

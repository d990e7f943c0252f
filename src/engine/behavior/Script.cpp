/*
 * Implements Script's instance members: attribute name lookup, short text form, listener reset and
 * disabling through the behaviour manager. ActorScript's overrides forward to the script's actor
 * and do nothing, or give a null value, when it has none.
 */
#include "engine/behavior/Script.h"

#include <cctype>

#include "engine/Engine.h"
#include "engine/behavior/ActorScript.h"
#include "engine/behavior/Behavior.h"
#include "engine/behavior/BehaviorManager.h"
#include "engine/behavior/SceneScript.h"
#include "engine/models/Actor.h"

namespace com::quentyl::behavior {

Script::Script()
    : propertyChangeListeners(rt::makeStringMap()), equalityPairs(rt::makeObjectMap()), nameMap(rt::makeStringMap()) {}

std::string Script::toInternalName(const std::string& name) {
  // Without a name table, or without an entry for the name, the name is its own field.
  if (!nameMap) return name;
  rt::Value field = nameMap->get(name);
  return field.isNull() ? name : field.toString();
}

std::string Script::toString() const {
  const std::string& name = className();
  // rfind gives npos when there is no dot, and npos + 1 wraps to 0, so a dotless name is returned
  // whole; "a.b.ActorEvents_96" gives "ActorEvents_96".
  return name.substr(name.rfind('.') + 1);
}

void Script::clearListeners() { propertyChangeListeners = rt::makeStringMap(); }

void Script::disableThisBehavior() {
  auto b = getWrapper();
  if (b && engine && engine->behaviors) engine->behaviors->disableBehavior(b->name);
}

std::string Script::fieldNameOf(const std::string& displayName) {
  std::string out = "_";
  for (char c : displayName)
    if (std::isalnum(static_cast<unsigned char>(c))) out += c;
  return out;
}

void ActorScript::disableThisBehavior() {
  auto b = getWrapper();
  // The actor disables the behaviour by its wrapper's name; without a wrapper or actor nothing
  // changes.
  if (b && actor) actor->disableBehavior(b->name);
}

rt::Value ActorScript::getValue(const std::string& behaviorName, const std::string& attributeName) {
  return actor ? actor->getValue(behaviorName, attributeName) : rt::Value();
}

void ActorScript::setValue(const std::string& behaviorName, const std::string& attributeName, const rt::Value& value) {
  if (actor) actor->setValue(behaviorName, attributeName, value);
}

rt::Value ActorScript::shout(const std::string& msg, const rt::ListPtr& args) {
  return actor ? actor->shout(msg, args) : rt::Value();
}

}  // namespace com::quentyl::behavior

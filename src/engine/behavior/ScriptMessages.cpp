// Script statics: named messages to the scene's behaviours and their attributes.

#include "engine/Engine.h"
#include "engine/behavior/BehaviorManager.h"
#include "engine/behavior/Script.h"

namespace com::quentyl::behavior {

namespace {
// Null when there is no engine or the engine has no behaviour manager. The callers below then act
// as if the scene has no behaviours.
BehaviorManager* sceneBehaviors() { return Script::engine ? Script::engine->behaviors.get() : nullptr; }
}  // namespace

rt::Value Script::sayToScene(const std::string& behaviorName, const std::string& msg, const rt::ListPtr& args) {
  // Without an engine the reply is a null value, and so is any attribute read below.
  return engine ? engine->say(behaviorName, msg, args) : rt::Value();
}

rt::Value Script::shoutToScene(const std::string& msg, const rt::ListPtr& args) {
  return engine ? engine->shout(msg, args) : rt::Value();
}

bool Script::sceneHasBehavior(const std::string& name) {
  auto m = sceneBehaviors();
  // False when there is no manager.
  return m && m->hasBehavior(name);
}

void Script::enableBehaviorForScene(const std::string& name) {
  // Enabling and disabling are silently skipped when there is no manager.
  if (auto m = sceneBehaviors()) m->enableBehavior(name);
}

void Script::disableBehaviorForScene(const std::string& name) {
  if (auto m = sceneBehaviors()) m->disableBehavior(name);
}

bool Script::isBehaviorEnabledForScene(const std::string& name) {
  auto m = sceneBehaviors();
  return m && m->isBehaviorEnabled(name);
}

rt::Value Script::getValueForScene(const std::string& behaviorName, const std::string& attributeName) {
  return engine ? engine->getValue(behaviorName, attributeName) : rt::Value();
}

void Script::setValueForScene(const std::string& behaviorName, const std::string& attributeName,
                              const rt::Value& value) {
  if (engine) engine->setValue(behaviorName, attributeName, value);
}

}  // namespace com::quentyl::behavior

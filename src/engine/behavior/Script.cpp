#include "engine/behavior/Script.h"

#include <cctype>

#include "engine/Engine.h"
#include "engine/behavior/ActorScript.h"
#include "engine/behavior/Behavior.h"
#include "engine/behavior/BehaviorManager.h"
#include "engine/behavior/SceneScript.h"
#include "engine/behavior/TimedTask.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Actor.h"

namespace com::quentyl::behavior {

Script::Script()
    : propertyChangeListeners(rt::makeStringMap()), equalityPairs(rt::makeObjectMap()), nameMap(rt::makeStringMap()) {}

std::string Script::toInternalName(const std::string& name) {
  if (!nameMap) return name;
  rt::Value field = nameMap->get(name);
  return field.isNull() ? name : field.toString();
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

RT_REFLECT(Script, "com.quentyl.behavior.Script", rt::Object) {
  c.property("wrapper", &Script::getWrapper, nullptr)
      .field("propertyChangeListeners", &Script::propertyChangeListeners)
      .field("equalityPairs", &Script::equalityPairs)
      .field("checkProperties", &Script::checkProperties)
      .field("nameMap", &Script::nameMap)
      .field("scriptInit", &Script::scriptInit)
      .staticField("FRONT", &Script::FRONT)
      .staticField("MIDDLE", &Script::MIDDLE)
      .staticField("BACK", &Script::BACK)
      .staticField("CHANNELS", &Script::CHANNELS)
      .staticField("lastCreatedActor", &Script::lastCreatedActor)
      .staticField("lastCreatedJoint", &Script::lastCreatedJoint)
      .staticField("lastCreatedRegion", &Script::lastCreatedRegion)
      .staticField("lastCreatedTerrainRegion", &Script::lastCreatedTerrainRegion)
      .staticField("mpx", &Script::mpx)
      .staticField("mpy", &Script::mpy)
      .staticField("mrx", &Script::mrx)
      .staticField("mry", &Script::mry)
      .method("toInternalName", &Script::toInternalName)
      .method("forwardMessage", &Script::forwardMessage)
      .method("clearListeners", &Script::clearListeners)
      .method("init", &Script::init)
      .method("disableThisBehavior", &Script::disableThisBehavior)
      .method("addWhenCreatedListener", &Script::addWhenCreatedListener)
      .method("addWhenKilledListener", &Script::addWhenKilledListener)
      .method("addWhenUpdatedListener", &Script::addWhenUpdatedListener)
      .method("addWhenDrawingListener", &Script::addWhenDrawingListener)
      .method("addActorEntersRegionListener", &Script::addActorEntersRegionListener)
      .method("addActorExitsRegionListener", &Script::addActorExitsRegionListener)
      .method("addActorPositionListener", &Script::addActorPositionListener)
      .method("addActorTypeGroupPositionListener", &Script::addActorTypeGroupPositionListener)
      .method("addSwipeListener", &Script::addSwipeListener)
      .method("addMultiTouchStartListener", &Script::addMultiTouchStartListener)
      .method("addMultiTouchMoveListener", &Script::addMultiTouchMoveListener)
      .method("addMultiTouchEndListener", &Script::addMultiTouchEndListener)
      .method("addKeyStateListener", &Script::addKeyStateListener)
      .method("addAnyKeyPressedListener", &Script::addAnyKeyPressedListener)
      .method("addAnyKeyReleasedListener", &Script::addAnyKeyReleasedListener)
      .method("addAnyGamepadPressedListener", &Script::addAnyGamepadPressedListener)
      .method("addAnyGamepadReleasedListener", &Script::addAnyGamepadReleasedListener)
      .method("addMousePressedListener", &Script::addMousePressedListener)
      .method("addMouseReleasedListener", &Script::addMouseReleasedListener)
      .method("addMouseMovedListener", &Script::addMouseMovedListener)
      .method("addMouseDraggedListener", &Script::addMouseDraggedListener)
      .method("addMouseOverActorListener", &Script::addMouseOverActorListener)
      .method("addPropertyChangeListener", &Script::addPropertyChangeListener)
      .method("propertyChanged", &Script::propertyChanged)
      .method("addCollisionListener", &Script::addCollisionListener)
      .method("addSceneCollisionListener", &Script::addSceneCollisionListener)
      .method("addWhenTypeGroupCreatedListener", &Script::addWhenTypeGroupCreatedListener)
      .method("addWhenTypeGroupKilledListener", &Script::addWhenTypeGroupKilledListener)
      .method("addSoundListener", &Script::addSoundListener)
      .method("addFocusChangeListener", &Script::addFocusChangeListener)
      .method("addPauseListener", &Script::addPauseListener)
      .method("tweenNumber", &Script::tweenNumber)
      .staticMethod("sayToScene", &Script::sayToScene)
      .staticMethod("shoutToScene", &Script::shoutToScene)
      .staticMethod("sceneHasBehavior", &Script::sceneHasBehavior)
      .staticMethod("enableBehaviorForScene", &Script::enableBehaviorForScene)
      .staticMethod("disableBehaviorForScene", &Script::disableBehaviorForScene)
      .staticMethod("isBehaviorEnabledForScene", &Script::isBehaviorEnabledForScene)
      .staticMethod("getValueForScene", &Script::getValueForScene)
      .staticMethod("setValueForScene", &Script::setValueForScene)
      .staticMethod("runLater", &Script::runLater)
      .staticMethod("runPeriodically", &Script::runPeriodically)
      .staticMethod("getStepSize", &Script::getStepSize)
      .staticMethod("getGameAttribute", &Script::getGameAttribute)
      .staticMethod("setGameAttribute", &Script::setGameAttribute)
      .staticMethod("saveGame", &Script::saveGame)
      .staticMethod("loadGame", &Script::loadGame)
      .staticMethod("saveData", &Script::saveData)
      .staticMethod("loadData", &Script::loadData)
      .staticMethod("checkData", &Script::checkData)
      .staticMethod("pause", &Script::pause)
      .staticMethod("unpause", &Script::unpause)
      .staticMethod("pauseAll", &Script::pauseAll)
      .staticMethod("unpauseAll", &Script::unpauseAll)
      .staticMethod("toggleFullScreen", &Script::toggleFullScreen)
      .staticMethod("getScreenWidth", &Script::getScreenWidth)
      .staticMethod("getScreenHeight", &Script::getScreenHeight)
      .staticMethod("getStageWidth", &Script::getStageWidth)
      .staticMethod("getStageHeight", &Script::getStageHeight)
      .staticMethod("setOffscreenTolerance", &Script::setOffscreenTolerance)
      .staticMethod("isTransitioning", &Script::isTransitioning)
      .staticMethod("setTimeScale", &Script::setTimeScale)
      .staticMethod("enableDebugDrawing", &Script::enableDebugDrawing)
      .staticMethod("disableDebugDrawing", &Script::disableDebugDrawing)
      .staticMethod("gameURL", &Script::gameURL)
      .staticMethod("exitGame", &Script::exitGame)
      .staticMethod("loadAtlas", &Script::loadAtlas)
      .staticMethod("unloadAtlas", &Script::unloadAtlas)
      .staticMethod("atlasIsLoaded", &Script::atlasIsLoaded)
      .staticMethod("switchScene", &Script::switchScene)
      .staticMethod("getScreenX", &Script::getScreenX)
      .staticMethod("getScreenY", &Script::getScreenY)
      .staticMethod("isCtrlDown", &Script::isCtrlDown)
      .staticMethod("isShiftDown", &Script::isShiftDown)
      .staticMethod("simulateKeyPress", &Script::simulateKeyPress)
      .staticMethod("simulateKeyRelease", &Script::simulateKeyRelease)
      .staticMethod("isKeyDown", &Script::isKeyDown)
      .staticMethod("isKeyPressed", &Script::isKeyPressed)
      .staticMethod("isKeyReleased", &Script::isKeyReleased)
      .staticMethod("isMouseDown", &Script::isMouseDown)
      .staticMethod("isMousePressed", &Script::isMousePressed)
      .staticMethod("isMouseReleased", &Script::isMouseReleased)
      .staticMethod("getMouseX", &Script::getMouseX)
      .staticMethod("getMouseY", &Script::getMouseY)
      .staticMethod("getMouseWorldX", &Script::getMouseWorldX)
      .staticMethod("getMouseWorldY", &Script::getMouseWorldY)
      .staticMethod("getMousePressedX", &Script::getMousePressedX)
      .staticMethod("getMousePressedY", &Script::getMousePressedY)
      .staticMethod("getMouseReleasedX", &Script::getMouseReleasedX)
      .staticMethod("getMouseReleasedY", &Script::getMouseReleasedY)
      .staticMethod("showCursor", &Script::showCursor)
      .staticMethod("hideCursor", &Script::hideCursor)
      .staticMethod("charFromCharCode", &Script::charFromCharCode)
      .staticMethod("createFadeOut", &Script::createFadeOut)
      .staticMethod("createFadeIn", &Script::createFadeIn)
      .staticMethod("createCrossfadeTransition", &Script::createCrossfadeTransition);
}

RT_REFLECT(SceneScript, "com.quentyl.behavior.SceneScript", Script) {}

RT_REFLECT(ActorScript, "com.quentyl.behavior.ActorScript", Script) {
  c.field("actor", &ActorScript::actor)
      .method("getValue", &ActorScript::getValue)
      .method("setValue", &ActorScript::setValue)
      .method("shout", &ActorScript::shout);
}

}  // namespace com::quentyl::behavior

// Actor: its fields and operations by name, for scripts and the tween facility. An
// operation whose optional arguments default to something other than 0, false or
// null takes its arguments raw, so that an omitted or null argument gets its default.

#include "engine/graphics/G.h"
#include "engine/models/Actor.h"
#include "engine/models/actor/Group.h"
#include "platform/display/BlendMode.h"
#include "runtime/Arguments.h"

namespace com::quentyl::models {

using rt::argAt;
using rt::flagArg;
using rt::numberArg;

// The mouse and simple-collision operations (ActorCollisionReflection.cpp).
void describeActorMouseAndCollision(rt::ClassBuilder<Actor>& c);

// Registers Actor for scripts under this dotted name, with platform::Sprite as its base; c is the
// builder the entries are added to. The quoted strings are the names scripts use, so changing a
// string changes what scripts must call even when the member stays the same. Entries are grouped
// as fields first, then methods by topic, and the mouse and collision group is added last.
RT_REFLECT(Actor, "com.quentyl.models.Actor", platform::Sprite) {
  // Each field entry binds a name to a member pointer. colX, colY, cacheWidth and cacheHeight are
  // the only four given a second member, boxChanged, next to the value. alpha and shape are not
  // members but properties, read and written through their accessor pairs, so writes to them go
  // through setAlpha and set_shape. The physics field contactCount is registered further down,
  // among the body's methods.
  c.field("ID", &Actor::ID)
      .field("createTime", &Actor::createTime)
      .field("groupID", &Actor::groupID)
      .field("layerID", &Actor::layerID)
      .field("typeID", &Actor::typeID)
      .field("type", &Actor::type)
      .field("groupsToCollideWith", &Actor::groupsToCollideWith)
      .field("recycled", &Actor::recycled)
      .field("paused", &Actor::paused)
      .field("isRegion", &Actor::isRegion)
      .field("isTerrainRegion", &Actor::isTerrainRegion)
      .field("isTerrain", &Actor::isTerrain)
      .field("destroyed", &Actor::destroyed)
      .field("drawActor", &Actor::drawActor)
      .field("isHUD", &Actor::isHUD)
      .field("alwaysSimulate", &Actor::alwaysSimulate)
      .field("isCamera", &Actor::isCamera)
      .field("killLeaveScreen", &Actor::killLeaveScreen)
      .field("physicsMode", &Actor::physicsMode)
      .field("autoScale", &Actor::autoScale)
      .field("dead", &Actor::dead)
      .field("dying", &Actor::dying)
      .field("fixedRotation", &Actor::fixedRotation)
      .field("ignoreGravity", &Actor::ignoreGravity)
      .field("defaultGravity", &Actor::defaultGravity)
      .field("collidable", &Actor::collidable)
      .field("solid", &Actor::solid)
      .field("resetOrigin", &Actor::resetOrigin)
      .field("originX", &Actor::originX)
      .field("originY", &Actor::originY)
      .field("realX", &Actor::realX)
      .field("realY", &Actor::realY)
      .field("realAngle", &Actor::realAngle)
      .field("realScaleX", &Actor::realScaleX)
      .field("realScaleY", &Actor::realScaleY)
      .field("lastX", &Actor::lastX)
      .field("lastY", &Actor::lastY)
      .field("lastAngle", &Actor::lastAngle)
      .field("colX", &Actor::colX, &Actor::boxChanged)
      .field("colY", &Actor::colY, &Actor::boxChanged)
      .field("xSpeed", &Actor::xSpeed)
      .field("ySpeed", &Actor::ySpeed)
      .field("rSpeed", &Actor::rSpeed)
      .field("continuousCollision", &Actor::continuousCollision)
      .field("tweenLoc", &Actor::tweenLoc)
      .field("tweenAngle", &Actor::tweenAngle)
      .field("activeAngleTweens", &Actor::activeAngleTweens)
      .field("activePositionTweens", &Actor::activePositionTweens)
      .field("cacheWidth", &Actor::cacheWidth, &Actor::boxChanged)
      .field("cacheHeight", &Actor::cacheHeight, &Actor::boxChanged)
      .field("currAnimation", &Actor::currAnimation)
      .field("currAnimationName", &Actor::currAnimationName)
      .field("animationMap", &Actor::animationMap)
      .field("animsBackedUp", &Actor::animsBackedUp)
      .field("tint", &Actor::tint)
      .field("sprite", &Actor::sprite)
      .field("shapeMap", &Actor::shapeMap)
      .field("originMap", &Actor::originMap)
      .field("defaultAnim", &Actor::defaultAnim)
      .field("currOrigin", &Actor::currOrigin)
      .field("currOffset", &Actor::currOffset)
      .field("transformMatrix", &Actor::transformMatrix)
      .field("updateMatrix", &Actor::updateMatrix)
      .field("label", &Actor::label)
      .field("attachedImages", &Actor::attachedImages)
      .field("smoothMove", &Actor::smoothMove)
      .field("firstMove", &Actor::firstMove)
      .field("snapOnSet", &Actor::snapOnSet)
      .field("drawX", &Actor::drawX)
      .field("drawY", &Actor::drawY)
      .field("moveMultiplier", &Actor::moveMultiplier)
      .field("minMove", &Actor::minMove)
      .field("maxMove", &Actor::maxMove)
      .field("behaviors", &Actor::behaviors)
      .field("registry", &Actor::registry)
      .field("allListeners", &Actor::allListeners)
      .field("allListenerReferences", &Actor::allListenerReferences)
      .field("whenCreatedListeners", &Actor::whenCreatedListeners)
      .field("whenUpdatedListeners", &Actor::whenUpdatedListeners)
      .field("whenDrawingListeners", &Actor::whenDrawingListeners)
      .field("whenKilledListeners", &Actor::whenKilledListeners)
      .field("mouseOverListeners", &Actor::mouseOverListeners)
      .field("positionListeners", &Actor::positionListeners)
      .field("collisionListeners", &Actor::collisionListeners)
      .field("positionListenerCount", &Actor::positionListenerCount)
      .field("collisionListenerCount", &Actor::collisionListenerCount)
      .field("mouseState", &Actor::mouseState)
      .field("lastScreenState", &Actor::lastScreenState)
      .field("lastSceneState", &Actor::lastSceneState)
      .field("isOnScreenCache", &Actor::isOnScreenCache)
      .field("handlesCollisions", &Actor::handlesCollisions)
      .field("HITBOX", &Actor::HITBOX)
      .property("alpha", &Actor::alpha, &Actor::setAlpha)
      .property("shape", &Actor::get_shape, &Actor::set_shape);

  // Lifecycle, behaviours, values and identity.
  c.method("destroy", &Actor::destroy)
      .method("die", &Actor::die)
      .method("isAlive", &Actor::isAlive)
      .method("isDying", &Actor::isDying)
      .method("isPausable", &Actor::isPausable)
      .method("isPaused", &Actor::isPaused)
      .method("pause", &Actor::pause)
      .method("unpause", &Actor::unpause)
      .method("registerListener", &Actor::registerListener)
      .method("removeAllListeners", &Actor::removeAllListeners)
      .method("resetListeners", &Actor::resetListeners)
      .method("initScripts", &Actor::initScripts)
      .method("hasBehavior", &Actor::hasBehavior)
      .method("enableBehavior", &Actor::enableBehavior)
      .method("disableBehavior", &Actor::disableBehavior)
      .method("isBehaviorEnabled", &Actor::isBehaviorEnabled)
      .method("enableAllBehaviors", &Actor::enableAllBehaviors)
      .method("getValue", &Actor::getValue)
      .method("setValue", &Actor::setValue)
      .method("say", &Actor::say)
      .method("shout", &Actor::shout)
      .method("setActorValue", &Actor::setActorValue)
      .method("getActorValue", &Actor::getActorValue)
      .method("hasActorValue", &Actor::hasActorValue)
      .method("getID", &Actor::getID)
      .method("getName", &Actor::getName)
      .method("getGroupID", &Actor::getGroupID)
      .method("getGroup", &Actor::getGroup)
      .method("getType", &Actor::getType)
      .method("getIsRegion", &Actor::getIsRegion)
      .method("getIsTerrainRegion", &Actor::getIsTerrainRegion)
      .method("update", &Actor::update)
      .method("innerUpdate", &Actor::innerUpdate)
      .method("internalUpdate", &Actor::internalUpdate);

  // Position, motion and forces.
  c.rawMethod("getX", [](Actor& a, rt::Args x) { return rt::Value(a.getX(flagArg(x, 0, true))); })
      .rawMethod("getY", [](Actor& a, rt::Args x) { return rt::Value(a.getY(flagArg(x, 0, true))); })
      .method("getXCenter", &Actor::getXCenter)
      .method("getYCenter", &Actor::getYCenter)
      .method("getScreenX", &Actor::getScreenX)
      .method("getScreenY", &Actor::getScreenY)
      .method("getWidth", &Actor::getWidth)
      .method("getHeight", &Actor::getHeight)
      .method("setX", &Actor::setX)
      .method("setY", &Actor::setY)
      .method("setLocation", &Actor::setLocation)
      .method("follow", &Actor::follow)
      .method("followWithOffset", &Actor::followWithOffset)
      .method("setOriginPoint", &Actor::setOriginPoint)
      .method("enableSmoothMotion", &Actor::enableSmoothMotion)
      .method("getXVelocity", &Actor::getXVelocity)
      .method("getYVelocity", &Actor::getYVelocity)
      .method("setXVelocity", &Actor::setXVelocity)
      .method("setYVelocity", &Actor::setYVelocity)
      .method("setVelocity", &Actor::setVelocity)
      .method("accelerateX", &Actor::accelerateX)
      .method("accelerateY", &Actor::accelerateY)
      .method("accelerate", &Actor::accelerate)
      .method("getAngle", &Actor::getAngle)
      .method("getAngleInDegrees", &Actor::getAngleInDegrees)
      .rawMethod("setAngle",
                 [](Actor& a, rt::Args x) {
                   // Both arguments may be left out: the angle becomes 0 and the flag true. The
                   // wrapper always answers null, since setAngle gives scripts no result.
                   a.setAngle(numberArg(x, 0, 0), flagArg(x, 1, true));
                   return rt::Value();
                 })
      .rawMethod("rotate",
                 [](Actor& a, rt::Args x) {
                   // Same defaults as setAngle: amount 0 and flag true, with a null answer.
                   a.rotate(numberArg(x, 0, 0), flagArg(x, 1, true));
                   return rt::Value();
                 })
      .method("getAngularVelocity", &Actor::getAngularVelocity)
      .method("setAngularVelocity", &Actor::setAngularVelocity)
      .method("changeAngularVelocity", &Actor::changeAngularVelocity)
      .method("push", &Actor::push)
      .method("pushInDirection", &Actor::pushInDirection)
      .method("applyImpulse", &Actor::applyImpulse)
      .method("applyImpulseInDirection", &Actor::applyImpulseInDirection)
      .method("applyTorque", &Actor::applyTorque)
      .method("resetReal", &Actor::resetReal)
      .method("setIgnoreGravity", &Actor::setIgnoreGravity)
      .method("ignoresGravity", &Actor::ignoresGravity)
      .method("enableRotation", &Actor::enableRotation)
      .method("disableRotation", &Actor::disableRotation);

  // The body's shapes and physical properties.
  c.method("addRectangularShape", &Actor::addRectangularShape)
      .method("addCircularShape", &Actor::addCircularShape)
      .method("addVertex", &Actor::addVertex)
      .method("addPolygonalShape", &Actor::addPolygonalShape)
      .method("getPhysicsWidth", &Actor::getPhysicsWidth)
      .method("getPhysicsHeight", &Actor::getPhysicsHeight)
      .method("getFriction", &Actor::getFriction)
      .method("getBounciness", &Actor::getBounciness)
      .method("setFriction", &Actor::setFriction)
      .method("setBounciness", &Actor::setBounciness)
      .method("getMass", &Actor::getMass)
      .method("getAngularMass", &Actor::getAngularMass)
      .method("setMass", &Actor::setMass)
      .method("setAngularMass", &Actor::setAngularMass)
      .method("getLinearDamping", &Actor::getLinearDamping)
      .method("getAngularDamping", &Actor::getAngularDamping)
      .method("setLinearDamping", &Actor::setLinearDamping)
      .method("setAngularDamping", &Actor::setAngularDamping)
      .field("contactCount", &Actor::contactCount);

  // Screen state, layers and z order.
  c.method("isOnScreen", &Actor::isOnScreen)
      .method("isInScene", &Actor::isInScene)
      .method("checkScreenState", &Actor::checkScreenState)
      .method("killSelfAfterLeavingScreen", &Actor::killSelfAfterLeavingScreen)
      .method("anchorToScreen", &Actor::anchorToScreen)
      .method("unanchorFromScreen", &Actor::unanchorFromScreen)
      .method("isAnchoredToScreen", &Actor::isAnchoredToScreen)
      .rawMethod("makeAlwaysSimulate",
                 [](Actor& a, rt::Args x) {
                   // The flag defaults to true when it is left out or null, which a plain method
                   // entry would turn into false.
                   a.makeAlwaysSimulate(flagArg(x, 0, true));
                   return rt::Value();
                 })
      .rawMethod("makeSometimesSimulate",
                 [](Actor& a, rt::Args x) {
                   // Same default of true as makeAlwaysSimulate.
                   a.makeSometimesSimulate(flagArg(x, 0, true));
                   return rt::Value();
                 })
      .method("alwaysSimulates", &Actor::alwaysSimulates)
      .method("getLayerID", &Actor::getLayerID)
      .method("getLayerName", &Actor::getLayerName)
      .method("getLayerOrder", &Actor::getLayerOrder)
      .method("moveToLayer", &Actor::moveToLayer)
      .method("bringToFront", &Actor::bringToFront)
      .method("bringForward", &Actor::bringForward)
      .method("sendToBack", &Actor::sendToBack)
      .method("sendBackward", &Actor::sendBackward)
      .method("moveToBottom", &Actor::moveToBottom)
      .method("moveToTop", &Actor::moveToTop)
      .method("moveDown", &Actor::moveDown)
      .method("moveUp", &Actor::moveUp)
      .method("getZIndex", &Actor::getZIndex)
      .method("setZIndex", &Actor::setZIndex);

  // Animations, drawing, filters and tweens.
  c.method("addAnimation", &Actor::addAnimation)
      .method("getAnimation", &Actor::getAnimation)
      .method("setAnimation", &Actor::setAnimation)
      .method("switchAnimation", &Actor::switchAnimation)
      .method("switchToDefaultAnimation", &Actor::switchToDefaultAnimation)
      .method("isAnimationPlaying", &Actor::isAnimationPlaying)
      .method("getCurrentFrame", &Actor::getCurrentFrame)
      .method("setCurrentFrame", &Actor::setCurrentFrame)
      .method("getNumFrames", &Actor::getNumFrames)
      .method("getCurrentImage", &Actor::getCurrentImage)
      .method("enableActorDrawing", &Actor::enableActorDrawing)
      .method("disableActorDrawing", &Actor::disableActorDrawing)
      .method("drawsImage", &Actor::drawsImage)
      .method("drawImage", &Actor::drawImage)
      .method("setFilter", &Actor::setFilter)
      .method("clearFilters", &Actor::clearFilters)
      .rawMethod("setBlendMode",
                 [](Actor& a, rt::Args x) {
                   // The name is read as a string and looked up. An unknown name gives no mode,
                   // and the current blend mode is then left unchanged, without any error. The
                   // call answers null either way.
                   if (auto mode = platform::blendModeFromName(argAt(x, 0).toString())) a.setBlendMode(*mode);
                   return rt::Value();
                 })
      .method("resetBlendMode", &Actor::resetBlendMode)
      .method("removeAttachedImages", &Actor::removeAttachedImages)
      .method("cancelTweens", &Actor::cancelTweens)
      .rawMethod("fadeTo",
                 [](Actor& a, rt::Args x) {
                   // The first number defaults to 0 and the second to 1. The third argument is
                   // handed on as it is, with no conversion to a number or flag.
                   a.fadeTo(numberArg(x, 0, 0), numberArg(x, 1, 1), argAt(x, 2));
                   return rt::Value();
                 })
      .rawMethod("growTo",
                 [](Actor& a, rt::Args x) {
                   // All three numbers default to 1. The fourth argument is passed on unconverted,
                   // like the last argument of each tween here.
                   a.growTo(numberArg(x, 0, 1), numberArg(x, 1, 1), numberArg(x, 2, 1), argAt(x, 3));
                   return rt::Value();
                 })
      .rawMethod("spinTo",
                 [](Actor& a, rt::Args x) {
                   // The numbers default to 0 and 1, and the third argument is passed through raw.
                   a.spinTo(numberArg(x, 0, 0), numberArg(x, 1, 1), argAt(x, 2));
                   return rt::Value();
                 })
      .rawMethod("spinBy",
                 [](Actor& a, rt::Args x) {
                   // Same defaults as spinTo; the two differ only in which Actor method they
                   // reach.
                   a.spinBy(numberArg(x, 0, 0), numberArg(x, 1, 1), argAt(x, 2));
                   return rt::Value();
                 })
      .rawMethod("moveTo",
                 [](Actor& a, rt::Args x) {
                   // This reaches the tween a.moveTo, not the collision move moveActorTo. Both
                   // coordinates default to 0, the third number to 1, and the fourth argument is
                   // raw.
                   a.moveTo(numberArg(x, 0, 0), numberArg(x, 1, 0), numberArg(x, 2, 1), argAt(x, 3));
                   return rt::Value();
                 })
      .rawMethod("moveBy",
                 [](Actor& a, rt::Args x) {
                   // Same defaults as moveTo, going to the tween a.moveBy.
                   a.moveBy(numberArg(x, 0, 0), numberArg(x, 1, 0), numberArg(x, 2, 1), argAt(x, 3));
                   return rt::Value();
                 })
      .method("updateTweenProperties", &Actor::updateTweenProperties)
      .method("updateDrawingMatrix", &Actor::updateDrawingMatrix);

  // Adds the mouse and simple-collision entries from the other file, after all the entries above.
  describeActorMouseAndCollision(c);
}

}  // namespace com::quentyl::models

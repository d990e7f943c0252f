/*
 * Holds the actor's constructor and its lifecycle, pause, behaviour-forwarding and
 * script-reflection members. The constructor only makes empty stores and sets the position;
 * behaviours come later, through attachBehaviors. Message, value and behaviour-state calls forward
 * to the behaviour manager and give a null value or false when there is none.
 */
#include "engine/models/Actor.h"

#include "engine/Engine.h"

namespace com::quentyl::models {

Actor::Actor(Engine* engine_, int32_t ID_, int32_t groupID_, double x, double y, int32_t layerID_, double width,
             double height, actor::ActorTypePtr type_, int32_t typeID_, int32_t physicsMode_)
    : engine(engine_), ID(ID_), typeID(typeID_), groupID(groupID_), layerID(layerID_), physicsMode(physicsMode_),
      type(std::move(type_)), behaviors(std::make_shared<behavior::BehaviorManager>()), registry(rt::makeStringMap()),
      whenKilledListeners(std::make_shared<rt::List>()), whenDrawingListeners(std::make_shared<rt::List>()) {
  // Under Engine::NO_PHYSICS a physics mode of 0 is replaced by 1; other modes stay as given.
  if (Engine::NO_PHYSICS && physicsMode == 0) physicsMode = 1;
  // The sizes are stored before setLocation, which centres the collision box with them: a
  // 32-pixel-wide actor at x 100 gets colX 84.
  cacheWidth = width;
  cacheHeight = height;
  setLocation(Engine::toPixelUnits(x), Engine::toPixelUnits(y));
}

void Actor::attachBehaviors(const rt::StringMapPtr& behaviorValues) {
  // The actor value handed to the behaviours comes from shared_from_this, so the actor must
  // already be owned by a shared pointer.
  Engine::initBehaviors(behaviors, behaviorValues, rt::Value(shared_from_this()), engine, false);
}

void Actor::initScripts() {
  if (behaviors) behaviors->initScripts();
}

void Actor::innerUpdate(double, bool) {}

void Actor::updateDrawingMatrix() {
  setX(drawX * Engine::SCALE);
  setY(drawY * Engine::SCALE);
}

// Sets the real and draw positions together and flags the drawing transform for a rebuild.
void Actor::setLocation(double x, double y) {
  realX = drawX = x;
  realY = drawY = y;
  colX = x - cacheWidth / 2;
  colY = y - cacheHeight / 2;
  updateMatrix = true;
}

void Actor::destroy() {
  // Repeated calls return here, so the behaviours are destroyed and the listeners cleared only
  // once.
  if (destroyed) return;
  destroyed = true;
  if (behaviors) behaviors->destroy();
  if (whenKilledListeners) whenKilledListeners->clear();
  if (whenDrawingListeners) whenDrawingListeners->clear();
  // Removal from the display parent comes last, after the behaviours and listeners are gone.
  if (parent()) parentPtr()->removeChild(std::static_pointer_cast<platform::DisplayObject>(shared_from_this()));
}

// Marks the actor as dying, which makes isAlive false, and runs the kill listeners; it does not
// destroy the actor.
void Actor::die() {
  dying = true;
  if (whenKilledListeners) Engine::invokeListeners(whenKilledListeners);
}

// An actor without a type can always be paused; otherwise its type decides.
bool Actor::isPausable() { return !type || type->pausable; }

void Actor::pause() {
  if (isPausable()) paused = true;
}

void Actor::unpause() {
  if (isPausable()) paused = false;
}

rt::Value Actor::say(const std::string& behaviorName, const std::string& msg, const rt::ListPtr& args) {
  // With no behaviour manager the message goes nowhere and a null value comes back.
  return behaviors ? behaviors->call2(behaviorName, msg, args) : rt::Value();
}
rt::Value Actor::shout(const std::string& msg, const rt::ListPtr& args) {
  return behaviors ? behaviors->call(msg, args) : rt::Value();
}
rt::Value Actor::getValue(const std::string& behaviorName, const std::string& attributeName) {
  return behaviors ? behaviors->getAttribute(behaviorName, attributeName) : rt::Value();
}
void Actor::setValue(const std::string& behaviorName, const std::string& attributeName, const rt::Value& value) {
  if (behaviors) behaviors->setAttribute(behaviorName, attributeName, value);
}
bool Actor::hasBehavior(const std::string& name) { return behaviors && behaviors->hasBehavior(name); }
void Actor::enableBehavior(const std::string& name) {
  if (behaviors) behaviors->enableBehavior(name);
}
void Actor::disableBehavior(const std::string& name) {
  if (behaviors) behaviors->disableBehavior(name);
}
bool Actor::isBehaviorEnabled(const std::string& name) { return behaviors && behaviors->isBehaviorEnabled(name); }

// Registers the actor for scripts under its dotted class name, with platform::Sprite as its
// parent. The listed fields are exposed directly and the listed methods are callable.
RT_REFLECT(Actor, "com.quentyl.models.Actor", platform::Sprite) {
  c.field("ID", &Actor::ID)
      .field("typeID", &Actor::typeID)
      .field("groupID", &Actor::groupID)
      .field("layerID", &Actor::layerID)
      .field("physicsMode", &Actor::physicsMode)
      .field("recycled", &Actor::recycled)
      .field("dead", &Actor::dead)
      .field("dying", &Actor::dying)
      .field("destroyed", &Actor::destroyed)
      .field("isCamera", &Actor::isCamera)
      .field("isHUD", &Actor::isHUD)
      .field("alwaysSimulate", &Actor::alwaysSimulate)
      .field("killLeaveScreen", &Actor::killLeaveScreen)
      .field("realX", &Actor::realX)
      .field("realY", &Actor::realY)
      .field("colX", &Actor::colX)
      .field("colY", &Actor::colY)
      .field("cacheWidth", &Actor::cacheWidth)
      .field("cacheHeight", &Actor::cacheHeight)
      .field("registry", &Actor::registry)
      .field("whenKilledListeners", &Actor::whenKilledListeners)
      .field("whenDrawingListeners", &Actor::whenDrawingListeners)
      .method("say", &Actor::say)
      .method("shout", &Actor::shout)
      .method("getValue", &Actor::getValue)
      .method("setValue", &Actor::setValue)
      .method("isAlive", &Actor::isAlive)
      .method("isPaused", &Actor::isPaused)
      .method("die", &Actor::die);
}

}  // namespace com::quentyl::models

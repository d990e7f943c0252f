// Actor: its behaviours (attach, test, enable, read and write attributes, named
// messages), the named values scripts keep on it, the initialisation of its scripts
// once the scene is built, and the getters that identify it.

#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/models/actor/Group.h"

namespace com::quentyl::models {

// Actors in physics mode 2 never handle collisions, and they skip both behaviour initialisation
// and the when-created listeners.
void Actor::initScripts() {
  if (physicsMode == 2) {
    handlesCollisions = false;
    return;
  }
  handlesCollisions = true;
  if (behaviors) behaviors->initScripts();
  // The listeners run only after the behaviours have initialised, so they see scripts that are
  // ready.
  Engine::invokeListeners(whenCreatedListeners);
}

void Actor::addBehavior(const behavior::BehaviorPtr& b) {
  if (behaviors) behaviors->add(b);
}

bool Actor::hasBehavior(const std::string& name) { return behaviors && behaviors->hasBehavior(name); }

void Actor::enableBehavior(const std::string& name) {
  if (behaviors) behaviors->enableBehavior(name);
}

void Actor::disableBehavior(const std::string& name) {
  if (behaviors) behaviors->disableBehavior(name);
}

bool Actor::isBehaviorEnabled(const std::string& name) { return behaviors && behaviors->isBehaviorEnabled(name); }

void Actor::enableAllBehaviors() {
  if (!behaviors || !behaviors->behaviors) return;
  // This sets the flag directly on every entry that is a Behavior; entries of other types are
  // skipped.
  for (auto& v : behaviors->behaviors->items)
    if (auto b = v.as<behavior::Behavior>()) b->enabled = true;
}

// getValue, setValue, say and shout forward to behaviors without the null check the methods above
// use.
rt::Value Actor::getValue(const std::string& behaviorName, const std::string& attributeName) {
  return behaviors->getAttribute(behaviorName, attributeName);
}

void Actor::setValue(const std::string& behaviorName, const std::string& attributeName, const rt::Value& value) {
  behaviors->setAttribute(behaviorName, attributeName, value);
}

// say addresses one behaviour by name, while shout passes only the message and arguments.
rt::Value Actor::say(const std::string& behaviorName, const std::string& msg, const rt::ListPtr& args) {
  return behaviors->call2(behaviorName, msg, args);
}

rt::Value Actor::shout(const std::string& msg, const rt::ListPtr& args) { return behaviors->call(msg, args); }

void Actor::setActorValue(const std::string& name, const rt::Value& value) {
  if (registry) registry->set(name, value);
}

rt::Value Actor::getActorValue(const std::string& name) { return registry ? registry->get(name) : rt::Value(); }

// Without a registry the answer is a null Value rather than false. A name stored with a null value
// counts as absent.
rt::Value Actor::hasActorValue(const std::string& name) {
  if (!registry) return rt::Value();
  return !registry->get(name).isNull();
}

int32_t Actor::getGroupID() {
  // The body's group once bodies carry one; an actor without a body answers its own.
  return groupID;
}

std::shared_ptr<actor::Group> Actor::getGroup() {
  // Returns null when there is no engine or group table.
  if (!engine || !engine->groups) return nullptr;
  return engine->groups->get(getGroupID()).as<actor::Group>();
}

actor::ActorTypePtr Actor::getType() {
  // A typeID of -1 means the actor has no type.
  if (typeID == -1 || !Data::instance || !Data::instance->resources) return nullptr;
  return Data::instance->resources->get(typeID).as<actor::ActorType>();
}

// An actor with ID 7 named Hero gives "[Actor 7,Hero]".
std::string Actor::toString() const { return "[Actor " + std::to_string(ID) + "," + name() + "]"; }

}  // namespace com::quentyl::models

// Script: registering listener functions with the engine, actors and regions. The
// function itself goes into the list (no wrapper). Registrations made by an actor's
// script are recorded on that actor, so that its death or recycling takes them out
// of whatever list they went into; a scene load gives the engine new empty lists.

#include "engine/Engine.h"
#include "engine/behavior/ActorScript.h"
#include "engine/behavior/Behavior.h"
#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "runtime/Trace.h"

namespace com::quentyl::behavior {

namespace {

// Appends the function and records the registration on the script's own actor.
void registerIn(Script& script, const rt::ListPtr& list, const rt::FunctionPtr& func) {
  if (!list || !func) return;
  list->push(rt::Value(func));
  if (auto* own = dynamic_cast<ActorScript*>(&script); own && own->actor) own->actor->registerListener(list, func);
}

// The list under the key of a keyed table, made empty when missing.
template <class Table, class Key>
rt::ListPtr listUnder(const std::shared_ptr<Table>& table, const Key& key) {
  if (!table) return nullptr;
  if (auto list = table->get(key).list()) return list;
  auto list = std::make_shared<rt::List>();
  table->set(key, rt::Value(list));
  return list;
}

Engine* engineOf() { return Script::engine; }

}  // namespace

// "Error in <behaviour class>: Cannot add listener function to null <what>."
static void refuse(Script& script, const char* what) {
  auto b = script.getWrapper();
  const std::string classname = b ? b->classname : script.className();
  RT_TRACE("Error in " + classname + ": Cannot add listener function to null " + what + ".");
}

void Script::addWhenCreatedListener(const ActorPtr& actor, const rt::FunctionPtr& func) {
  if (!actor) return refuse(*this, "actor");
  registerIn(*this, actor->whenCreatedListeners, func);
}

void Script::addWhenKilledListener(const ActorPtr& actor, const rt::FunctionPtr& func) {
  if (!actor) return refuse(*this, "actor");
  registerIn(*this, actor->whenKilledListeners, func);
}

void Script::addWhenUpdatedListener(const ActorPtr& actor, const rt::FunctionPtr& func) {
  if (actor) return registerIn(*this, actor->whenUpdatedListeners, func);
  if (auto* own = dynamic_cast<ActorScript*>(this); own && own->actor)
    return registerIn(*this, own->actor->whenUpdatedListeners, func);
  if (auto* e = engineOf()) registerIn(*this, e->whenUpdatedListeners, func);
}

void Script::addWhenDrawingListener(const ActorPtr& actor, const rt::FunctionPtr& func) {
  if (actor) return registerIn(*this, actor->whenDrawingListeners, func);
  if (auto* own = dynamic_cast<ActorScript*>(this); own && own->actor)
    return registerIn(*this, own->actor->whenDrawingListeners, func);
  if (auto* e = engineOf()) registerIn(*this, e->whenDrawingListeners, func);
}

void Script::addActorEntersRegionListener(const ActorPtr& region, const rt::FunctionPtr& func) {
  if (!region) return refuse(*this, "region");
  registerIn(*this, region->getField("whenActorEntersListeners").list(), func);
}

void Script::addActorExitsRegionListener(const ActorPtr& region, const rt::FunctionPtr& func) {
  if (!region) return refuse(*this, "region");
  registerIn(*this, region->getField("whenActorExitsListeners").list(), func);
}

void Script::addActorPositionListener(const ActorPtr& actor, const rt::FunctionPtr& func) {
  if (!actor) return refuse(*this, "actor");
  actor->positionListenerCount += 1;
  registerIn(*this, actor->positionListeners, func);
}

void Script::addActorTypeGroupPositionListener(const rt::Value& key, const rt::FunctionPtr& func) {
  if (auto* e = engineOf()) registerIn(*this, listUnder(e->typeGroupPositionListeners, key.toInt()), func);
}

void Script::addSwipeListener(const rt::FunctionPtr& func) {
  if (auto* e = engineOf()) registerIn(*this, e->whenSwipedListeners, func);
}

void Script::addKeyStateListener(const std::string& controlName, const rt::FunctionPtr& func) {
  auto* e = engineOf();
  if (!e || !e->whenKeyPressedListeners) return;
  registerIn(*this, listUnder(e->whenKeyPressedListeners, controlName), func);
  e->hasKeyPressedListeners = true;
}

void Script::addAnyKeyPressedListener(const rt::FunctionPtr& func) {
  if (auto* e = engineOf()) registerIn(*this, e->whenAnyKeyPressedListeners, func);
}

void Script::addAnyKeyReleasedListener(const rt::FunctionPtr& func) {
  if (auto* e = engineOf()) registerIn(*this, e->whenAnyKeyReleasedListeners, func);
}

void Script::addAnyGamepadPressedListener(const rt::FunctionPtr& func) {
  if (auto* e = engineOf()) registerIn(*this, e->whenAnyGamepadPressedListeners, func);
}

void Script::addAnyGamepadReleasedListener(const rt::FunctionPtr& func) {
  if (auto* e = engineOf()) registerIn(*this, e->whenAnyGamepadReleasedListeners, func);
}

void Script::addMousePressedListener(const rt::FunctionPtr& func) {
  if (auto* e = engineOf()) registerIn(*this, e->whenMousePressedListeners, func);
}

void Script::addMouseReleasedListener(const rt::FunctionPtr& func) {
  if (auto* e = engineOf()) registerIn(*this, e->whenMouseReleasedListeners, func);
}

void Script::addMouseMovedListener(const rt::FunctionPtr& func) {
  if (auto* e = engineOf()) registerIn(*this, e->whenMouseMovedListeners, func);
}

void Script::addMouseDraggedListener(const rt::FunctionPtr& func) {
  if (auto* e = engineOf()) registerIn(*this, e->whenMouseDraggedListeners, func);
}

void Script::addMouseOverActorListener(const ActorPtr& actor, const rt::FunctionPtr& func) {
  if (!actor) return refuse(*this, "actor");
  registerIn(*this, actor->mouseOverListeners, func);
}

void Script::addCollisionListener(const ActorPtr& actor, const rt::FunctionPtr& func) {
  if (!actor) return refuse(*this, "actor");
  actor->collisionListenerCount += 1;
  registerIn(*this, actor->collisionListeners, func);
}

void Script::addSceneCollisionListener(const rt::Value& key1, const rt::Value& key2, const rt::FunctionPtr& func) {
  auto* e = engineOf();
  if (!e || !e->collisionListeners) return;
  auto& table = e->collisionListeners;
  const int32_t k1 = key1.toInt(), k2 = key2.toInt();
  for (int32_t k : {k1, k2})
    if (!table->get(k).intMap()) table->set(k, rt::Value(rt::makeIntMap()));
  if (auto* own = dynamic_cast<ActorScript*>(this); own && own->actor) own->actor->collisionListenerCount += 1;
  registerIn(*this, listUnder(table->get(k1).intMap(), k2), func);
}

void Script::addWhenTypeGroupCreatedListener(const rt::Value& typeOrGroup, const rt::FunctionPtr& func) {
  if (auto* e = engineOf()) registerIn(*this, listUnder(e->whenTypeGroupCreatedListeners, typeOrGroup), func);
}

void Script::addWhenTypeGroupKilledListener(const rt::Value& typeOrGroup, const rt::FunctionPtr& func) {
  if (auto* e = engineOf()) registerIn(*this, listUnder(e->whenTypeGroupDiesListeners, typeOrGroup), func);
}

void Script::addSoundListener(const rt::Value& channelOrSound, const rt::FunctionPtr& func) {
  if (auto* e = engineOf()) registerIn(*this, listUnder(e->soundListeners, channelOrSound), func);
}

void Script::addFocusChangeListener(const rt::FunctionPtr& func) {
  if (auto* e = engineOf()) registerIn(*this, e->whenFocusChangedListeners, func);
}

void Script::addPauseListener(const rt::FunctionPtr& func) {
  if (auto* e = engineOf()) registerIn(*this, e->whenPausedListeners, func);
}

}  // namespace com::quentyl::behavior

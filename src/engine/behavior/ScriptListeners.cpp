// Script: registering listener functions with the engine, actors and regions. The
// function itself goes into the list (no wrapper). Registrations made by an actor's
// script are recorded on that actor, so that its death or recycling takes them out
// of whatever list they went into; a scene load gives the engine new empty lists.

#include "engine/Engine.h"
#include "engine/behavior/ActorScript.h"
#include "engine/behavior/Behavior.h"
#include "engine/behavior/Script.h"
#include "engine/event/EventMaster.h"
#include "engine/event/NativeListener.h"
#include "engine/models/Actor.h"
#include "runtime/TableEntries.h"
#include "runtime/Trace.h"

namespace com::quentyl::behavior {

namespace {

// Appends the function and records the registration on the script's own actor.
void registerIn(Script& script, const rt::ListPtr& list, const rt::FunctionPtr& func) {
  // A null list or function is skipped silently. The function is appended as is, so registering it
  // twice puts it in the list twice.
  if (!list || !func) return;
  list->push(rt::Value(func));
  // Recording on the script's own actor is what lets that actor take the function out of this list
  // later. A script with no actor leaves no record.
  if (auto* own = ownActorOf(script)) own->registerListener(list, func);
}

// The list of the given actor, else of the script's own actor, else the engine's.
void registerOnActorOrScene(Script& script, const Script::ActorPtr& actor, rt::ListPtr models::Actor::*actorList,
                            rt::ListPtr Engine::*engineList, const rt::FunctionPtr& func) {
  // An explicit actor wins. With none, the script's own actor stands in, and only a script with no
  // actor registers scene-wide on the engine's list.
  if (actor) return registerIn(script, (*actor).*actorList, func);
  if (auto* own = ownActorOf(script)) return registerIn(script, own->*actorList, func);
  if (Script::engine) registerIn(script, Script::engine->*engineList, func);
}

}  // namespace

// "Error in <behaviour class>: Cannot add listener function to null <what>."
static void refuse(Script& script, const char* what) {
  // The message names the behaviour class from the wrapper when there is one, and otherwise the
  // script's own class name.
  auto b = script.getWrapper();
  const std::string classname = b ? b->classname : script.className();
  RT_TRACE("Error in " + classname + ": Cannot add listener function to null " + what + ".");
}

void Script::addWhenCreatedListener(const ActorPtr& actor, const rt::FunctionPtr& func) {
  // A null target is only traced, and nothing is registered.
  if (!actor) return refuse(*this, "actor");
  registerIn(*this, actor->whenCreatedListeners, func);
}

void Script::addWhenKilledListener(const ActorPtr& actor, const rt::FunctionPtr& func) {
  if (!actor) return refuse(*this, "actor");
  registerIn(*this, actor->whenKilledListeners, func);
}

void Script::addWhenUpdatedListener(const ActorPtr& actor, const rt::FunctionPtr& func) {
  registerOnActorOrScene(*this, actor, &models::Actor::whenUpdatedListeners, &Engine::whenUpdatedListeners, func);
}

void Script::addWhenDrawingListener(const ActorPtr& actor, const rt::FunctionPtr& func) {
  registerOnActorOrScene(*this, actor, &models::Actor::whenDrawingListeners, &Engine::whenDrawingListeners, func);
}

void Script::addActorEntersRegionListener(const ActorPtr& region, const rt::FunctionPtr& func) {
  // Region listener lists are looked up by field name on the region actor rather than through a
  // member.
  if (!region) return refuse(*this, "region");
  registerIn(*this, region->getField("whenActorEntersListeners").list(), func);
}

void Script::addActorExitsRegionListener(const ActorPtr& region, const rt::FunctionPtr& func) {
  if (!region) return refuse(*this, "region");
  registerIn(*this, region->getField("whenActorExitsListeners").list(), func);
}

void Script::addActorPositionListener(const ActorPtr& actor, const rt::FunctionPtr& func) {
  if (!actor) return refuse(*this, "actor");
  // The count rises by one on each call, before the function is handed to registerIn.
  actor->positionListenerCount += 1;
  registerIn(*this, actor->positionListeners, func);
}

void Script::addActorTypeGroupPositionListener(const rt::Value& key, const rt::FunctionPtr& func) {
  // The key is converted to an int, and the function goes into the list that listUnder gives for
  // that key.
  if (engine) registerIn(*this, rt::listUnder(engine->typeGroupPositionListeners, key.toInt()), func);
}

void Script::addSwipeListener(const rt::FunctionPtr& func) {
  if (engine) registerIn(*this, engine->whenSwipedListeners, func);
}

void Script::addKeyStateListener(const std::string& controlName, const rt::FunctionPtr& func) {
  // The key table itself must exist, because listUnder works inside it.
  if (!engine || !engine->whenKeyPressedListeners) return;
  registerIn(*this, rt::listUnder(engine->whenKeyPressedListeners, controlName), func);
  // The flag is raised after registering, to mark that some key-press listener exists.
  engine->hasKeyPressedListeners = true;
}

void Script::addAnyKeyPressedListener(const rt::FunctionPtr& func) {
  if (engine) registerIn(*this, engine->whenAnyKeyPressedListeners, func);
}

void Script::addAnyKeyReleasedListener(const rt::FunctionPtr& func) {
  if (engine) registerIn(*this, engine->whenAnyKeyReleasedListeners, func);
}

void Script::addAnyGamepadPressedListener(const rt::FunctionPtr& func) {
  if (engine) registerIn(*this, engine->whenAnyGamepadPressedListeners, func);
}

void Script::addAnyGamepadReleasedListener(const rt::FunctionPtr& func) {
  if (engine) registerIn(*this, engine->whenAnyGamepadReleasedListeners, func);
}

void Script::addMousePressedListener(const rt::FunctionPtr& func) {
  if (engine) registerIn(*this, engine->whenMousePressedListeners, func);
}

void Script::addMouseReleasedListener(const rt::FunctionPtr& func) {
  if (engine) registerIn(*this, engine->whenMouseReleasedListeners, func);
}

void Script::addMouseMovedListener(const rt::FunctionPtr& func) {
  if (engine) registerIn(*this, engine->whenMouseMovedListeners, func);
}

void Script::addMouseDraggedListener(const rt::FunctionPtr& func) {
  if (engine) registerIn(*this, engine->whenMouseDraggedListeners, func);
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
  if (!engine || !engine->collisionListeners) return;
  auto& table = engine->collisionListeners;
  const int32_t k1 = key1.toInt(), k2 = key2.toInt();
  // Both keys get a table, but the function is stored only under k1 and then k2.
  for (int32_t k : {k1, k2}) rt::intMapUnder(table, k);  // both keys get their table
  // The count goes to the script's own actor, not to either keyed actor, and only when the script
  // has one.
  if (auto* own = ownActorOf(*this)) own->collisionListenerCount += 1;
  // For example, key1 3 and key2 7 put the function into table[3][7]. table[7] is created but does
  // not hold it.
  registerIn(*this, rt::listUnder(table->get(k1).intMap(), k2), func);
}

void Script::addWhenTypeGroupCreatedListener(const rt::Value& typeOrGroup, const rt::FunctionPtr& func) {
  if (engine) registerIn(*this, rt::listUnder(engine->whenTypeGroupCreatedListeners, typeOrGroup), func);
}

void Script::addWhenTypeGroupKilledListener(const rt::Value& typeOrGroup, const rt::FunctionPtr& func) {
  if (engine) registerIn(*this, rt::listUnder(engine->whenTypeGroupDiesListeners, typeOrGroup), func);
}

void Script::addSoundListener(const rt::Value& channelOrSound, const rt::FunctionPtr& func) {
  if (engine) registerIn(*this, rt::listUnder(engine->soundListeners, channelOrSound), func);
}

void Script::addFocusChangeListener(const rt::FunctionPtr& func) {
  if (engine) registerIn(*this, engine->whenFocusChangedListeners, func);
}

void Script::addPauseListener(const rt::FunctionPtr& func) {
  if (engine) registerIn(*this, engine->whenPausedListeners, func);
}

namespace {
void addNative(int32_t kind, int32_t type, const rt::FunctionPtr& func) {
  // The kind, type and function are bundled into a NativeListener. Unlike registerIn, this records
  // nothing on the script's actor.
  if (Script::engine && Script::engine->nativeListeners)
    Script::engine->nativeListeners->push(rt::Value(std::make_shared<event::NativeListener>(kind, type, func)));
}
}  // namespace

void Script::addMobileAdListener(int32_t type, const rt::FunctionPtr& func) {
  // The mobile hooks differ only in the EventMaster kind they pass.
  addNative(event::EventMaster::TYPE_ADS, type, func);
}

void Script::addGameCenterListener(int32_t type, const rt::FunctionPtr& func) {
  addNative(event::EventMaster::TYPE_GAMECENTER, type, func);
}

void Script::addMobileKeyboardListener(int32_t type, const rt::FunctionPtr& func) {
  addNative(event::EventMaster::TYPE_KEYBOARD, type, func);
}

}  // namespace com::quentyl::behavior

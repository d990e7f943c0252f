// Script statics: creating, recycling and finding actors, actor types and groups, and
// the physics settings of the running scene. Each forwards to the running engine or
// to the loaded game data; the actor most recently created is remembered.

#include <box2d/box2d.h>

#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/behavior/ScriptResources.h"
#include "engine/models/Actor.h"
#include "engine/models/actor/ActorType.h"
#include "engine/models/actor/Group.h"
#include "engine/models/scene/layers/RegularLayer.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/PhysicsWorld.h"
#include "runtime/Error.h"
#include "runtime/Trace.h"

namespace com::quentyl::behavior {

using models::actor::ActorType;

namespace {

// Scripts reach actors, actor types, groups and physics settings through these statics. The
// engine-facing calls test `engine` first and give null, an empty list or nothing when there is
// none, while actor type lookups read the loaded game data and need no engine. The create calls
// pass their result, null included, through remember into lastCreatedActor. The exception is a
// failed layer lookup in createRecycledActorOnLayer, which leaves the stored actor as it was.
// Gravity set before a physics world exists is kept on the engine as plain numbers; once a world
// exists it goes to the world.
Script::ActorPtr remember(Script::ActorPtr actor) {
  Script::lastCreatedActor = rt::Value(actor);
  return actor;
}

}  // namespace

// Gives back what the latest remembered create stored, not the newest living actor, so an actor
// recycled since then still comes back here.
Script::ActorPtr Script::getLastCreatedActor() { return lastCreatedActor.as<models::Actor>(); }

Script::ActorPtr Script::createActor(const ActorTypePtr& type, double x, double y, int32_t layerID) {
  return remember(engine ? engine->createActorOfType(type, x, y, layerID) : nullptr);
}

Script::ActorPtr Script::createRecycledActor(const ActorTypePtr& type, double x, double y, int32_t layerConst) {
  return remember(engine ? engine->getRecycledActorOfType(type, x, y, layerConst) : nullptr);
}

// The layer is resolved first; a missing layer, or no engine, traces the ref and returns null
// without touching lastCreatedActor.
Script::ActorPtr Script::createRecycledActorOnLayer(const ActorTypePtr& type, double x, double y, int32_t refType,
                                                    const std::string& ref) {
  auto layer = engine ? engine->getLayer(refType, ref) : nullptr;
  if (!layer) {
    RT_TRACE("Layer does not exist: " + ref);
    return nullptr;
  }
  // Only the found layer's ID is handed on, so the actor lands on the layer resolved above.
  return remember(engine->getRecycledActorOfTypeOnLayer(type, x, y, layer->ID));
}

void Script::recycleActor(const ActorPtr& actor) {
  if (engine) engine->recycleActor(actor);
}

// Nothing is made now, so nothing is returned or remembered.
void Script::createActorInNextScene(const ActorTypePtr& type, double x, double y, int32_t layerID) {
  if (engine) engine->createActorInNextScene(type, x, y, layerID);
}

// A linear scan by name: with duplicate names the first type wins, and no match gives null.
Script::ActorTypePtr Script::getActorTypeByName(const std::string& name) {
  for (auto& r : Data::get()->getAllActorTypes())
    if (r->name == name) return std::static_pointer_cast<ActorType>(r);
  return nullptr;
}

Script::ActorTypePtr Script::getActorType(int32_t id) { return resourceOfKind<ActorType>(id); }

// A fresh list is built on each call, so callers may change it without touching the game data.
rt::ListPtr Script::getAllActorTypes() {
  auto list = std::make_shared<rt::List>();
  for (auto& r : Data::get()->getAllActorTypes()) list->push(rt::Value(r));
  return list;
}

// Without an engine the result is an empty list rather than null, so scripts can iterate it
// directly.
rt::ListPtr Script::getActorsOfType(const ActorTypePtr& type) {
  return engine ? engine->getActorsOfType(type) : std::make_shared<rt::List>();
}

Script::ActorPtr Script::getActor(int32_t id) { return engine ? engine->getActor(id) : nullptr; }

std::shared_ptr<models::actor::Group> Script::getActorGroup(int32_t id) {
  return engine ? engine->getGroup(id) : nullptr;
}

std::shared_ptr<models::actor::Group> Script::getGroupByName(const std::string& name) {
  return engine ? engine->getGroupByName(name) : nullptr;
}

void Script::setGravity(double x, double y) {
  if (!engine) return;
  if (engine->world) {
    // Values pass through PhysicsLimits::magnitude before reaching Box2D, while the fallback below
    // stores them raw.
    engine->world->SetGravity(b2Vec2(physics::PhysicsLimits::magnitude(x), physics::PhysicsLimits::magnitude(y)));
  } else {
    engine->gravityX = x;
    engine->gravityY = y;
  }
}

// One shared point, dummyVec, is reused by every call, so a later call overwrites what an earlier
// caller holds. With a world it reports the world's gravity as stored, after magnitude, not the
// raw values given to setGravity.
platform::PointPtr Script::getGravity() {
  if (!dummyVec) dummyVec = platform::makePoint();
  if (engine && engine->world)
    dummyVec->setTo(engine->world->GetGravity().x, engine->world->GetGravity().y);
  else if (engine)
    dummyVec->setTo(engine->gravityX, engine->gravityY);
  return dummyVec;
}

// Without a world this does nothing, and nothing is kept to apply once a world exists.
void Script::enableContinuousCollisions() {
  if (engine && engine->world) engine->world->SetContinuousPhysics(true);
}

double Script::toPhysicalUnits(double value) { return Engine::toPhysicalUnits(value); }

double Script::toPixelUnits(double value) { return Engine::toPixelUnits(value); }

// With physics, continuous collisions turn on for the whole world, and the actor becomes a Box2D
// bullet only when its physicsMode is 0 and it has a body. Without physics, only an actor in
// physicsMode 1 gets its own continuousCollision flag; other modes change nothing.
void Script::makeActorNotPassThroughTerrain(const ActorPtr& actor) {
  if (!Engine::NO_PHYSICS) {
    enableContinuousCollisions();
    if (actor && actor->physicsMode == 0 && actor->body) actor->body->SetBullet(true);
  } else if (actor && actor->physicsMode == 1) {
    actor->continuousCollision = true;
  }
}

}  // namespace com::quentyl::behavior

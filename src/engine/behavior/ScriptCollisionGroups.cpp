// Script: the group on one side of a collision, from the collision record without
// physics, or from the fixture (and its body's actor) with physics.

#include <box2d/box2d.h>

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/models/GameModel.h"
#include "engine/models/actor/Collision.h"
#include "engine/models/actor/Group.h"
#include "engine/physics/PhysicsWorld.h"
#include "runtime/Trace.h"

namespace com::quentyl::behavior {

std::shared_ptr<models::actor::Group> Script::internalGetGroup(const ActorPtr& actor, b2Fixture* shape,
                                                               const rt::Value& event) {
  if (!engine) return nullptr;
  if (Engine::NO_PHYSICS) {
    auto record = event.as<models::actor::Collision>();
    if (!record) return nullptr;
    // Without physics the collision record decides. If the given actor is the record's actorA, the
    // side is groupA. Any other actor, including a null one, gets groupB.
    return engine->getGroup(actor && actor == record->actorA ? record->groupA : record->groupB);
  }
  if (!shape) {
    RT_TRACE("internalGetGroup - Warning - null shape passed in");
    // With no fixture to read, the actor's own group stands in. The result is null when the actor
    // is null too.
    return actor ? actor->getGroup() : nullptr;
  }
  const physics::FixtureRecord* fixture = physics::PhysicsWorld::recordOf(shape);
  // A shape without a fixture record counts as inheriting. It then falls through to its body's
  // actor, just as a fixture whose groupID is INHERIT_ID does.
  const int32_t group = fixture ? fixture->groupID : models::GameModel::INHERIT_ID;
  if (group != models::GameModel::INHERIT_ID) return engine->getGroup(group);
  if (const models::Actor* owner = physics::PhysicsWorld::actorOf(shape->GetBody()))
    return engine->getGroup(owner->groupID);
  RT_TRACE("internalGetGroup - Warning - shape inherits groupID from actor but is not attached to a body");
  // No actor owns the body, so the engine is asked for the INHERIT_ID group itself.
  return engine->getGroup(models::GameModel::INHERIT_ID);
}

}  // namespace com::quentyl::behavior

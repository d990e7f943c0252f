// Engine: the scene-wide collision listeners. Scripts register them for a pair of
// actor types or a pair of groups (a group's key is its id plus Actor::GROUP_OFFSET).
// Each actor hands its records here after its own collision listeners; the first of
// the two actors of a pair to do so in a step dispatches the event, the second is
// filtered out by the step's pair marks. A listener registered for the pair in the
// other order gets the event seen from the other side, on a record from the pool.

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/models/GameModel.h"
#include "engine/models/actor/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "runtime/TableEntries.h"

namespace com::quentyl {

using models::Actor;
using models::actor::Collision;

namespace {

// The group a party of a physics contact collides as: its fixture's own group, or for
// a fixture that takes its body's (-1000) the group of the body's actor (0 without
// one); the actor's own group for a party without a fixture.
int32_t partyGroup(b2Fixture* fixture, const std::shared_ptr<Actor>& actor) {
  if (!fixture) return actor ? actor->groupID : 0;
  const auto* record = physics::PhysicsWorld::recordOf(fixture);
  const int32_t group = record ? record->groupID : models::GameModel::INHERIT_ID;
  if (group != models::GameModel::INHERIT_ID) return group;
  const Actor* owner = physics::PhysicsWorld::actorOf(fixture->GetBody());
  return owner ? owner->groupID : 0;
}

// The list under (key1, key2), or null.
rt::ListPtr pairList(const rt::IntMapPtr& table, int32_t key1, int32_t key2) {
  if (!table) return nullptr;
  const rt::Value* inner = table->find(key1);
  if (!inner || !inner->isIntMap()) return nullptr;
  return inner->intMap()->get(key2).list();
}

// Calls the list under (key1, key2) with the event; an emptied list leaves the table.
void callPair(const rt::IntMapPtr& table, int32_t key1, int32_t key2, const std::shared_ptr<Collision>& event) {
  auto list = pairList(table, key1, key2);
  if (!list) return;
  Engine::invokeListeners2(list, rt::Value(event));
  if (list->empty())
    if (auto inner = table->get(key1).intMap()) inner->remove(key2);
}

// The listeners of the pair in both orders: the event itself forward, a mirrored
// record in reverse. The mirror links to the event, but the event keeps its link to
// the other actor's own record, which the next move of either actor needs.
void dispatchPair(const rt::IntMapPtr& table, int32_t key1, int32_t key2, const std::shared_ptr<Collision>& event,
                  bool forward) {
  if (forward) callPair(table, key1, key2, event);
  if (key1 == key2 || !pairList(table, key2, key1)) return;
  auto mirror = Collision::get();
  auto keep = event->linkedCollision;
  event->switchData(mirror);
  event->linkedCollision = keep;
  callPair(table, key2, key1, mirror);
}

}  // namespace

void Engine::handleCollision(const ActorPtr& actor, const std::shared_ptr<Collision>& event) {
  if (!actor || !event || !event->otherActor) return;
  const auto& other = event->otherActor;
  const int32_t type1 = actor->typeID, type2 = other->typeID;
  int32_t group1, group2;
  if (NO_PHYSICS) {
    group1 = event->groupA + Actor::GROUP_OFFSET;
    group2 = event->groupB + Actor::GROUP_OFFSET;
  } else {
    group1 = partyGroup(event->thisShape, event->thisActor) + Actor::GROUP_OFFSET;
    group2 = partyGroup(event->otherShape, event->otherActor) + Actor::GROUP_OFFSET;
  }

  rt::IntMapPtr mine, theirs;
  if (collisionPairs) {
    mine = rt::intMapUnder(collisionPairs, actor->ID);
    theirs = rt::intMapUnder(collisionPairs, other->ID);
    if (mine->exists(other->ID) || theirs->exists(actor->ID)) return;
  }

  auto table = collisionListeners;
  if (table && !table->empty()) {
    if (!(type1 < 0 && type2 < 0)) dispatchPair(table, type1, type2, event, !event->otherCollidedWithTerrain);
    if (group1 > 0 && group2 > 0) dispatchPair(table, group1, group2, event, true);
  }

  if (mine) {
    mine->set(other->ID, rt::Value(true));
    theirs->set(actor->ID, rt::Value(true));
  }
}

}  // namespace com::quentyl

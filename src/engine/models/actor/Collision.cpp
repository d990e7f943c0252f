/*
 * Clears, mirrors, pools and answers for collision records. switchData copies a filled record into
 * a second one with the this and other sides exchanged, and links the two. get takes from the
 * pool, and recycle clears a record before returning it. The group response table is written both
 * ways by addResponse and read one way by responseFor.
 */
#include "engine/models/actor/Collision.h"

#include "engine/models/Actor.h"
#include "engine/models/actor/ActorType.h"

namespace com::quentyl::models::actor {

// Each record owns a points list from the start, so clear empties it rather than replacing it.
Collision::Collision() : points(std::make_shared<rt::List>()) { clear(); }

void Collision::clear() {
  points->clear();
  thisFromTop = thisFromLeft = thisFromBottom = thisFromRight = false;
  thisCollidedWithActor = thisCollidedWithTile = thisCollidedWithSensor = thisCollidedWithTerrain = false;
  otherFromTop = otherFromLeft = otherFromBottom = otherFromRight = false;
  otherCollidedWithActor = otherCollidedWithTile = otherCollidedWithSensor = otherCollidedWithTerrain = false;
  // groupA and groupB are left alone, so a record taken from the pool still carries the groups of
  // its last use until they are set.
  useBounds = remove = solidCollision = false;
  thisActor = otherActor = actorA = actorB = nullptr;
  thisShape = otherShape = nullptr;
  maskA = maskB = nullptr;
  linkedCollision.reset();
  bounds.setTo(0, 0, 0, 0);
}

std::shared_ptr<Collision> Collision::switchData(const std::shared_ptr<Collision>& c) {
  if (!c) return nullptr;
  c->thisActor = otherActor;
  c->thisShape = otherShape;
  c->thisFromTop = otherFromTop;
  c->thisFromLeft = otherFromLeft;
  c->thisFromBottom = otherFromBottom;
  c->thisFromRight = otherFromRight;
  c->thisCollidedWithActor = otherCollidedWithActor;
  c->thisCollidedWithTile = otherCollidedWithTile;
  c->thisCollidedWithSensor = otherCollidedWithSensor;
  c->thisCollidedWithTerrain = otherCollidedWithTerrain;
  c->otherActor = thisActor;
  c->otherShape = thisShape;
  c->otherFromTop = thisFromTop;
  c->otherFromLeft = thisFromLeft;
  c->otherFromBottom = thisFromBottom;
  c->otherFromRight = thisFromRight;
  c->otherCollidedWithActor = thisCollidedWithActor;
  c->otherCollidedWithTile = thisCollidedWithTile;
  c->otherCollidedWithSensor = thisCollidedWithSensor;
  c->otherCollidedWithTerrain = thisCollidedWithTerrain;
  c->actorA = actorA;
  c->actorB = actorB;
  // The points list is shared, not copied, so both views see the same contact points.
  c->points = points;
  c->useBounds = useBounds;
  c->maskA = maskA;
  c->maskB = maskB;
  c->solidCollision = solidCollision;
  // actorA, actorB, the masks and the groups keep their order in the mirrored view; only the this
  // and other fields swap.
  c->groupA = groupA;
  c->groupB = groupB;
  // When this record is not held by a shared pointer, c keeps its old link while this record still
  // links to c.
  if (auto self = weak_from_this().lock()) c->linkedCollision = std::static_pointer_cast<Collision>(self);
  linkedCollision = c;
  return c;
}

std::shared_ptr<Collision> Collision::get() {
  // An empty pool makes a fresh record; otherwise the most recently recycled record is reused,
  // last in, first out.
  if (recycledCollisions.empty()) return std::make_shared<Collision>();
  auto c = std::move(recycledCollisions.back());
  recycledCollisions.pop_back();
  return c;
}

void Collision::recycle(const std::shared_ptr<Collision>& c) {
  if (!c) return;
  // Clearing drops the actor, mask and link references the record held before it waits in the
  // pool.
  c->clear();
  recycledCollisions.push_back(c);
}

void Collision::addResponse(const std::shared_ptr<ActorType>& type1, const std::shared_ptr<ActorType>& type2,
                            const std::string& response) {
  if (!type1 || !type2) return;
  const int32_t g1 = type1->groupID, g2 = type2->groupID;
  // Each group gets its own row the first time it is named. The response is then written into both
  // rows, so a later call for the same pair overwrites it both ways.
  if (!collisionResponses->exists(g1)) collisionResponses->set(g1, rt::Value(rt::makeIntMap()));
  if (!collisionResponses->exists(g2)) collisionResponses->set(g2, rt::Value(rt::makeIntMap()));
  collisionResponses->get(g1).intMap()->set(g2, rt::Value(response));
  collisionResponses->get(g2).intMap()->set(g1, rt::Value(response));
}

const std::string* Collision::responseFor(int32_t group1, int32_t group2) {
  if (collisionResponses->empty()) return nullptr;
  const rt::Value* row = collisionResponses->find(group1);
  if (!row || !row->isIntMap()) return nullptr;
  const rt::Value* text = row->intMap()->find(group2);
  // A missing row, a row that is not a map, or an entry that is not text all give null.
  return text && text->isString() ? &text->str() : nullptr;
}

// linkedCollision is exposed read-only through linked, and the pool and the response table are
// exposed as static members.
RT_REFLECT(Collision, "com.quentyl.models.actor.Collision", rt::Object) {
  c.field("thisFromTop", &Collision::thisFromTop)
      .field("thisFromLeft", &Collision::thisFromLeft)
      .field("thisFromBottom", &Collision::thisFromBottom)
      .field("thisFromRight", &Collision::thisFromRight)
      .field("thisCollidedWithActor", &Collision::thisCollidedWithActor)
      .field("thisCollidedWithTile", &Collision::thisCollidedWithTile)
      .field("thisCollidedWithSensor", &Collision::thisCollidedWithSensor)
      .field("thisCollidedWithTerrain", &Collision::thisCollidedWithTerrain)
      .field("otherFromTop", &Collision::otherFromTop)
      .field("otherFromLeft", &Collision::otherFromLeft)
      .field("otherFromBottom", &Collision::otherFromBottom)
      .field("otherFromRight", &Collision::otherFromRight)
      .field("otherCollidedWithActor", &Collision::otherCollidedWithActor)
      .field("otherCollidedWithTile", &Collision::otherCollidedWithTile)
      .field("otherCollidedWithSensor", &Collision::otherCollidedWithSensor)
      .field("otherCollidedWithTerrain", &Collision::otherCollidedWithTerrain)
      .field("points", &Collision::points)
      .field("thisActor", &Collision::thisActor)
      .field("otherActor", &Collision::otherActor)
      .field("actorA", &Collision::actorA)
      .field("actorB", &Collision::actorB)
      .field("maskA", &Collision::maskA)
      .field("maskB", &Collision::maskB)
      .field("groupA", &Collision::groupA)
      .field("groupB", &Collision::groupB)
      .field("useBounds", &Collision::useBounds)
      .field("remove", &Collision::remove)
      .field("solidCollision", &Collision::solidCollision)
      .property("linkedCollision", &Collision::linked, nullptr)
      .method("clear", &Collision::clear)
      .method("switchData", &Collision::switchData)
      .staticMethod("get", &Collision::get)
      .staticMethod("recycle", &Collision::recycle)
      .staticMethod("addResponse", &Collision::addResponse)
      .staticField("collisionResponses", &Collision::collisionResponses);
}

}  // namespace com::quentyl::models::actor

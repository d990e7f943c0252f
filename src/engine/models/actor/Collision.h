#pragma once
// The collision event handed to collision listeners: which sides of the two parties
// touch, what the other party is, the contact points, and (for simple collision) the
// masks, groups and box met.
//
// A record of a physics contact is made new and lives as long as its contact. Records
// of simple collision come from a pool (get) and go back to it (recycle); each actor
// of a pair holds its own view of the pair, the two views linked to each other
// (linkedCollision, held weakly: each view is owned by its actor's table).
//
// collisionResponses: group id -> (group id -> response text), filled by addResponse;
// the response "sensor" makes a simple-collision pair non-solid, any other makes it
// solid.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/models/collision/Mask.h"
#include "platform/geom/Rectangle.h"
#include "runtime/List.h"
#include "runtime/OrderedMap.h"
#include "runtime/Reflect.h"

class b2Fixture;

namespace com::quentyl::models {
class Actor;
}

namespace com::quentyl::models::actor {

class ActorType;

class Collision : public rt::Object {
  RT_OBJECT(Collision)
 public:
  using ActorPtr = std::shared_ptr<Actor>;

  Collision();

  // Resets every flag and reference and empties the points (the list stays);
  // groupA and groupB keep their values.
  virtual void clear();
  // Makes c this record seen from the other party (this and other exchanged) and links
  // the two; returns c. Null gives null and links nothing.
  virtual std::shared_ptr<Collision> switchData(const std::shared_ptr<Collision>& c);

  // The last pooled record, or a new one.
  static std::shared_ptr<Collision> get();
  // Clears the record and puts it back in the pool.
  static void recycle(const std::shared_ptr<Collision>& c);
  // Records the response for the two types' groups, both ways.
  static void addResponse(const std::shared_ptr<ActorType>& type1, const std::shared_ptr<ActorType>& type2,
                          const std::string& response);
  // The response text for the pair of groups, or null.
  static const std::string* responseFor(int32_t group1, int32_t group2);

  std::shared_ptr<Collision> linked() const { return linkedCollision.lock(); }

  bool thisFromTop = false, thisFromLeft = false, thisFromBottom = false, thisFromRight = false;
  bool thisCollidedWithActor = false, thisCollidedWithTile = false, thisCollidedWithSensor = false,
       thisCollidedWithTerrain = false;
  bool otherFromTop = false, otherFromLeft = false, otherFromBottom = false, otherFromRight = false;
  bool otherCollidedWithActor = false, otherCollidedWithTile = false, otherCollidedWithSensor = false,
       otherCollidedWithTerrain = false;
  rt::ListPtr points;
  ActorPtr thisActor, otherActor;
  b2Fixture* thisShape = nullptr;
  b2Fixture* otherShape = nullptr;
  ActorPtr actorA, actorB;
  collision::MaskPtr maskA, maskB;
  int32_t groupA = 0, groupB = 0;
  platform::Rectangle bounds;
  bool useBounds = false;
  bool remove = false;
  bool solidCollision = false;
  std::weak_ptr<Collision> linkedCollision;

  static inline std::vector<std::shared_ptr<Collision>> recycledCollisions;
  static inline rt::IntMapPtr collisionResponses = rt::makeIntMap();
};

using CollisionPtr = std::shared_ptr<Collision>;

}  // namespace com::quentyl::models::actor

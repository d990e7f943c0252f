#pragma once
// The engine's contact filter: whether two fixtures may touch, by their engine
// collision groups instead of Box2D's filter data. A fixture of group
// GameModel::INHERIT_ID (-1000) collides as its body's group; -1 collides with
// nothing; a region (-2) with everything but the terrain group (1); any other pair as
// the game model's collisionMap says (a group outside the map collides with nothing).

#include <cstdint>

#include <box2d/box2d.h>

namespace com::quentyl::physics {

class B2ContactFilter : public b2ContactFilter {
 public:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return shouldCollide(a, b); }

  static bool shouldCollide(const b2Fixture* a, const b2Fixture* b);
  // Whether groups a and b (already resolved from -1000) collide.
  static bool groupsCollide(int32_t a, int32_t b);
  // Box2D 2.4 asks no filter about rays; kept for callers that cast one: true for no
  // fixture, else shouldCollide.
  static bool rayCollide(const b2Fixture* userData, const b2Fixture* fixture);
  // The fixture's group with -1000 resolved to its body's group.
  static int32_t groupOf(const b2Fixture* fixture);
};

}  // namespace com::quentyl::physics

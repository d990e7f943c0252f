#pragma once
// Builds Box2D polygon shapes from vertex lists as the game data gives them, keeping
// the vertex order (Box2D's own Set would reorder them into a hull). Box2D aborts the
// process on polygons it cannot take, so every list is checked first: fewer than 3 or
// more than 8 vertices, a non-finite coordinate, an edge shorter than Box2D's linear
// slop, a list that is not convex in counter-clockwise order, or no area gives no
// shape and a trace line.

#include <memory>
#include <vector>

#include <box2d/box2d.h>

namespace com::quentyl::physics {

class B2PolygonShape {
 public:
  static std::shared_ptr<b2PolygonShape> asArray(const std::vector<b2Vec2>& vertices);
  // The box of those half extents around (0, 0).
  static std::shared_ptr<b2PolygonShape> asBox(double halfWidth, double halfHeight);
  static bool acceptable(const std::vector<b2Vec2>& vertices);
};

}  // namespace com::quentyl::physics

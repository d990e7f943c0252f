#pragma once
// Builds Box2D polygon shapes from vertex lists as the game data gives them, keeping
// the vertex order (Box2D's own Set would reorder them into a hull). Box2D aborts the
// process on polygons it cannot take, so every list is checked first
// (ShapeCheck::usablePolygon); what fails gives no shape and a trace line.
//
// fromOutline takes any outline: a convex counter-clockwise one of up to 8 vertices is
// one polygon; a larger convex one is cut into fans of at most 8 vertices; a concave
// one (or one in clockwise order) is decomposed into convex pieces by the engine's
// polygon decomposition (utils::PolyDecompBayazit), each cut again when it is larger
// than 8 vertices. Pieces Box2D cannot take (slivers, degenerate corners) are left
// out with a trace.

#include <memory>
#include <vector>

#include <box2d/box2d.h>

namespace com::quentyl::physics {

class B2PolygonShape {
 public:
  // Outlines longer than this are not decomposed (the decomposition costs the cube of
  // the length); they give no pieces and a trace.
  static constexpr size_t MAX_OUTLINE = 512;

  static std::shared_ptr<b2PolygonShape> asArray(const std::vector<b2Vec2>& vertices);
  // The box of those half extents around (0, 0).
  static std::shared_ptr<b2PolygonShape> asBox(double halfWidth, double halfHeight);
  static bool acceptable(const std::vector<b2Vec2>& vertices);
  static std::vector<std::shared_ptr<b2PolygonShape>> fromOutline(const std::vector<b2Vec2>& outline);
  // A convex counter-clockwise list cut into fans around its first vertex, each of at
  // most b2_maxPolygonVertices vertices.
  static std::vector<std::vector<b2Vec2>> splitConvex(const std::vector<b2Vec2>& convex);
};

}  // namespace com::quentyl::physics

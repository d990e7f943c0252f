#pragma once
// Whether Box2D can take a shape. Debian's Box2D aborts the process on a polygon with
// fewer than 3 or more than 8 vertices, on a degenerate or sliver polygon, on an edge
// shorter than its linear slop, and on a dynamic body whose rotational inertia cancels
// to 0 (a small shape with mass far from its body's origin). Every shape is checked
// here before a fixture is made of it (usable): coordinates finite and within
// PhysicsLimits::MAX_EXTENT, polygons convex and counter-clockwise with edges of at
// least the linear slop and an area that is not a sliver, circles of a positive
// radius, edges of at least the linear slop. A shape that gives mass to a dynamic
// body must also keep its inertia (keepsInertia): its own spread about its centroid
// must not vanish against its distance from the body's origin, so that summing it into
// the body's inertia and subtracting the centre's share again leaves a positive rest
// in single precision. Such a rest is positive for any set of such shapes with
// densities of 0 or more.

#include <vector>

#include <box2d/box2d.h>

namespace com::quentyl::physics {

class ShapeCheck {
 public:
  static bool usable(const b2Shape& shape);
  static bool keepsInertia(const b2Shape& shape);
  static bool usablePolygon(const std::vector<b2Vec2>& vertices);
  static bool usableCircle(b2Vec2 centre, double radius);
  static bool usableEdge(b2Vec2 a, b2Vec2 b);
  // Whether a shape of this centroid and polar radius of gyration squared (about the
  // centroid) keeps the body's inertia positive; see above.
  static bool spreadKeepsInertia(b2Vec2 centroid, double gyrationSquared);
};

}  // namespace com::quentyl::physics

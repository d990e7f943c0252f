/*
 * Checks shapes in double precision on the floats Box2D stores, so the tests are not fooled by the
 * rounding they guard against. usable dispatches on the shape type to the tests for circles,
 * polygons and edges. keepsInertia recomputes a polygon's area, centroid and polar moment and
 * compares the spread about the centroid with the centroid's distance from the body origin.
 */
#include "engine/physics/ShapeCheck.h"

#include <cmath>

#include "engine/physics/PhysicsLimits.h"

namespace com::quentyl::physics {

namespace {

// Worked: (1e5, -1e5) passes; (100001, 0) or any NaN coordinate fails.
bool within(b2Vec2 p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) <= PhysicsLimits::MAX_EXTENT &&
         std::fabs(p.y) <= PhysicsLimits::MAX_EXTENT;
}

// The z part of the 2D cross product, positive when the second vector turns left of the first.
double cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// The gyration radius must be at least this share of the distance from the origin:
// the subtraction then keeps about 1e-4 of the sum, far above single precision's
// rounding (about 1e-7 of it).
constexpr double kSpreadShare = 1e-2;
// A polygon's area must be at least this share of its bounding box's squared size.
constexpr double kSliverShare = 1e-4;

}  // namespace

// Squared lengths avoid a root; worked: centroid (100, 0) gives d2 = 1e4 and a bound of 1e-4 × 1e4
// = 1, so the gyration radius must reach 1, which is 1% of 100. A zero spread is refused even at
// the origin.
bool ShapeCheck::spreadKeepsInertia(b2Vec2 c, double gyrationSquared) {
  const double d2 = static_cast<double>(c.x) * c.x + static_cast<double>(c.y) * c.y;
  return gyrationSquared > 0 && gyrationSquared >= kSpreadShare * kSpreadShare * d2;
}

bool ShapeCheck::usablePolygon(const std::vector<b2Vec2>& v) {
  const size_t n = v.size();
  // The count is checked again because callers may pass any vector.
  if (n < 3 || n > b2_maxPolygonVertices) return false;
  double minX = v[0].x, maxX = v[0].x, minY = v[0].y, maxY = v[0].y;
  for (auto& p : v) {
    if (!within(p)) return false;
    minX = std::min(minX, static_cast<double>(p.x)), maxX = std::max(maxX, static_cast<double>(p.x));
    minY = std::min(minY, static_cast<double>(p.y)), maxY = std::max(maxY, static_cast<double>(p.y));
  }
  const double slop2 = static_cast<double>(b2_linearSlop) * b2_linearSlop;
  for (size_t i = 0; i < n; ++i) {
    const b2Vec2 &a = v[i], &b = v[(i + 1) % n], &c = v[(i + 2) % n];
    const double ex = static_cast<double>(b.x) - a.x, ey = static_cast<double>(b.y) - a.y;
    // Each edge must be longer than the linear slop, compared squared.
    if (ex * ex + ey * ey <= slop2) return false;
    // Every turn must be strictly left, so a clockwise, collinear or non-convex outline is
    // refused.
    if (cross(ex, ey, static_cast<double>(c.x) - b.x, static_cast<double>(c.y) - b.y) <= 0) return false;
  }
  double area = 0;
  // Fan triangulation from vertex 0, valid because convexity was just checked.
  for (size_t i = 1; i + 1 < n; ++i)
    area += 0.5 * cross(static_cast<double>(v[i].x) - v[0].x, static_cast<double>(v[i].y) - v[0].y,
                        static_cast<double>(v[i + 1].x) - v[0].x, static_cast<double>(v[i + 1].y) - v[0].y);
  // span2 is the larger box side squared; worked: a 1000 by 0.05 strip has area 50 against a bound
  // of 1e-4 × 1e6 = 100 and is refused, while a 100 by 0.05 strip (area 5, bound 1) passes.
  const double span2 = std::max((maxX - minX) * (maxX - minX), (maxY - minY) * (maxY - minY));
  return area > 4 * b2_epsilon && area >= kSliverShare * span2;
}

bool ShapeCheck::usableCircle(b2Vec2 centre, double radius) {
  return within(centre) && std::isfinite(radius) && radius > 0 && radius <= PhysicsLimits::MAX_EXTENT;
}

bool ShapeCheck::usableEdge(b2Vec2 a, b2Vec2 b) {
  if (!within(a) || !within(b)) return false;
  const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
  return std::sqrt(dx * dx + dy * dy) >= b2_linearSlop;
}

bool ShapeCheck::keepsInertia(const b2Shape& shape) {
  if (shape.GetType() == b2Shape::e_circle) {
    auto& c = static_cast<const b2CircleShape&>(shape);
    // A disc's polar gyration squared about its centre is r²/2; worked: radius 0.1 at (20, 0)
    // gives 0.005 against 1e-4 × 400 = 0.04, so it is refused.
    return spreadKeepsInertia(c.m_p, 0.5 * static_cast<double>(c.m_radius) * c.m_radius);
  }
  if (shape.GetType() != b2Shape::e_polygon) return true;  // no mass
  // Area, centroid and polar moment about the centroid, relative to the first vertex
  // (as Box2D computes them).
  auto& p = static_cast<const b2PolygonShape&>(shape);
  const b2Vec2* v = p.m_vertices;
  double area = 0, cx = 0, cy = 0, inertia = 0;
  // Each triangle (v0, vi, vi+1) adds its area, its area-weighted centroid and its moment about
  // v0.
  for (int32 i = 1; i + 1 < p.m_count; ++i) {
    const double e1x = static_cast<double>(v[i].x) - v[0].x, e1y = static_cast<double>(v[i].y) - v[0].y;
    const double e2x = static_cast<double>(v[i + 1].x) - v[0].x, e2y = static_cast<double>(v[i + 1].y) - v[0].y;
    const double d = cross(e1x, e1y, e2x, e2y);
    area += 0.5 * d;
    cx += d * (e1x + e2x) / 6;
    cy += d * (e1y + e2y) / 6;
    inertia += (0.25 / 3.0) * d * (e1x * e1x + e2x * e1x + e2x * e2x + e1y * e1y + e2y * e1y + e2y * e2y);
  }
  // A non-positive area, from clockwise or degenerate vertices, counts as losing the inertia.
  if (!(area > 0)) return false;
  cx /= area, cy /= area;
  // The parallel-axis theorem: moment per unit area about v0, minus the squared distance from v0
  // to the centroid, leaves the squared gyration radius about the centroid.
  const double gyration = inertia / area - (cx * cx + cy * cy);
  // Adding v0 back turns the centroid into body coordinates.
  return spreadKeepsInertia(b2Vec2(static_cast<float>(v[0].x + cx), static_cast<float>(v[0].y + cy)), gyration);
}

bool ShapeCheck::usable(const b2Shape& shape) {
  switch (shape.GetType()) {
    case b2Shape::e_circle: {
      auto& c = static_cast<const b2CircleShape&>(shape);
      return usableCircle(c.m_p, c.m_radius);
    }
    case b2Shape::e_polygon: {
      auto& p = static_cast<const b2PolygonShape&>(shape);
      // Checked before the vector is built so m_vertices is never read past its fixed capacity.
      if (p.m_count < 3 || p.m_count > b2_maxPolygonVertices) return false;
      return usablePolygon(std::vector<b2Vec2>(p.m_vertices, p.m_vertices + p.m_count)) && std::isfinite(p.m_radius) &&
             p.m_radius >= 0;
    }
    case b2Shape::e_edge: {
      auto& e = static_cast<const b2EdgeShape&>(shape);
      // The ghost vertices only have to lie within bounds; only the edge from vertex 1 to vertex 2
      // is tested for length.
      return usableEdge(e.m_vertex1, e.m_vertex2) && within(e.m_vertex0) && within(e.m_vertex3);
    }
    // Any other shape type, such as a chain, is refused.
    default: return false;
  }
}

}  // namespace com::quentyl::physics

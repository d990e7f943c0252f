#include "engine/physics/B2PolygonShape.h"

#include <cmath>

#include "runtime/Trace.h"

namespace com::quentyl::physics {

namespace {

double cross(b2Vec2 a, b2Vec2 b) { return static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x; }

double area(const std::vector<b2Vec2>& v) {
  double a = 0;
  for (size_t i = 0; i < v.size(); ++i) a += cross(v[i], v[(i + 1) % v.size()]);
  return a * 0.5;
}

}  // namespace

bool B2PolygonShape::acceptable(const std::vector<b2Vec2>& v) {
  const size_t n = v.size();
  if (n < 3 || n > b2_maxPolygonVertices) return false;
  for (auto& p : v)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  for (size_t i = 0; i < n; ++i) {
    b2Vec2 e = v[(i + 1) % n] - v[i];
    if (e.LengthSquared() <= b2_linearSlop * b2_linearSlop) return false;
  }
  for (size_t i = 0; i < n; ++i) {
    b2Vec2 e1 = v[(i + 1) % n] - v[i];
    b2Vec2 e2 = v[(i + 2) % n] - v[(i + 1) % n];
    if (cross(e1, e2) <= 0) return false;
  }
  return area(v) > 4 * b2_epsilon;
}

std::shared_ptr<b2PolygonShape> B2PolygonShape::asArray(const std::vector<b2Vec2>& v) {
  if (!acceptable(v)) {
    RT_TRACE("Skipped a polygon shape of " + std::to_string(v.size()) +
             " vertices that is not a convex counter-clockwise polygon of 3 to 8 distinct points");
    return nullptr;
  }
  auto shape = std::make_shared<b2PolygonShape>();
  const auto n = static_cast<int32>(v.size());
  shape->m_count = n;
  b2Vec2 c(0, 0);
  double total = 0;
  for (int32 i = 0; i < n; ++i) {
    shape->m_vertices[i] = v[static_cast<size_t>(i)];
    b2Vec2 edge = v[static_cast<size_t>((i + 1) % n)] - v[static_cast<size_t>(i)];
    shape->m_normals[i] = b2Cross(edge, 1.0f);
    shape->m_normals[i].Normalize();
    // Centroid by a fan of triangles from vertex 0.
    if (i >= 1 && i + 1 < n) {
      double a = 0.5 * cross(v[static_cast<size_t>(i)] - v[0], v[static_cast<size_t>(i + 1)] - v[0]);
      b2Vec2 mid = v[0] + v[static_cast<size_t>(i)] + v[static_cast<size_t>(i + 1)];
      c += static_cast<float>(a / 3.0) * mid;
      total += a;
    }
  }
  shape->m_centroid = (1.0f / static_cast<float>(total)) * c;
  return shape;
}

std::shared_ptr<b2PolygonShape> B2PolygonShape::asBox(double hw, double hh) {
  return asArray({b2Vec2(static_cast<float>(-hw), static_cast<float>(-hh)), b2Vec2(static_cast<float>(hw), static_cast<float>(-hh)),
                  b2Vec2(static_cast<float>(hw), static_cast<float>(hh)), b2Vec2(static_cast<float>(-hw), static_cast<float>(hh))});
}

}  // namespace com::quentyl::physics

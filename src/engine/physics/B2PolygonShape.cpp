/*
 * Checks, orders and cuts vertex lists into Box2D polygon shapes: asArray fills a shape's
 * vertices, edge normals and centroid itself, splitConvex fans long convex lists, and fromOutline
 * chooses between taking a list whole, fanning it or decomposing it. The helpers work out signed
 * area and strict convexity in double precision.
 */
#include "engine/physics/B2PolygonShape.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/ShapeCheck.h"
#include "engine/physics/ShapeSource.h"
#include "engine/utils/PolyDecompBayazit.h"
#include "runtime/Trace.h"

namespace com::quentyl::physics {

namespace {

double cross(b2Vec2 a, b2Vec2 b) { return static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x; }

double signedArea(const std::vector<b2Vec2>& v) {
  double a = 0;
  // Shoelace sum, positive for counter-clockwise order; e.g. the square (0,0), (1,0), (1,1), (0,1)
  // gives 1.
  for (size_t i = 0; i < v.size(); ++i) a += cross(v[i], v[(i + 1) % v.size()]);
  return a * 0.5;
}

bool convexCounterClockwise(const std::vector<b2Vec2>& v) {
  const size_t n = v.size();
  if (n < 3) return false;
  for (size_t i = 0; i < n; ++i)
    if (cross(v[(i + 1) % n] - v[i], v[(i + 2) % n] - v[(i + 1) % n]) <= 0) return false;
  return true;
}

void addPieces(std::vector<std::shared_ptr<b2PolygonShape>>& out, const std::vector<b2Vec2>& convex) {
  // Fans that asArray refuses are dropped, so out may gain fewer shapes than there are fans.
  for (auto& piece : B2PolygonShape::splitConvex(convex))
    if (auto shape = B2PolygonShape::asArray(piece)) out.push_back(std::move(shape));
}

}  // namespace

bool B2PolygonShape::acceptable(const std::vector<b2Vec2>& v) { return ShapeCheck::usablePolygon(v); }

std::shared_ptr<b2PolygonShape> B2PolygonShape::asArray(const std::vector<b2Vec2>& v) {
  if (!acceptable(v)) {
    RT_TRACE("Skipped a polygon shape of " + std::to_string(v.size()) +
             " vertices that is not a convex counter-clockwise polygon of 3 to 8 distinct points" +
             ShapeSource::suffix());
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
    // b2Cross(edge, 1) is (edge.y, -edge.x), the outward normal of an edge in counter-clockwise
    // order.
    shape->m_normals[i] = b2Cross(edge, 1.0f);
    shape->m_normals[i].Normalize();
    // Centroid by a fan of triangles from vertex 0.
    if (i >= 1 && i + 1 < n) {
      // Each triangle (v0, vi, vi+1) weighs its vertex sum by a third of its area; e.g. the unit
      // square gives two triangles of area 0.5 with sums (2,1) and (1,2), so the centroid is (0.5,
      // 0.5).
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
  // The corners run counter-clockwise from (-w, -h), as asArray requires.
  const float w = PhysicsLimits::single(hw), h = PhysicsLimits::single(hh);
  return asArray({b2Vec2(-w, -h), b2Vec2(w, -h), b2Vec2(w, h), b2Vec2(-w, h)});
}

std::vector<std::vector<b2Vec2>> B2PolygonShape::splitConvex(const std::vector<b2Vec2>& v) {
  constexpr size_t kMax = b2_maxPolygonVertices;
  if (v.size() <= kMax) return {v};
  std::vector<std::vector<b2Vec2>> out;
  // Fans around v[0]: v[0], v[i] ... v[i + kMax - 2], the next fan starting at the
  // last vertex of this one.
  for (size_t i = 1; i + 1 < v.size(); i += kMax - 2) {
    std::vector<b2Vec2> fan{v[0]};
    for (size_t j = i; j < v.size() && j <= i + kMax - 2; ++j) fan.push_back(v[j]);
    if (fan.size() >= 3) out.push_back(std::move(fan));
  }
  return out;
}

std::vector<std::shared_ptr<b2PolygonShape>> B2PolygonShape::fromOutline(const std::vector<b2Vec2>& outline) {
  std::vector<std::shared_ptr<b2PolygonShape>> out;
  if (outline.size() > MAX_OUTLINE) {
    RT_TRACE("Skipped a polygon outline of " + std::to_string(outline.size()) + " points (at most " +
             std::to_string(MAX_OUTLINE) + " are decomposed)" + ShapeSource::suffix());
    return out;
  }
  // Non-finite points are refused before any check or decomposition sees them.
  for (auto& p : outline)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
      RT_TRACE("Skipped a polygon outline with a point that is not a number" + ShapeSource::suffix());
      return out;
    }
  // An outline Box2D can take as it stands keeps its exact order and yields one shape.
  if (acceptable(outline)) {
    out.push_back(asArray(outline));
    return out;
  }
  std::vector<b2Vec2> ccw = outline;
  // A clockwise outline is reversed so every later step sees counter-clockwise order.
  if (signedArea(ccw) < 0) std::reverse(ccw.begin(), ccw.end());
  if (convexCounterClockwise(ccw)) {
    addPieces(out, ccw);
    return out;
  }
  utils::PolyDecompBayazit::Points points;
  points.reserve(ccw.size());
  for (auto& p : ccw) points.push_back(platform::makePoint(p.x, p.y));
  // Each convex piece from the decomposition passes through doubles and back to floats, is turned
  // counter-clockwise and is fanned if it is too long.
  utils::PolyDecompBayazit(std::move(points)).decompose([&out](const utils::PolyDecompBayazit& piece) {
    std::vector<b2Vec2> v;
    for (auto& p : piece.points) v.emplace_back(static_cast<float>(p->x), static_cast<float>(p->y));
    if (signedArea(v) < 0) std::reverse(v.begin(), v.end());
    addPieces(out, v);
  });
  // An empty result here means every piece was refused or none came out of the decomposition.
  if (out.empty())
    RT_TRACE("Skipped a polygon outline of " + std::to_string(outline.size()) + " points that has no area" +
             ShapeSource::suffix());
  return out;
}

}  // namespace com::quentyl::physics

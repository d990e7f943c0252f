/*
 * Turns a region description into an outline of points and tells whether a box lies wholly on the
 * region. Box regions are compared directly; other shapes are sampled against the outline from
 * outlineOf using the even-odd test.
 */
#include "RegionShape.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "ShapeKinds.h"

namespace gen {

namespace {

// Even-odd test of a point against the outline.
bool inside(const Points& pts, double x, double y) {
  bool in = false;
  for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    const auto [xi, yi] = pts[i];
    const auto [xj, yj] = pts[j];
    // Follows a ray to the right of the point and flips on each edge it crosses; the half-open y
    // test counts a shared vertex once.
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
  }
  return in;
}

}  // namespace

Points outlineOf(const RegionDesc& r) {
  Points pts;
  if (r.type == "box") return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  if (r.type == "poly") {
    std::stringstream in(r.pts);
    std::string cell;
    std::vector<double> v;
    while (std::getline(in, cell, ',')) v.push_back(std::atof(cell.c_str()));
    // The first number in pts is skipped; the rest are read as x, y pairs offset by the region's
    // corner.
    for (size_t i = 1; i + 1 < v.size(); i += 2) pts.push_back({r.x + v[i], r.y + v[i + 1]});
    if (pts.size() >= 3) return pts;
    return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  }
  // Any type other than box or poly becomes a circle of radius rad whose bounding box has its
  // corner at (x, y).
  for (int i = 0; i < 32; ++i)
    pts.push_back({r.x + r.rad + r.rad * std::cos(i * kTau / 32), r.y + r.rad + r.rad * std::sin(i * kTau / 32)});
  return pts;
}

Box boundsOf(const Points& pts) {
  double x0 = pts[0].first, x1 = x0, y0 = pts[0].second, y1 = y0;
  for (auto& [x, y] : pts) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool liesOn(const Box& b, const RegionDesc& r) {
  // Points a little inside the box's edges, two pixels apart and at its corners: a
  // box's edges may lie on the region's.
  constexpr double kIn = 0.01, kStep = 2;
  const Box in = b.inset(kIn);
  if (in.w < 0 || in.h < 0) return false;
  if (r.type == "box") return in.x >= r.x && in.y >= r.y && in.x + in.w <= r.x + r.w && in.y + in.h <= r.y + r.h;
  const Points pts = outlineOf(r);
  // E.g. a 10 by 5 box gives 5 by 3 steps, so 6 by 4 sample points, both edges included.
  const int across = static_cast<int>(std::ceil(in.w / kStep)), down = static_cast<int>(std::ceil(in.h / kStep));
  for (int i = 0; i <= across; ++i)
    for (int j = 0; j <= down; ++j)
      if (!inside(pts, in.x + in.w * i / std::max(1, across), in.y + in.h * j / std::max(1, down))) return false;
  return true;
}

}  // namespace gen

#include "platform/display/Triangulator.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

using P = Triangulator::Point;

double cross(const P& o, const P& a, const P& b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Inside or on the edge of the triangle abc given in positive orientation.
bool inTriangle(const P& p, const P& a, const P& b, const P& c) {
  return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// No turn to the right, and the edges' directions change sign at most twice along
// each axis (which rules out stars that turn one way all along).
bool convex(const std::vector<P>& poly, const std::vector<uint32_t>& idx) {
  const size_t n = idx.size();
  int xFlips = 0, yFlips = 0;
  double lastDx = 0, lastDy = 0;
  for (size_t i = 0; i <= n; ++i) {
    const P& a = poly[idx[i % n]];
    const P& b = poly[idx[(i + 1) % n]];
    const P& c = poly[idx[(i + 2) % n]];
    if (i < n && cross(a, b, c) < 0) return false;
    const double dx = b.x - a.x, dy = b.y - a.y;
    if (dx != 0) {
      if (lastDx != 0 && (dx > 0) != (lastDx > 0)) ++xFlips;
      lastDx = dx;
    }
    if (dy != 0) {
      if (lastDy != 0 && (dy > 0) != (lastDy > 0)) ++yFlips;
      lastDy = dy;
    }
  }
  return xFlips <= 2 && yFlips <= 2;
}

}  // namespace

void Triangulator::triangulate(const std::vector<Point>& poly, uint32_t base, std::vector<uint32_t>& out) {
  // Working list of indices without consecutive duplicates.
  std::vector<uint32_t> idx;
  idx.reserve(poly.size());
  for (uint32_t i = 0; i < poly.size(); ++i) {
    if (!idx.empty()) {
      const P& last = poly[idx.back()];
      if (last.x == poly[i].x && last.y == poly[i].y) continue;
    }
    idx.push_back(i);
  }
  while (idx.size() > 1 && poly[idx.front()].x == poly[idx.back()].x && poly[idx.front()].y == poly[idx.back()].y)
    idx.pop_back();
  if (idx.size() < 3) return;

  double area = 0;
  for (size_t i = 0; i < idx.size(); ++i) {
    const P& a = poly[idx[i]];
    const P& b = poly[idx[(i + 1) % idx.size()]];
    area += a.x * b.y - b.x * a.y;
  }
  if (area == 0) return;
  // Work in positive orientation.
  if (area < 0) std::reverse(idx.begin(), idx.end());

  auto emit = [&](uint32_t a, uint32_t b, uint32_t c) {
    out.push_back(base + a);
    out.push_back(base + b);
    out.push_back(base + c);
  };

  // A convex polygon (rectangles, circles, rounded rectangles: most shapes) is a fan.
  if (convex(poly, idx)) {
    for (size_t k = 1; k + 1 < idx.size(); ++k) emit(idx[0], idx[k], idx[k + 1]);
    return;
  }

  size_t guard = 0;
  size_t i = 0;
  while (idx.size() > 3) {
    size_t n = idx.size();
    size_t ip = (i + n - 1) % n, in = (i + 1) % n;
    const P& a = poly[idx[ip]];
    const P& b = poly[idx[i]];
    const P& c = poly[idx[in]];
    double cr = cross(a, b, c);
    bool ear = false;
    if (cr == 0) {
      // A straight or folded-back vertex adds no area: drop it.
      idx.erase(idx.begin() + static_cast<long>(i));
      guard = 0;
      if (i >= idx.size()) i = 0;
      continue;
    }
    if (cr > 0) {
      ear = true;
      for (size_t k = 0; k < n && ear; ++k) {
        if (k == ip || k == i || k == in) continue;
        const P& p = poly[idx[k]];
        // Only reflex vertices can lie inside an ear; vertices equal to a corner don't count.
        if ((p.x == a.x && p.y == a.y) || (p.x == b.x && p.y == b.y) || (p.x == c.x && p.y == c.y)) continue;
        const P& pp = poly[idx[(k + n - 1) % n]];
        const P& pn = poly[idx[(k + 1) % n]];
        if (cross(pp, p, pn) > 0) continue;
        if (inTriangle(p, a, b, c)) ear = false;
      }
    }
    if (ear) {
      emit(idx[ip], idx[i], idx[in]);
      idx.erase(idx.begin() + static_cast<long>(i));
      guard = 0;
      if (i >= idx.size()) i = 0;
      continue;
    }
    i = (i + 1) % n;
    if (++guard > n) {
      // No ear found in a whole turn: the polygon intersects itself. Cut the convex
      // vertex with the largest area so that the loop always ends.
      size_t best = 0;
      double bestCr = -INFINITY;
      for (size_t k = 0; k < n; ++k) {
        double v = cross(poly[idx[(k + n - 1) % n]], poly[idx[k]], poly[idx[(k + 1) % n]]);
        if (v > bestCr) bestCr = v, best = k;
      }
      if (bestCr > 0) emit(idx[(best + n - 1) % n], idx[best], idx[(best + 1) % n]);
      idx.erase(idx.begin() + static_cast<long>(best));
      guard = 0;
      i = 0;
    }
  }
  if (cross(poly[idx[0]], poly[idx[1]], poly[idx[2]]) > 0) emit(idx[0], idx[1], idx[2]);
}

}  // namespace platform

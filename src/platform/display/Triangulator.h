#pragma once
// Splits a simple polygon (convex or concave, either winding, no holes) into
// triangles by ear clipping.

#include <cstdint>
#include <vector>

namespace platform {

class Triangulator {
 public:
  struct Point {
    double x, y;
  };
  // Appends triangles as index triples into the polygon's points (plus base) to out.
  // Repeated consecutive points and zero-area spikes are tolerated; a polygon that is
  // not simple still yields triangles covering most of it, never a hang.
  static void triangulate(const std::vector<Point>& polygon, uint32_t base, std::vector<uint32_t>& out);
};

}  // namespace platform

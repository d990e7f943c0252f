// Feeds arbitrary outlines to the polygon decomposer. It must always end, and every
// piece it delivers must have at least three points and no right turn.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/utils/PolyDecompBayazit.h"
#include "runtime/Trace.h"

using com::quentyl::utils::PolyDecompBayazit;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    rt::setTraceSink([](const std::string&) {});
    return true;
  }();
  (void)quiet;
  // Each point is two 16-bit coordinates on a coarse grid, so repeated, collinear and
  // crossing points are frequent; the first byte picks a scale for fractional values.
  if (size < 1) return 0;
  double scale = 1.0 / (1 + data[0] % 8);
  PolyDecompBayazit::Points points;
  for (size_t i = 1; i + 4 <= size && points.size() < 64; i += 4) {
    int16_t x, y;
    std::memcpy(&x, data + i, 2);
    std::memcpy(&y, data + i + 2, 2);
    points.push_back(platform::makePoint((x % 64) * scale, (y % 64) * scale));
  }
  PolyDecompBayazit(points).decompose([](const PolyDecompBayazit& piece) {
    size_t n = piece.points.size();
    if (n < 3) std::abort();
    for (size_t i = 0; i < n; ++i)
      if (PolyDecompBayazit::right(*piece.points[(i + n - 1) % n], *piece.points[i], *piece.points[(i + 1) % n]))
        std::abort();
  });
  return 0;
}

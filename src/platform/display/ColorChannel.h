#pragma once
// One colour channel from a computed value: rounded to the nearest whole number and
// held to 0..255. The bounds are tested on the float, and a value that is not a number
// reads as 0, so no value reaches the integer conversion out of its range.

#include <cmath>
#include <cstdint>

namespace platform {

inline uint32_t roundedChannel(double v) {
  if (!(v > 0)) return 0;
  if (v >= 255) return 255;
  return static_cast<uint32_t>(std::lround(v));
}

}  // namespace platform

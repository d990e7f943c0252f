/*
 * Registers the three static helpers with the runtime reflection under a dotted name and
 * implements them; both clamps compare with plain < and >, so a bound is returned exactly as
 * passed.
 */
#include "engine/utils/Mathematics.h"

namespace com::quentyl::utils {

RT_REFLECT(Mathematics, "com.quentyl.utils.Mathematics", rt::Object) {
  c.staticMethod("clamp", &Mathematics::clamp)
      .staticMethod("fclamp", &Mathematics::fclamp)
      .staticMethod("round", &Mathematics::round);
}

int32_t Mathematics::clamp(int32_t value, int32_t min, int32_t max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

double Mathematics::fclamp(double value, double min, double max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

int32_t Mathematics::round(double x) {
  // Example: 2.5 gives trunc(3.0) = 3, -2.5 gives trunc(-3.0) = -3, and 2.4 gives trunc(2.9) = 2.
  if (x > 0) return rt::truncToInt(x + 0.5);
  if (x < 0) return rt::truncToInt(x - 0.5);
  return 0;
}

}  // namespace com::quentyl::utils

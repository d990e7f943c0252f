/*
 * Draws a uniform whole number between two truncated bounds.
 */
#include "game/kit/Chance.h"

#include <algorithm>
#include <cmath>

#include "runtime/Random.h"
#include "runtime/Value.h"

namespace scripts::kit {

int32_t randomInt(double low, double high) {
  int64_t lo = rt::truncToInt(low), hi = rt::truncToInt(high);
  if (hi < lo) std::swap(lo, hi);
  // Example: low 3.7 and high 1.2 become 3 and 1, swap to 1 and 3, and span three values.
  return static_cast<int32_t>(lo + static_cast<int64_t>(std::floor(rt::Random::next() * static_cast<double>(hi - lo + 1))));
}

}  // namespace scripts::kit

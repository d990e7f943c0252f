#pragma once
// The one seedable source of random numbers, so that runs can be repeated.

#include <cstdint>

namespace rt {

class Random {
 public:
  // Uniform in [0, 1).
  static double next();
  static void seed(uint64_t seed);
  // Every later draw gives `value` (a check that needs the game's chance decided); a
  // value outside [0, 1) lets the draws run free again.
  static void fix(double value);
};

}  // namespace rt

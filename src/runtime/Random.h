#pragma once
// The one seedable source of random numbers, so that runs can be repeated.

#include <cstdint>

namespace rt {

class Random {
 public:
  // Uniform in [0, 1).
  static double next();
  static void seed(uint64_t seed);
};

}  // namespace rt

#include "runtime/Random.h"

#include <random>

namespace rt {

namespace {
std::mt19937_64& engine() {
  static std::mt19937_64 generator(0x5EED5EEDull);
  return generator;
}
// The value every draw gives while it lies in [0, 1).
double& fixed() {
  static double value = -1;
  return value;
}
}  // namespace

double Random::next() {
  if (fixed() >= 0 && fixed() < 1) return fixed();
  return std::uniform_real_distribution<double>(0.0, 1.0)(engine());
}

void Random::seed(uint64_t s) { engine().seed(s); }

void Random::fix(double value) { fixed() = value; }

}  // namespace rt

#include "runtime/Random.h"

#include <random>

namespace rt {

namespace {
std::mt19937_64& engine() {
  static std::mt19937_64 generator(0x5EED5EEDull);
  return generator;
}
}  // namespace

double Random::next() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine()); }

void Random::seed(uint64_t s) { engine().seed(s); }

}  // namespace rt

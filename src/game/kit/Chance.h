#pragma once
// The game's rolls, from the one seeded random source: a whole number from low to
// high, both included, each equally likely (the bounds are truncated and swapped when
// high is below low).

#include <cstdint>

namespace scripts::kit {

int32_t randomInt(double low, double high);

}  // namespace scripts::kit

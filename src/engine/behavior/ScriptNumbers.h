#pragma once
// Whole numbers that scripts hand to the engine (delays, intervals, margins). They are
// truncated toward zero like any conversion, but a value beyond the integer range
// stops at the end of the range and not-a-number gives 0, each with a trace naming
// the operation, where the plain conversion would wrap.

#include <cstdint>
#include <string_view>

namespace com::quentyl::behavior {

int32_t wholeFromScript(double value, std::string_view operation);

}  // namespace com::quentyl::behavior

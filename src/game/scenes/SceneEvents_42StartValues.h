#pragma once
// The start values of a new game, as constant tables: the story flags and counters,
// and the test-item flags only a new game clears.

#include <span>

namespace scripts::title {

// Flags set false by a new game and by the reset before a restore.
extern const std::span<const char* const> FALSE_FLAGS;
// Flags set false by a new game only.
extern const std::span<const char* const> TEST_ITEM_FLAGS;
extern const std::span<const char* const> TRUE_FLAGS;
// Texts set to "none".
extern const std::span<const char* const> NONE_TEXTS;
// Counters set to the integer 0.
extern const std::span<const char* const> ZERO_COUNTERS;

}  // namespace scripts::title

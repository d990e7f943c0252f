#pragma once
// The start values of a new game, as constant tables: the story flags and counters,
// the test-item flags only a new game clears, and the item-to-icon table of Inv_Map.

#include <cstdint>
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

constexpr int32_t DEATH_CAUSES = 15;

struct IconRow {
  const char* item;
  int32_t iconType;
};
// Inv_Map's entries, in the order they are set.
extern const std::span<const IconRow> ITEM_ICONS;

}  // namespace scripts::title

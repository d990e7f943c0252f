#pragma once
// The lines of a room's own tables, for tests about when or in which order a room's
// lines come: such a test reads the words here rather than typing them again.

#include <span>
#include <vector>

#include "game/kit/Timeline.h"
#include "support/game/RoomHarness.h"

namespace game_testing {

// The words of the say and line rows of a timed chain, in the rows' order.
inline std::vector<Said> linesOf(std::span<const scripts::kit::Step> chain) {
  std::vector<Said> out;
  for (const auto& step : chain)
    if (step.action->op == scripts::kit::Op::Say || step.action->op == scripts::kit::Op::Line)
      out.emplace_back(step.action->text, step.action->text2);
  return out;
}
inline Said firstLineOf(std::span<const scripts::kit::Step> chain) {
  auto lines = linesOf(chain);
  return lines.empty() ? Said{} : lines.front();
}

}  // namespace game_testing

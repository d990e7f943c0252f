// The room kit's tables on their own: chase-code rules and the shape of timed chains.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ids/Sounds.h"
#include "game/kit/CodeRules.h"
#include "game/kit/Timeline.h"

namespace {

namespace kit = scripts::kit;
using kit::Step;

// A death table in the form the rooms write: the monster up to 100, the aunt above; the
// stairs' own codes first.
constexpr kit::CodeRule DEATHS[] = {kit::isCode(10, 5), kit::between(15, 22, 3), kit::atMost(100, 1),
                                    kit::aboveUpTo(100, 109, 2), kit::otherwise(4)};

TEST(CodeRules, TheFirstMatchingRuleGivesTheResult) {
  const std::pair<rt::Value, int32_t> cases[] = {
      {rt::Value(99), 1},  {rt::Value(100), 1}, {rt::Value(100.0), 1}, {rt::Value(100.5), 2}, {rt::Value(101), 2},
      {rt::Value(109), 2}, {rt::Value(110), 4}, {rt::Value(10), 5},    {rt::Value(10.0), 5},  {rt::Value(15), 3},
      {rt::Value(22), 3},  {rt::Value(23), 1},  {rt::Value(), 4},      {rt::Value("5"), 4},   {rt::Value(true), 4},
  };
  for (const auto& [code, variant] : cases) EXPECT_EQ(kit::firstMatch(DEATHS, code), variant) << code.toString();
}

TEST(CodeRules, WithoutAFallbackAnUnmatchedCodeGivesNone) {
  constexpr kit::CodeRule LEAVE_ON[] = {kit::isCode(1, 7), kit::isCode(101, 7)};
  EXPECT_EQ(kit::firstMatch(LEAVE_ON, rt::Value(101)), 7);
  EXPECT_EQ(kit::firstMatch(LEAVE_ON, rt::Value(2), -1), -1);
  EXPECT_EQ(kit::firstMatch(LEAVE_ON, rt::Value(), -1), -1);
  EXPECT_EQ(kit::firstMatch({}, rt::Value(1), 3), 3);
}

// Each time is one task scheduled by the step of the time before it; `from` fans out.
TEST(Timeline, TimesAreLinkedToTheStepThatSchedulesThem) {
  constexpr Step WALLPAPER[] = {
      {0, kit::stopLine()},
      {500, kit::counter(31)},
      {500, kit::alpha(kit::SHADOW, 0)},
      {1500, kit::effect({scripts::sound::PaperTorn, 18}), 500},
      {3500, kit::dropRegion(9), 500},
      {4500, kit::line("Aha!")},
      {4800, kit::counter(32)},
  };
  EXPECT_TRUE(kit::timelineProblems(WALLPAPER).empty());
  EXPECT_EQ(kit::linksOf(WALLPAPER), (std::vector<int32_t>{0, 1, 1, 2, 2, 3, 4}));
  EXPECT_EQ(kit::rowTimes(WALLPAPER, kit::Op::SetField), (std::vector<int32_t>{500, 4800}));
}

TEST(Timeline, AStepThatNothingSchedulesIsATableFault) {
  constexpr Step BROKEN[] = {{200, kit::stopLine()}, {1200, kit::counter(1), 700}, {100, kit::counter(2), 200}};
  const auto problems = kit::timelineProblems(BROKEN);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0], "the step at 1200 waits for a step at 700 that the table does not have");
  EXPECT_EQ(problems[1], "the step at 100 comes before the step at 200 that schedules it");
}

}  // namespace

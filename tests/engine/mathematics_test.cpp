#include <gtest/gtest.h>

#include <cmath>

#include "engine/utils/Mathematics.h"
#include "runtime/ClassInfo.h"

using com::quentyl::utils::Mathematics;

// Because the lower bound is tested first, a reversed range with min 4 and max 1 sends -5 to 4
// (below min) but 7 to 1 (not below 4, yet above 1).
TEST(Mathematics, ClampTestsTheLowerBoundFirst) {
  struct Case {
    int32_t value, min, max, expected;
  } cases[] = {
      {5, 0, 3, 3}, {-1, 0, 3, 0}, {2, 0, 3, 2},
      {0, 0, 3, 0}, {3, 0, 3, 3},  {-5, 4, 1, 4},  // min > max: below min gives min
      {7, 4, 1, 1},                                // not below min, above max
  };
  for (auto& c : cases) EXPECT_EQ(Mathematics::clamp(c.value, c.min, c.max), c.expected) << c.value;
}

TEST(Mathematics, FclampPassesNaNThrough) {
  EXPECT_EQ(Mathematics::fclamp(1.5, 0, 1), 1.0);
  EXPECT_EQ(Mathematics::fclamp(-0.25, 0, 1), 0.0);
  EXPECT_EQ(Mathematics::fclamp(0.25, 0, 1), 0.25);
  EXPECT_TRUE(std::isnan(Mathematics::fclamp(NAN, 0, 1)));
}

TEST(Mathematics, RoundHalvesAwayFromZero) {
  struct Case {
    double x;
    int32_t expected;
  } cases[] = {
      {2.5, 3},
      {-2.5, -3},
      {-0.4, 0},
      {0.4, 0},
      {1.49, 1},
      {-1.5, -2},
      {0.0, 0},
      {NAN, 0},
      {2147483647.4, 2147483647},
      {4294967296.0 + 7.2, 7},  // beyond 32 bits: the low 32 bits of the truncation
      {-4294967296.0 - 7.2, -7},
  };
  for (auto& c : cases) EXPECT_EQ(Mathematics::round(c.x), c.expected) << c.x;
}

// Each invoke takes an array of runtime values: -2.5 rounds away from zero to -3, and 9 clamped to
// 0..4 gives 4.
TEST(Mathematics, StaticsCallableByName) {
  const rt::ClassInfo* cls = rt::registry::find("com.quentyl.utils.Mathematics");
  ASSERT_NE(cls, nullptr);
  rt::Value args[] = {rt::Value(-2.5)};
  EXPECT_EQ(cls->staticMethod("round")->invoke(args).intValue(), -3);
  rt::Value clampArgs[] = {rt::Value(9), rt::Value(0), rt::Value(4)};
  EXPECT_EQ(cls->staticMethod("clamp")->invoke(clampArgs).intValue(), 4);
}

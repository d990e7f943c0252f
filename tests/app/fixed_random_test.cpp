// The test-only random switch: a fraction of [0, 1) in PL_RANDOM fixes every draw of the
// random source to it; anything else leaves the draws free.

#include <gtest/gtest.h>

#include <set>

#include "app/TestHooks.h"
#include "engine/behavior/Script.h"
#include "runtime/Random.h"
#include "support/ScopedEnv.h"

namespace {

using com::quentyl::behavior::Script;

// The distinct results of many draws of randomInt(1, 100).
std::set<int32_t> draws() {
  std::set<int32_t> seen;
  for (int i = 0; i < 200; ++i) seen.insert(Script::randomInt(1, 100));
  return seen;
}

class FixedRandom : public ::testing::Test {
 protected:
  ~FixedRandom() override { rt::Random::fix(-1); }
};

TEST_F(FixedRandom, AFractionFixesEveryDraw) {
  struct Case {
    const char* text;
    int32_t low;
  };
  for (const Case& c : {Case{"0", 1}, Case{"0.999", 100}, Case{"0.5", 51}}) {
    testing_support::ScopedEnv variable(app::TestHooks::RANDOM, c.text);
    app::TestHooks::applyRandom();
    EXPECT_EQ(draws(), std::set<int32_t>{c.low}) << c.text;
    rt::Random::fix(-1);
  }
}

TEST_F(FixedRandom, AnythingElseLeavesTheDrawsFree) {
  for (const char* text : {static_cast<const char*>(nullptr), "", "1", "-0.5", "0.3x", "half"}) {
    testing_support::ScopedEnv variable(app::TestHooks::RANDOM, text);
    app::TestHooks::applyRandom();
    EXPECT_GT(draws().size(), 10u) << (text ? text : "unset");
  }
}

}  // namespace

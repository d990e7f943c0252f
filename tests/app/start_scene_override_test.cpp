// The test-only start-scene switch: a whole decimal number in PL_START_SCENE replaces
// the first scene; anything else leaves the project tables' choice.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "app/TestHooks.h"
#include "engine/GameConfig.h"
#include "support/ScopedEnv.h"

using com::quentyl::GameConfig;

namespace {

struct Case {
  const char* text;  // null: the variable is not set
  int32_t first;     // the first scene afterwards
};

// Shows the case in test names and failure messages.
void PrintTo(const Case& c, std::ostream* os) {
  *os << (c.text ? "\"" + std::string(c.text) + "\"" : std::string("unset"));
}

class StartSceneOverride : public ::testing::TestWithParam<Case> {
 protected:
  ~StartSceneOverride() override { GameConfig::clearOverrides(); }
};

TEST_P(StartSceneOverride, OnlyAWholeNumberChoosesTheFirstScene) {
  GameConfig::clearOverrides();
  GameConfig::setOverride("initSceneID", rt::Value(61));
  testing_support::ScopedEnv variable(app::TestHooks::START_SCENE, GetParam().text);
  app::TestHooks::applyStartScene();
  EXPECT_EQ(GameConfig::initSceneID(), GetParam().first);
}

INSTANTIATE_TEST_SUITE_P(Texts, StartSceneOverride,
                         ::testing::Values(Case{nullptr, 61}, Case{"9800", 9800}, Case{"", 61}, Case{"abc", 61},
                                           Case{"98x", 61}, Case{"42 ", 61}));

}  // namespace

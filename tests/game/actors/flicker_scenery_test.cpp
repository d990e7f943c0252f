// Flickering and pulsing scenery (actor type 311): a new opacity every 200 ms from 0.60
// to 1.10, and every 500 ms a pulse to 110 % of its size that is over by the next one.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "support/game/CreatureStage.h"

namespace {

using game_testing::createActor;
using game_testing::GameHarness;
using game_testing::kCreatureStage;

constexpr int32_t kScenery = 311;

TEST(FlickerScenery, EveryFlickerSetsItsDrawnOpacityAtOnceAndAbove1IsDrawnAs1) {
  GameHarness game(kCreatureStage);
  auto lamp = createActor(kScenery, 250, 20, "Scene3");
  game.watch(game_testing::eventsScriptOf(lamp), "lamp", {"_Random2"});
  game.wait(190);
  EXPECT_EQ(lamp->alpha(), 1) << "as created until the first flicker";
  bool above = false;
  for (int i = 0; i < 2000; ++i) {
    game.step();
    const auto flickers = game.records.changesOf("lamp", "_Random2");
    if (flickers.empty() || flickers.back().at != game.now()) continue;
    const double r = flickers.back().value.toFloat();
    EXPECT_EQ(static_cast<int>(game.now()) % 200, 0);
    EXPECT_GE(r, 60);
    EXPECT_LE(r, 110);
    EXPECT_DOUBLE_EQ(lamp->alpha(), r / 100);
    EXPECT_DOUBLE_EQ(static_cast<platform::DisplayObject&>(*lamp).alpha(), std::min(1.0, r / 100));
    above = above || r > 100;
  }
  EXPECT_TRUE(above) << "the seed gives an opacity above 1";
}

// A pulse of strength R grows for R tenths of a second and shrinks for the rest of the
// half second, so the actor is back at its size as the next tick comes.
TEST(FlickerScenery, EveryPulseIsOverByTheNextTickAndStrength0IsNoPulse) {
  GameHarness game(kCreatureStage);
  auto lamp = createActor(kScenery, 250, 20, "Scene3");
  game.watch(game_testing::eventsScriptOf(lamp), "lamp", {"_Random3"});
  game.wait(500);  // the first tick
  bool still = false, pulsed = false;
  for (int tick = 2; tick <= 40; ++tick) {
    const auto draws = game.records.changesOf("lamp", "_Random3");
    ASSERT_EQ(draws.size(), static_cast<size_t>(tick - 1));
    ASSERT_EQ(draws.back().at, game.now());
    const int r = draws.back().value.toInt();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, 4);
    double widest = lamp->realScaleX;
    for (int i = 0; i < 50; ++i) {
      game.step();
      widest = std::max(widest, lamp->realScaleX);
    }
    EXPECT_DOUBLE_EQ(lamp->realScaleX, 1) << "over by " << game.now();
    if (r == 0) {
      EXPECT_DOUBLE_EQ(widest, 1);
      still = true;
    } else {
      EXPECT_GT(widest, 1.05) << game.now();
      pulsed = true;
    }
  }
  EXPECT_TRUE(still && pulsed) << "the seed gives both";
}

TEST(FlickerScenery, ADisabledBehaviourFreezesTheOpacityAndStopsNewPulses) {
  GameHarness game(kCreatureStage);
  auto lamp = createActor(kScenery, 250, 20, "Scene3");
  game.wait(1000);
  lamp->disableBehavior("ActorEvents_311");
  game.wait(500);  // a shrink already on its way still runs
  const double alpha = lamp->alpha();
  EXPECT_DOUBLE_EQ(lamp->realScaleX, 1);
  game.wait(3000);
  EXPECT_EQ(lamp->alpha(), alpha);
  EXPECT_DOUBLE_EQ(lamp->realScaleX, 1);
}

}  // namespace

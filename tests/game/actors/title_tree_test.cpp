// The title's tree sprite (actor type 1201): its random size and facing with their
// trace lines, its short cycle of two animations, vanishing and recycling itself, and a
// new cycle with new draws when the pool gives the actor back.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game/kit/NumberText.h"
#include "support/game/CreatureStage.h"

namespace {

using game_testing::animationsOver;
using game_testing::createActor;
using game_testing::GameHarness;
using game_testing::kCreatureStage;
using game_testing::Shown;

constexpr int32_t kTree = 1201;

// The step in which a task of that delay runs: delays are cut to whole milliseconds and
// counted in 10 ms steps.
double stepOf(double ms) { return std::ceil(std::trunc(ms) / 10) * 10; }

TEST(TitleTree, EachTreeDrawsItsSizeAndFacingTracesThemAndRunsItsCycleOnce) {
  std::set<int> facings;
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    GameHarness game(GameHarness::Options{kCreatureStage, 1, seed});
    auto tree = createActor(kTree, 60, 200, "Trees");
    auto script = game_testing::eventsScriptOf(tree);
    const double width = script->getField("_Width").toFloat(), facing = script->getField("_random1").toFloat();
    const double r2 = script->getField("_random2").toFloat(), r3 = script->getField("_random3").toFloat();
    EXPECT_GE(width, 50);
    EXPECT_LE(width, 100);
    EXPECT_EQ(width, std::floor(width));
    EXPECT_GE(r2, 0.02);
    EXPECT_LT(r2, 0.05);
    EXPECT_GE(r3, 0.5);
    EXPECT_LT(r3, 4);
    facings.insert(static_cast<int>(facing));
    using scripts::kit::numberText;
    for (const std::string& line : {"width = " + numberText(width), "1 = " + numberText(facing),
                                    "2 = " + numberText(r2), "3 = " + numberText(r3)})
      EXPECT_TRUE(game.traces.contains(line)) << line;
    EXPECT_DOUBLE_EQ(tree->realScaleX, (facing == 1 ? -1 : 1) * width / 100);
    EXPECT_DOUBLE_EQ(tree->realScaleY, width / 100);

    // Shown away from "Animation 0", so that its first step shows.
    tree->setAnimation("Animation 1");
    const double shows0 = stepOf(r2 * 1000), shows1 = stepOf(r3 * 1000);
    const double hides = shows1 + stepOf(r2 * 1000) - 10;  // made in the task pass
    const auto shown = animationsOver(game, tree, shows1 - 10);
    EXPECT_EQ(shown, (std::vector<Shown>{{shows0, "Animation 0"}})) << "seed " << seed;
    game.step();
    EXPECT_EQ(tree->getAnimation(), "Animation 1");
    while (game.now() < hides - 10) game.step();
    EXPECT_EQ(tree->alpha(), 1);
    game.step();
    EXPECT_EQ(tree->alpha(), 0);
    EXPECT_TRUE(tree->isAlive());
    while (game.now() < hides + 290 - 10) game.step();
    EXPECT_TRUE(tree->isAlive());
    game.step();
    EXPECT_FALSE(tree->isAlive()) << "recycled 300 ms after it vanished";
  }
  EXPECT_EQ(facings, (std::set<int>{1, 2, 3})) << "the seeds give every facing";
}

TEST(TitleTree, ATreeTakenBackFromThePoolDrawsAgainAndRunsANewCycle) {
  GameHarness game(kCreatureStage);
  auto tree = createActor(kTree, 60, 200, "Trees");
  auto first = game_testing::eventsScriptOf(tree);
  game.wait(5000);
  ASSERT_FALSE(tree->isAlive());
  game.traces.clear();
  auto again = createActor(kTree, 420, 190, "Trees");
  ASSERT_EQ(again, tree);
  auto second = game_testing::eventsScriptOf(again);
  EXPECT_NE(second, first);
  EXPECT_EQ(again->alpha(), 1);
  EXPECT_EQ(game.traces.messages().size(), 4u);
  game.wait(5000);
  EXPECT_FALSE(again->isAlive()) << "the second cycle ends too";
}

}  // namespace

// The loading scenes between a room and its puzzle close-up: scene 48 marks the atlases
// of the scene that Next_Scene names and moves on to scene 49 after 700 ms; scene 49
// enters that scene with a 0.2 s fade-out and a 0.5 s fade-in, and a scene the game
// does not hold leads back to the room the player left.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/models/Scene.h"
#include "support/game/GameHarness.h"
#include "support/game/LoadingRoadSteps.h"
#include "support/game/SceneTime.h"

namespace {

using game_testing::enterWith;
using game_testing::GameHarness;
using game_testing::LoaderCase;
using game_testing::reachThroughLoader;
using game_testing::SceneSwitch;
using game_testing::sinceInit;
using game_testing::stepUntilIn;

struct MarkCase {
  const char* nextScene;
  const char* currentScene;
  std::vector<int32_t> atlases;
  std::vector<int32_t> unloaded;
};

class PuzzleLoadingMarks : public testing::TestWithParam<MarkCase> {};

TEST_P(PuzzleLoadingMarks, SceneFortyEightMarksTheFirstRowOfTheTargetAndQueuesNoActors) {
  const MarkCase& c = GetParam();
  GameHarness game(GameHarness::kQuietScene);
  enterWith(game, 48, c.nextScene, c.currentScene);
  EXPECT_EQ(game.engine().atlasesToLoad->keys(), c.atlases);
  EXPECT_EQ(game.engine().atlasesToUnload->keys(), c.unloaded);
  EXPECT_TRUE(game.engine().actorsToCreateInNextScene->items.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PuzzleLoadingMarks,
    testing::Values(MarkCase{"Scene_Livingroom1", "Scene_Puzzle_Books", {0, 11, 16, 23, 35, 6}, {}},
                    MarkCase{"Scene_Puzzle_Books", "Scene_Livingroom1", {0, 11, 13, 14}, {}},
                    MarkCase{"Scene_Hall02", "Scene_Hall01", {0, 1, 6, 11}, {}},
                    MarkCase{"Scene_Hall01_Intro", "Intro_Scene04", {0, 11, 1}, {4}},
                    // The intro road's own first row is not in this table.
                    MarkCase{"Intro_Hall01_Scene", "Intro_Scene04", {}, {4}},
                    MarkCase{"scene_puzzle_books", "Scene_Livingroom1", {}, {}}));

TEST(PuzzleLoading, FromTheBookShelfBackToTheLivingRoomThroughSceneFortyNine) {
  GameHarness game(GameHarness::kQuietScene);
  enterWith(game, 48, "Scene_Livingroom1", "Scene_Puzzle_Books");
  auto drawn = game.records.textsDrawn();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].text, "Loading...");
  EXPECT_EQ(drawn[0].font, 39);

  const double in49 = stepUntilIn(game, 49);
  ASSERT_GE(game.records.switches.size(), 1u);
  const SceneSwitch& to49 = game.records.switches[0];
  EXPECT_EQ(to49.scene, 49);
  EXPECT_EQ(sinceInit(to49.at), 700);
  EXPECT_EQ(to49.leaveSeconds, 0);
  EXPECT_EQ(to49.enterSeconds, 0) << "a crossfade of 0 s: the change is immediate";

  stepUntilIn(game, 22);
  ASSERT_EQ(game.records.switches.size(), 2u) << "the loader asks once; the fade-out holds the rest";
  const SceneSwitch& toRoom = game.records.switches[1];
  EXPECT_EQ(toRoom.scene, 22);
  EXPECT_EQ(sinceInit(toRoom.at), in49 + 200);
  EXPECT_EQ(toRoom.leaveSeconds, 0.2);
  EXPECT_EQ(toRoom.enterSeconds, 0.5);
}

class PuzzleLoadingTargets : public testing::TestWithParam<LoaderCase> {};

// The second living room and the utility room send the clock puzzle and the basement,
// which this game does not hold: the player goes back to the room they left (or to the
// title when that is no scene either) instead of staying on "Loading...".
TEST_P(PuzzleLoadingTargets, SceneFortyNineEntersTheTargetOrLeadsBack) {
  const LoaderCase& c = GetParam();
  GameHarness game(GameHarness::kQuietScene);
  reachThroughLoader(game, 48, c);
}

INSTANTIATE_TEST_SUITE_P(Names, PuzzleLoadingTargets,
                         testing::Values(LoaderCase{"Scene_Puzzle_Books", "Scene_Livingroom1", 20, false},
                                         LoaderCase{"Scene_Puzzle_Clock", "Scene_Livingroom2", 35, true},
                                         LoaderCase{"Scene_Basement1", "Scene_UtilityRoom", 42, true}));

}  // namespace

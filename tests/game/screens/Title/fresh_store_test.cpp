// A first start on an empty save store, with the sample data's start values: the title
// offers no game to continue, since the start value of Current_Scene names no scene a
// slot could hold.

#include <gtest/gtest.h>

#include "game/screens/Title/SceneEvents_42.h"
#include "support/game/GameHarness.h"
#include "support/game/SaveFixture.h"

namespace {

using game_testing::GameHarness;

TEST(FreshStore, TheTitleOffersNoGameToContinue) {
  game_testing::SaveFixture save;
  GameHarness game(GameHarness::kQuietScene);
  EXPECT_EQ(game.attribute("Current_Scene").toString(), "null");
  game.enter(42);
  game.wait(2000);
  game.click(200, 100);  // past the first second: the whole menu at once
  EXPECT_EQ(game.actorsOfType(scripts::SceneEvents_42::NEW_GAME_BUTTON).size(), 1u)
      << "the menu stands, with its new-game button";
  EXPECT_TRUE(game.actorsOfType(scripts::SceneEvents_42::CONTINUE_BUTTON).empty()) << "no continue button";
}

}  // namespace

// The road from the splash through the content warning to the title as a player takes
// it, with the pointer resting where the title's Quit button will stand: the click or
// key that leaves one screen never reaches the next, and an idle title never ends the
// game.

#include <gtest/gtest.h>

#include <string>

#include "engine/behavior/Script.h"
#include "game/screens/Title/SceneEvents_42.h"
#include "platform/app/Application.h"
#include "support/game/FrontEndChecks.h"
#include "support/game/GameHarness.h"
#include "support/game/SaveFixture.h"

namespace {

using com::quentyl::behavior::Script;
using game_testing::appRunning;
using game_testing::GameHarness;

constexpr int32_t kSplash = 61, kWarning = 114, kTitle = 42;
// The middle of the title's Quit button, once the menu stands.
constexpr double kQuitX = 120, kQuitY = 219;

// Steps until the scene is the current one (at most the seconds given).
void stepUntilScene(GameHarness& game, int32_t scene, double seconds) {
  for (int i = 0; i < seconds * 100 && Script::getCurrentScene() != scene; ++i) game.step();
  ASSERT_EQ(Script::getCurrentScene(), scene);
}

size_t shouts(const GameHarness& game, const std::string& name) {
  size_t n = 0;
  for (const auto& m : game.records.messages) n += m.to.empty() && m.name == name;
  return n;
}

class FrontEndRoad : public ::testing::Test {
 protected:
  // Leaves the splash and the warning with a click each at Quit's place, the press
  // and release of each arriving together or a step apart.
  void toTheTitle(bool together) {
    game.moveMouse(kQuitX, kQuitY);
    game.wait(600);
    click(together);
    stepUntilScene(game, kWarning, 3);
    game.wait(1600);
    click(together);
    stepUntilScene(game, kTitle, 3);
  }
  void click(bool together) {
    game.pressMouse(kQuitX, kQuitY);
    if (!together) game.step();
    game.releaseMouse(kQuitX, kQuitY);
    game.step();
  }

  game_testing::SaveFixture save;
  GameHarness game{kSplash};
};

// Idle on the title after the road, through the house's rise, the menu's arrival under
// the pointer and several runs of the ambience: the game runs on and Quit is never
// pressed.
TEST_F(FrontEndRoad, AnIdleTitleNeverEndsTheGame) {
  for (bool together : {true, false}) {
    SCOPED_TRACE(together ? "press and release together" : "a step apart");
    if (!together) {
      game.enter(kSplash);
      game.records.clear();
    }
    toTheTitle(together);
    EXPECT_EQ(game.field("SceneEvents_42", "_Pressed").toString(), "false") << "the click did not skip the rise";
    game.wait(16000);
    EXPECT_EQ(game.actorsOfType(scripts::SceneEvents_42::QUIT_BUTTON).size(), 1u)
        << "the menu stands, Quit under the pointer";
    EXPECT_EQ(shouts(game, "_customEvent_QuitPressed"), 0u);
    EXPECT_TRUE(appRunning());
  }
}

// ESC on the warning before it takes input (1.5 s) is refused there, and the title
// never sees it as its back key.
TEST_F(FrontEndRoad, AnEarlyEscapeOnTheWarningQuitsNeitherThereNorOnTheTitle) {
  game.enter(kWarning);
  game.wait(500);
  game.pressKey("Escape");
  game.releaseKey("Escape");
  game.step(2);
  EXPECT_TRUE(appRunning());
  game.wait(1100);
  click(true);
  stepUntilScene(game, kTitle, 3);
  game.wait(12000);
  EXPECT_TRUE(appRunning());
}

}  // namespace

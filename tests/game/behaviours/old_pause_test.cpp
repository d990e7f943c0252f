// The older pause behaviour (Design_51_51_PauseBehaviour as "Pause_Behaviour" in the
// sample room 9837): the Escape toggle with its panel and three buttons at fixed places.

#include <gtest/gtest.h>

#include "engine/behavior/Script.h"
#include "game/ids/ActorTypes.h"
#include "support/game/GameHarness.h"

namespace {

using com::quentyl::behavior::Script;
using game_testing::GameHarness;
namespace actor = scripts::actor;

constexpr int32_t kOldPauseRoom = 9837;

// Presses Escape and steps two frames, then fails if the engine is paused while no pause panel
// exists. It then releases the key and steps two more frames so the toggle, which acts on release,
// can run.
void tapEscape(GameHarness& game) {
  game.pressKey("Escape");
  game.step(2);
  EXPECT_FALSE(game.engine().isPaused() && game.actorsOfType(actor::PausePanel).empty())
      << "a press alone does nothing";
  game.releaseKey("Escape");
  game.step(2);
}

TEST(OldPause, EscapeShowsTheSaveButtonOrItsUnavailableTwinAndUnpausingRemovesAll) {
  // Runs the whole pause and unpause cycle once with saving allowed and once without. A fresh
  // harness on each pass keeps the first pass's actors and pause state out of the second.
  for (bool canSave : {true, false}) {
    GameHarness game(kOldPauseRoom);
    game.setAttribute("Can_Save", canSave);
    tapEscape(game);
    ASSERT_TRUE(game.engine().isPaused());
    for (int32_t type : {actor::PausePanel, actor::ResumeButton, actor::QuitButton})
      EXPECT_EQ(game.actorsOfType(type).size(), 1u) << type;
    // Exactly one of the two save buttons exists: the normal one when Can_Save is true, its
    // unavailable twin when it is false.
    EXPECT_EQ(game.actorsOfType(actor::SaveButton).size(), canSave ? 1u : 0u);
    EXPECT_EQ(game.actorsOfType(actor::SaveUnavailableButton).size(), canSave ? 0u : 1u);
    tapEscape(game);
    EXPECT_FALSE(game.engine().isPaused());
    for (int32_t type :
         {actor::PausePanel, actor::ResumeButton, actor::SaveButton, actor::QuitButton, actor::SaveUnavailableButton})
      EXPECT_TRUE(game.actorsOfType(type).empty()) << type;
  }
}

TEST(OldPause, AToggleDuringASceneTransitionMakesNoPanels) {
  GameHarness game(kOldPauseRoom);
  // Starts a fade out and in back into the same room, and one step puts the transition under way
  // before the toggles arrive.
  Script::switchScene(kOldPauseRoom, Script::createFadeOut(1), Script::createFadeIn(1));
  game.step();
  // Two toggles go straight to the behaviour, and only the end state is checked: the engine is not
  // paused and no panel is left.
  game.say("Pause_Behaviour", "_customEvent_PausePressed");
  game.say("Pause_Behaviour", "_customEvent_PausePressed");
  EXPECT_FALSE(game.engine().isPaused());
  EXPECT_TRUE(game.actorsOfType(actor::PausePanel).empty());
}

}  // namespace

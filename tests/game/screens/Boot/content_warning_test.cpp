// The content warning (scene 114): the warning at once, and from 1.5 s a click to the
// title, ESC to quit, and the prompt pulsing between faint and full.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/models/Font.h"
#include "game/kit/Resources.h"
#include "platform/app/Application.h"
#include "support/game/FrontEndChecks.h"
#include "support/game/GameHarness.h"
#include "support/game/SceneTime.h"

namespace {

using com::quentyl::Engine;
using game_testing::appRunning;
using game_testing::GameHarness;
using game_testing::runUntil;

const std::string kPrompt = "Click anywhere to continue or press ESC to quit";

// Returns the prompt's alpha in the last draw pass, or -1 when the prompt was not drawn, so "not
// drawn" stays apart from a drawn prompt at alpha 0.
double promptAlpha(const GameHarness& game) {
  for (auto& t : game.records.textsDrawn())
    if (t.text == kPrompt) return t.alpha;
  return -1;
}

TEST(ContentWarning, ShowsTheWarningAtOnceAndThePromptFromOneAndAHalfSeconds) {
  GameHarness game(114);
  auto drawn = game.records.textsDrawn();
  // Five warning lines plus the prompt as the sixth; that is why only the first five are checked
  // for full alpha at entry.
  ASSERT_EQ(drawn.size(), 6u);
  const double ys[] = {160, 175, 195, 210, 230, 250};
  auto font = scripts::kit::font(39);
  for (size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_EQ(drawn[i].y, ys[i]);
    EXPECT_EQ(drawn[i].layer, "Scene3");
    EXPECT_EQ(drawn[i].font, 39);
    // Each line is centred on x 240 by taking off half its width in scene units; e.g. a text 200
    // wide at Engine::SCALE 2 is 100 units wide and starts at 240 - 50 = 190.
    EXPECT_DOUBLE_EQ(drawn[i].x, 240 - font->font->getTextWidth(drawn[i].text) / Engine::SCALE / 2);
    if (i < 5) {
      EXPECT_EQ(drawn[i].alpha, 1);
    }
  }
  EXPECT_EQ(drawn[3].text, "photosensitve epilepsy.");
  EXPECT_EQ(promptAlpha(game), 0);

  runUntil(game, 1490);
  EXPECT_EQ(promptAlpha(game), 0);
  EXPECT_FALSE(game.field("SceneEvents_114", "_FadingIn").toBool());
  runUntil(game, 1500);
  // The first run at 1.5 s only sets _FadingIn, so the alpha is still 0 on this step and rises
  // from the next run.
  EXPECT_EQ(promptAlpha(game), 0) << "the first run turns the direction";
  EXPECT_TRUE(game.field("SceneEvents_114", "_FadingIn").toBool());
  runUntil(game, 1550);
  // One run after the turn the prompt stands at 0.02; at that rate 50 runs bring it to full.
  EXPECT_DOUBLE_EQ(promptAlpha(game), 0.02);
  // Up to full in 50 runs, then swinging between 0.1 and 1.
  double lowest = 1, highest = 0;
  // Waiting 2.5 s lets the first rise finish, so the loop below sees only the swing between its
  // two bounds.
  game.wait(2500);
  for (int i = 0; i < 1000; ++i) {
    game.step();
    lowest = std::min(lowest, promptAlpha(game));
    highest = std::max(highest, promptAlpha(game));
  }
  EXPECT_DOUBLE_EQ(lowest, 0.1);
  EXPECT_DOUBLE_EQ(highest, 1);
  for (auto& t : game.records.textsDrawn())
    if (t.text != kPrompt) {
      EXPECT_EQ(t.alpha, 1);
    }
}

TEST(ContentWarning, AClickFromOneAndAHalfSecondsGoesToTheTitle) {
  GameHarness game(114);
  game.wait(1400);
  game.click(100, 100);
  // A click at 1.4 s is refused: clicks act only from 1.5 s.
  EXPECT_TRUE(game.records.switches.empty());
  game.wait(200);
  game.click(100, 100);
  ASSERT_EQ(game.records.switches.size(), 1u);
  EXPECT_EQ(game.records.switches[0].scene, 42);
  EXPECT_EQ(game.records.switches[0].leaveSeconds, 0.5);
  EXPECT_EQ(game.records.switches[0].enterSeconds, 0.5);
  // The switch to the title plays no sound.
  EXPECT_TRUE(game.records.sounds.empty());
  // ESC while the switch runs does not quit.
  game.pressKey("Escape");
  // One step lets the scene read the ESC press while the half-second fade-out runs.
  game.step();
  EXPECT_TRUE(appRunning());
  game.releaseKey("Escape");
  game.wait(600);
  EXPECT_EQ(game.sceneName(), "Title_Screen01");
}

TEST(ContentWarning, EscapeQuitsOnlyFromOneAndAHalfSecondsAndOnlyWhenPressed) {
  GameHarness game(114);
  game.wait(1400);
  game.pressKey("Escape");
  game.step();
  // This press falls before 1.5 s, so releasing it later must not quit either.
  game.releaseKey("Escape");
  game.step();
  EXPECT_TRUE(appRunning());
  game.wait(300);
  // A new press at 1.7 s quits on the step that reads it.
  game.pressKey("Escape");
  game.step();
  EXPECT_FALSE(appRunning());
}

}  // namespace

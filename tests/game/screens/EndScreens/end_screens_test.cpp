// The game-over screen (scene 15) and the end of the preview (scene 116): the hint of
// the last death, the music, the text, and how each screen returns to the title.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/models/Actor.h"
#include "engine/models/Font.h"
#include "game/kit/Resources.h"
#include "game/screens/EndScreens/SceneEvents_116.h"
#include "support/game/GameActors.h"
#include "support/game/GameHarness.h"
#include "support/game/SceneTime.h"

namespace {

using com::quentyl::Engine;
using com::quentyl::behavior::Script;
using game_testing::DrawnText;
using game_testing::GameHarness;
using game_testing::lookOf;
using game_testing::runUntil;
using game_testing::sinceInit;

// Actor types of the hint panel and of the cursor actor the game-over screen creates.
constexpr int32_t kPanel = 445, kCursor = 1162;

// A harness on the game-over screen entered with these attributes.
void enterGameOver(GameHarness& game, const rt::Value& hint, const rt::Value& music = rt::Value("GameOver")) {
  // Both attributes are set before entering, because the screen reads them when it starts.
  game.setAttribute("GameOverHint", hint);
  game.setAttribute("BackgroundMusic", music);
  game.enter(15);
}

// The x at which a line in the given font is centred on x 240, the way the screens place their
// lines.
double centred(int32_t font, const std::string& text) {
  return 240 - scripts::kit::font(font)->font->getTextWidth(text) / Engine::SCALE / 2;
}

struct HintCase {
  rt::Value hint;
  std::vector<std::pair<double, std::string>> lines;  // y, text
  // The value of _CanSkip right after entry; only hint 0 is skippable at once.
  bool canSkipAtOnce;
};

class GameOverHints : public testing::TestWithParam<HintCase> {};

TEST_P(GameOverHints, ShowsTheHintOfTheLastDeathOnAnUnfoldingPanel) {
  const HintCase& c = GetParam();
  // Starting on a quiet scene and then entering 15 lets the attributes be set before the screen
  // starts.
  GameHarness game(GameHarness::kQuietScene);
  enterGameOver(game, c.hint);
  EXPECT_EQ(game.field("SceneEvents_15", "_CanSkip").toBool(), c.canSkipAtOnce);
  // 1.5 s covers the panel at 1 s and the lines that follow about 290 ms later.
  game.wait(1500);
  std::vector<std::pair<double, std::string>> lines;
  for (auto& t : game.records.textsDrawn()) {
    lines.emplace_back(t.y, t.text);
    EXPECT_EQ(t.layer, "Text");
    EXPECT_EQ(t.font, 1150);
    EXPECT_DOUBLE_EQ(t.x, centred(1150, t.text));
  }
  EXPECT_EQ(lines, c.lines);
  // The panel appears exactly when the hint has lines.
  EXPECT_EQ(game.actorsOfType(kPanel).size(), c.lines.empty() ? 0u : 1u);
  EXPECT_EQ(game.attribute("GameOverHint").toString(), c.hint.toString()) << "the screen keeps the hint";
}

// Hints 1 and 4 given as doubles show the same lines as integers; the unknown number 5, the string
// "3" and an empty value show nothing and are not skippable at once. Two-line hints sit at y 233
// and 248, a one-line hint at 240.
INSTANTIATE_TEST_SUITE_P(Hints, GameOverHints,
                         testing::Values(HintCase{rt::Value(0), {}, true},
                                         HintCase{rt::Value(1.0),
                                                  {{233, "Check your surroundings, maybe you can pick up"},
                                                   {248, "something that could help you gain some time?"}},
                                                  false},
                                         HintCase{rt::Value(2),
                                                  {{233, "You can use items in your possessions by"},
                                                   {248, "clicking on them and then clicking on other objects..."}},
                                                  false},
                                         HintCase{
                                             rt::Value(3), {{240, "You should run while you have the chance!"}}, false},
                                         HintCase{rt::Value(4.0),
                                                  {{233, "There is no point in running anymore..."},
                                                   {248, "Maybe you could try to block the door in some way?"}},
                                                  false},
                                         HintCase{rt::Value(5), {}, false}, HintCase{rt::Value("3"), {}, false},
                                         HintCase{rt::Value(), {}, false}));

TEST(GameOver, ThePanelUnfoldsAtOneSecondAndTheLinesFollow) {
  GameHarness game(GameHarness::kQuietScene);
  enterGameOver(game, 1);
  runUntil(game, 990);
  EXPECT_TRUE(game.actorsOfType(kPanel).empty());
  runUntil(game, 1000);
  ASSERT_EQ(game.actorsOfType(kPanel).size(), 1u);
  auto panel = game.actorsOfType(kPanel)[0];
  // The panel is placed at (49, 219) and unfolds from scaleY 0.
  EXPECT_EQ(lookOf(panel).x, 49);
  EXPECT_EQ(lookOf(panel).y, 219);
  EXPECT_EQ(lookOf(panel).scaleY, 0) << "a flat line";
  runUntil(game, 1100);
  // About half open 100 ms in; the 0.06 tolerance covers where the step falls.
  EXPECT_NEAR(lookOf(panel).scaleY, 0.5, 0.06);
  runUntil(game, 1200);
  EXPECT_NEAR(lookOf(panel).scaleY, 1, 1e-9);
  // The lines' task is scheduled by the reveal: 300 ms after it, less one step.
  runUntil(game, 1280);
  // At 1280 ms the lines are not drawn yet; they come at 1290 ms, that is 1000 + 300 - 10 with
  // steps of 10 ms.
  EXPECT_TRUE(game.records.textsDrawn().empty());
  runUntil(game, 1290);
  EXPECT_EQ(game.records.textsDrawn().size(), 2u);
}

TEST(GameOver, SetsUpItsCursorBackdropAndFont) {
  GameHarness game(GameHarness::kQuietScene);
  enterGameOver(game, 0);
  auto cursors = game.actorsOfType(kCursor);
  ASSERT_EQ(cursors.size(), 1u);
  EXPECT_NEAR(lookOf(cursors[0]).x, -10, 1e-4) << "the pointer probe is a body, placed in single precision";
  EXPECT_TRUE(cursors[0]->isHUD) << "anchored to the screen";
  // Actor 1 is drawn at alpha 0.2 behind the screen.
  EXPECT_EQ(Script::getActor(1)->alpha(), 0.2);
  EXPECT_EQ(game.field("SceneEvents_15", "_DialogsTextFont").as<com::quentyl::models::Font>()->ID, 1150);
}

TEST(GameOver, AtDrawingScaleFourTheLinesUseFontThirtyNine) {
  // Drawing scale 4 makes the lines use font 39 instead of 1150.
  GameHarness game(GameHarness::Options{GameHarness::kQuietScene, 4});
  enterGameOver(game, 3);
  game.wait(1500);
  auto drawn = game.records.textsDrawn();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].font, 39);
  EXPECT_DOUBLE_EQ(drawn[0].x, centred(39, drawn[0].text));
}

TEST(GameOver, KeepsTheGameOverMusicOrStartsIt) {
  {
    GameHarness game(GameHarness::kQuietScene);
    enterGameOver(game, 0, "GameOver");
    // With the music marker already "GameOver", entering issues no sound operation at all.
    EXPECT_TRUE(game.records.sounds.empty());
  }
  GameHarness game(GameHarness::kQuietScene);
  // Any other marker makes the screen stop sounds, play sound 123 on channel 2 and set the marker
  // to "GameOver".
  enterGameOver(game, 0, "Chase");
  EXPECT_EQ(game.attribute("BackgroundMusic").toString(), "GameOver");
  ASSERT_FALSE(game.records.soundsOn(2).empty());
  auto last = game.records.soundsOn(2).back();
  EXPECT_EQ(last.op, "play");
  EXPECT_EQ(last.sound, 123);
  size_t stops = 0;
  for (auto& op : game.records.sounds) stops += op.op == "stop";
  EXPECT_GE(stops, 1u) << "all sounds stopped before the music starts";
}

// A click at the centre of the 480-wide screen.
void clickAnywhere(GameHarness& game) { game.click(240, 135); }

TEST(GameOver, AClickLeavesOnlyOnceTheHintHasBeenUpForTwoSeconds) {
  GameHarness game(GameHarness::kQuietScene);
  enterGameOver(game, 2);
  // Hint 2: a click at 2.89 s is refused and one at 3.1 s is taken, so the screen becomes
  // skippable 2 s after the panel appears at 1 s.
  runUntil(game, 2890);
  clickAnywhere(game);
  EXPECT_TRUE(game.records.switches.empty());
  runUntil(game, 3100);
  clickAnywhere(game);
  ASSERT_EQ(game.records.switches.size(), 1u);
  EXPECT_EQ(game.records.switches[0].scene, 42);
  EXPECT_EQ(game.records.switches[0].leaveSeconds, 1);
  EXPECT_EQ(game.records.switches[0].enterSeconds, 1);
}

TEST(GameOver, WithoutAHintItLeavesByItselfAfterTwentySixSecondsFadingTheMusic) {
  GameHarness game(GameHarness::kQuietScene);
  // Hint 7 is no known hint: no panel, no lines, and clicks are ignored.
  enterGameOver(game, 7);
  game.wait(10000);
  clickAnywhere(game);
  EXPECT_TRUE(game.records.switches.empty()) << "clicks do nothing without a hint";
  // Without a hint the screen asks for its own switch at exactly 26 s.
  runUntil(game, 26000);
  ASSERT_EQ(game.records.switches.size(), 1u);
  EXPECT_EQ(sinceInit(game.records.switches[0].at), 26000);
  runUntil(game, 26890);
  auto channel2 = game.records.soundsOn(2);
  ASSERT_GE(channel2.size(), 2u);
  EXPECT_EQ(channel2[0].op, "fadeOut");
  // The music on channel 2 fades out over 0.8 at the exit, and a stop follows.
  EXPECT_EQ(channel2[0].amount, 0.8);
  EXPECT_EQ(sinceInit(channel2[0].at), 26000);
  EXPECT_EQ(channel2[1].op, "stop");
  EXPECT_EQ(sinceInit(channel2[1].at), 26890) << "900 ms after the exit, less one step";
  game.wait(1200);
  // After the 1 s leave fade the title scene is current.
  EXPECT_EQ(game.sceneName(), "Title_Screen01");
}

TEST(GameOver, WhilePausedNoLineIsDrawnAndNothingAdvances) {
  GameHarness game(GameHarness::kQuietScene);
  enterGameOver(game, 3);
  game.wait(1500);
  game.pause();
  game.step();
  // While paused the hint lines are not drawn on the step.
  EXPECT_TRUE(game.records.textsDrawn().empty());
  // 30 s of pause passes neither the skip threshold nor a time-out, so no switch and no change of
  // _CanSkip.
  game.wait(30000);
  EXPECT_TRUE(game.records.switches.empty());
  EXPECT_FALSE(game.field("SceneEvents_15", "_CanSkip").toBool());
  game.unpause();
  game.wait(1600);
  // The hint was up 1.5 s before the pause; 1.6 s more crosses the 3 s threshold, so paused time
  // is not counted.
  EXPECT_TRUE(game.field("SceneEvents_15", "_CanSkip").toBool());
}

// ---- End of the preview ----------------------------------------------------------

TEST(PreviewEnd, TheTitleActorFadesInShrinkingAndTheTextFollows) {
  GameHarness game(GameHarness::kQuietScene);
  game.setAttribute("BackgroundMusic", "GameOver");
  game.enter(116);
  // The "GameOver" marker keeps the screen from stopping or starting music.
  EXPECT_TRUE(game.records.sounds.empty()) << "the kid's room's music plays on";
  runUntil(game, 1990);
  // The opening actor appears only at 2 s.
  EXPECT_TRUE(game.actorsOfType(scripts::SceneEvents_116::OPENING_TYPE).empty());
  runUntil(game, 2000);
  ASSERT_EQ(game.actorsOfType(scripts::SceneEvents_116::OPENING_TYPE).size(), 1u);
  auto title = game.actorsOfType(scripts::SceneEvents_116::OPENING_TYPE)[0];
  EXPECT_EQ(lookOf(title).alpha, 0);
  // It starts invisible at scale 1.7 and reaches alpha 1 at scale 1.5 by 3 s.
  EXPECT_EQ(lookOf(title).scaleX, 1.7);
  // The text starts 1000 ms after the opening, which schedules it: one step sooner.
  runUntil(game, 2980);
  // The text is scheduled 1000 ms after the opening less one step, so it starts at 2990 ms, just
  // after this check.
  EXPECT_TRUE(game.records.textsDrawn().empty()) << "no text before 3 s";
  runUntil(game, 3000);
  EXPECT_EQ(lookOf(title).alpha, 1);
  EXPECT_EQ(lookOf(title).scaleX, 1.5);
  EXPECT_EQ(game.actorsOfType(1223).size(), 1u);
  EXPECT_EQ(game.actorsOfType(1225).size(), 1u);
  game.wait(500);
  auto drawn = game.records.textsDrawn();
  ASSERT_EQ(drawn.size(), 10u);
  // All ten lines share one alpha and fade in together: between 0.3 and 0.5 at 3.5 s, full by 4.5
  // s.
  for (auto& t : drawn) EXPECT_DOUBLE_EQ(t.alpha, drawn[0].alpha);
  EXPECT_GT(drawn[0].alpha, 0.3);
  EXPECT_LT(drawn[0].alpha, 0.5);
  EXPECT_EQ(drawn[0].text, "Thank you for playing the Pale Lantern preview!");
  EXPECT_EQ(drawn[0].y, 55);
  // The last line drawn is the prompt, in its own font, centred like the others.
  const DrawnText& prompt = drawn.back();
  EXPECT_EQ(prompt.text, "press any key to continue");
  EXPECT_EQ(prompt.font, 1203);
  EXPECT_EQ(prompt.y, 205);
  EXPECT_DOUBLE_EQ(prompt.x, centred(1203, prompt.text));
  game.wait(1000);
  EXPECT_EQ(game.records.textsDrawn()[0].alpha, 1);
}

TEST(PreviewEnd, OnlyAKeyFromEightSecondsOnReturnsToTheTitle) {
  // Entered directly, so the timeline starts at the harness's start.
  GameHarness game(116);
  runUntil(game, 7900);
  // A key pressed and released at 7.9 s is too early.
  game.pressKey("Z");
  game.step();
  game.releaseKey("Z");
  game.step();
  EXPECT_TRUE(game.records.switches.empty());
  runUntil(game, 8100);
  // Clicks are never taken, even after 8 s.
  game.click(240, 135);
  EXPECT_TRUE(game.records.switches.empty()) << "clicks never leave";
  // A minute without a key brings no switch: the screen never leaves by itself.
  game.wait(60000);
  EXPECT_TRUE(game.records.switches.empty()) << "no time-out";
  game.pressKey("Z");
  // A key press after 8 s is taken on the next step: a switch to the title with a 1 s leave fade.
  game.step();
  ASSERT_EQ(game.records.switches.size(), 1u);
  EXPECT_EQ(game.records.switches[0].scene, 42);
  EXPECT_EQ(game.records.switches[0].leaveSeconds, 1);
}

}  // namespace

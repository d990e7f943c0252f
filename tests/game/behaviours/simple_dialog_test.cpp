// The simple dialog behaviour (Design_356_356) attached as "Dialog_Behaviour" in the
// sample room 9832: the panel and its lines in font 39, cutscene messages that only
// replay the sound on an open panel, and the system message box.

#include <gtest/gtest.h>

#include "support/game/GameActors.h"
#include "support/game/GameHarness.h"

namespace {

using game_testing::GameHarness;
using game_testing::lookOf;

// The panel actor type; its presence is read as the panel being open.
constexpr int32_t kPanel = 445;
const std::string kDialog = "Dialog_Behaviour";

TEST(SimpleDialog, ALineShowsAloneAtTwoHundredAndTenWithItsOwnSoundAndGoes) {
  GameHarness game(9832);
  game.setAttribute("Dialog", "A single line.");
  game.setAttribute("Dialog2", "none");
  game.say(kDialog, "_customEvent_DialogTrigger");
  auto panel = game.actorsOfType(kPanel).at(0);
  // The panel is created at x 49 and is still there after the line appears.
  EXPECT_EQ(lookOf(panel).x, 49) << "created at 49 and left there";
  game.wait(200);
  // The line's sound plays once on channel 10.
  ASSERT_EQ(game.records.soundsOn(10).size(), 1u);
  EXPECT_EQ(game.records.soundsOn(10)[0].sound, 265);
  auto texts = game.records.textsDrawn();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "A single line.");
  EXPECT_EQ(texts[0].y, 210);
  EXPECT_EQ(texts[0].font, 39);
  EXPECT_EQ(texts[0].layer, "") << "drawn where the drawing interface points";
  // By 5400 ms the panel is gone.
  game.wait(5200);
  EXPECT_TRUE(game.actorsOfType(kPanel).empty());
}

TEST(SimpleDialog, RefusalLinesAreNotItsBusiness) {
  GameHarness game(9832);
  game.setAttribute("Dialog", "unchanged");
  // The refusal event touches neither Dialog nor the screen: no panel and no sound.
  game.say(kDialog, "_customEvent_RandomDialog");
  game.wait(300);
  EXPECT_EQ(game.attribute("Dialog").toString(), "unchanged");
  EXPECT_TRUE(game.actorsOfType(kPanel).empty());
  EXPECT_TRUE(game.records.sounds.empty());
}

TEST(SimpleDialog, ACutsceneMessageWhileALineShowsOnlyReplaysTheSound) {
  GameHarness game(9832);
  game.setAttribute("Dialog", "Timed.");
  game.say(kDialog, "_customEvent_DialogTrigger");
  game.wait(1000);
  // Arriving while the panel is open, the cutscene message does not set _ShowCutsceneDialog and
  // only plays the sound on channel 10 again.
  game.say(kDialog, "_customEvent_CutsceneDialog");
  EXPECT_FALSE(game.field(kDialog, "_ShowCutsceneDialog").toBool());
  EXPECT_EQ(game.records.soundsOn(10).size(), 2u);
  game.wait(4500);
  EXPECT_TRUE(game.actorsOfType(kPanel).empty()) << "the line still runs out";
}

TEST(SimpleDialog, AStopWithoutAPanelOnlyClearsCutsceneModeForAMoment) {
  GameHarness game(9832);
  game.wait(500);
  game.say(kDialog, "_customEvent_StopCutsceneDialog");
  // With no panel open, _Transitioning is set at once and cleared within 100 ms.
  EXPECT_TRUE(game.field(kDialog, "_Transitioning").toBool());
  game.wait(100);
  EXPECT_FALSE(game.field(kDialog, "_Transitioning").toBool());
}

TEST(SimpleDialog, TheSystemBoxStaysWithItsTextUntilTheTextIsNone) {
  GameHarness game(9832);
  game.say(kDialog, "_customEvent_SystemDialogTrigger");
  // The text is set after the trigger, and the pause shows that the box keeps drawing while
  // paused.
  game.setAttribute("SystemDialog", "ERROR: Could not save the game");
  game.pause();
  game.wait(3000);
  auto boxes = game.records.boxesDrawn();
  // Two boxes with the same frame are drawn, and the first is filled.
  ASSERT_EQ(boxes.size(), 2u);
  for (auto& b : boxes) {
    EXPECT_EQ(b.x, 140);
    EXPECT_EQ(b.y, 140);
    EXPECT_EQ(b.width, 150);
    EXPECT_EQ(b.height, 40);
    EXPECT_EQ(b.corner, 15);
    EXPECT_EQ(b.alpha, 0.5);
    EXPECT_EQ(b.strokeColor, 0x660000);
    EXPECT_EQ(b.strokeSize, 2);
  }
  EXPECT_TRUE(boxes[0].filled);
  auto texts = game.records.textsDrawn();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "ERROR: Could not save the game");
  EXPECT_EQ(texts[0].x, 150);
  EXPECT_EQ(texts[0].y, 150);
  EXPECT_EQ(texts[0].alpha, 1);

  // A null text still leaves the box up and draws the text "null".
  game.setAttribute("SystemDialog", rt::Value());
  game.step();
  ASSERT_EQ(game.records.textsDrawn().size(), 1u);
  EXPECT_EQ(game.records.textsDrawn()[0].text, "null");
  // Only the text "none" removes both the box and the text.
  game.setAttribute("SystemDialog", "none");
  game.step();
  EXPECT_TRUE(game.records.boxesDrawn().empty());
  EXPECT_TRUE(game.records.textsDrawn().empty());
}

}  // namespace

// The dialog behaviour of the rooms (Design_52_52_DialogBehaviour, "Dialog_Behaviour"
// in the sample room 9830): lines on the panel with their countdown, cutscene lines
// with the arrow, refusal lines, the hotspot label and the system message box.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameConfig.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/models/Font.h"
#include "game/kit/Resources.h"
#include "support/game/GameActors.h"
#include "support/game/GameHarness.h"

namespace {

using game_testing::DrawnText;
using game_testing::GameHarness;
using game_testing::lookOf;

// These are the actor types of the text panel and of the cutscene arrow.
constexpr int32_t kPanel = 445, kArrow = 964;
const std::string kDialog = "Dialog_Behaviour";

double widthIn(int32_t fontId, const std::string& text) {
  // The font reports widths in drawing units; dividing by Engine::SCALE gives scene units, the
  // ones text positions are checked in.
  return scripts::kit::font(fontId)->font->getTextWidth(text) / com::quentyl::Engine::SCALE;
}

std::vector<std::string> linesShown(const GameHarness& game) {
  std::vector<std::string> out;
  // Only font 1150 is kept, so the hotspot label (font 242) and other text never count as dialog
  // lines.
  for (auto& t : game.records.textsDrawn())
    if (t.font == 1150) out.push_back(t.text);
  return out;
}

// A second line of "none" makes the panel show a single line, drawn at y 202.
void showLine(GameHarness& game, const std::string& first, const std::string& second = "none") {
  game.setAttribute("Dialog", first);
  game.setAttribute("Dialog2", second);
  game.say(kDialog, "_customEvent_DialogTrigger");
}

double timer(const GameHarness& game) { return game.field(kDialog, "_DialogTimer").toFloat(); }

// The countdown task of the room runs at 90, 190, 290 ... ms after the room loaded.
TEST(DialogBehaviour, ALineShowsFromTheDelayedStartFoldsAfterItsCountdownAndGoes) {
  GameHarness game(9830);
  // Triggered at 1000 ms, the text first draws at 1200 ms, after the delayed start. It folds on
  // the countdown run at 6090 ms, and the panel is gone 200 ms later.
  game.wait(1000);
  showLine(game, "The door is locked.");
  ASSERT_EQ(game.actorsOfType(kPanel).size(), 1u);
  auto panel = game.actorsOfType(kPanel)[0];
  // The panel actor exists at once after the trigger but has no height until it unfolds.
  EXPECT_EQ(lookOf(panel).scaleY, 0) << "the panel starts flat";

  double firstShown = -1, lastShown = -1, folded = -1, removed = -1;
  for (int i = 0; i < 600 && removed < 0; ++i) {
    game.step();
    if (!linesShown(game).empty()) {
      if (firstShown < 0) firstShown = game.now();
      lastShown = game.now();
    }
    if (folded < 0 && game.field(kDialog, "_Transitioning").toBool()) folded = game.now();
    if (game.actorsOfType(kPanel).empty()) removed = game.now();
  }
  EXPECT_EQ(firstShown, 1200);
  EXPECT_EQ(lastShown, 6080) << "48 subtractions from 5 leave a little above 0.2";
  EXPECT_EQ(folded, 6090);
  EXPECT_EQ(removed, 6290);
  EXPECT_LT(timer(game), 0);
  EXPECT_GT(timer(game), -0.2);

  // The only sound on channel 10 plays with the delayed start at 1200 ms, not at the trigger.
  auto sounds = game.records.soundsOn(10);
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].op, "play");
  EXPECT_EQ(sounds[0].sound, 1232);
  EXPECT_EQ(sounds[0].at, 1200);
}

TEST(DialogBehaviour, ThePanelUnfoldsInAFifthOfASecondAtItsPlace) {
  GameHarness game(9830);
  showLine(game, "Hello");
  auto panel = game.actorsOfType(kPanel).at(0);
  game.wait(100);
  // After 100 of the 200 ms opening, the panel is about half unfolded; 0.06 allows for step
  // timing.
  EXPECT_NEAR(lookOf(panel).scaleY, 0.5, 0.06);
  game.wait(110);
  EXPECT_EQ(lookOf(panel).scaleY, 1);
  // 49 is the panel's x at drawing scale 1; the scale test below gives the other values.
  EXPECT_EQ(lookOf(panel).x, 49);
  EXPECT_EQ(lookOf(panel).y, 181);
  EXPECT_EQ(panel->getLayerName().toString(), "InvItems");
}

TEST(DialogBehaviour, WhichLinesAreDrawnAndWhere) {
  struct Case {
    rt::Value dialog, dialog2;
    std::vector<std::pair<std::string, double>> drawn;  // text and y
  };
  // One line draws at y 202, two at 195 and 210. "none" alone draws nothing, but "none" first with
  // a real second line is drawn as text. An unset second line draws "null", and the number 3 draws
  // "3".
  const Case cases[] = {
      {"Just one line.", "none", {{"Just one line.", 202}}},
      {"First.", "Second.", {{"First.", 195}, {"Second.", 210}}},
      {"none", "none", {}},
      {"none", "Only the second.", {{"none", 195}, {"Only the second.", 210}}},
      {"Unset second.", rt::Value(), {{"Unset second.", 195}, {"null", 210}}},
      {3, "none", {{"3", 202}}},
  };
  GameHarness game(9830);
  showLine(game, "opening");
  // The panel is opened first; the cases then only change the attributes, without a new trigger.
  game.wait(300);
  for (const auto& c : cases) {
    game.setAttribute("Dialog", c.dialog);
    game.setAttribute("Dialog2", c.dialog2);
    game.step();
    std::vector<DrawnText> drawn;
    for (auto& t : game.records.textsDrawn())
      if (t.font == 1150) drawn.push_back(t);
    ASSERT_EQ(drawn.size(), c.drawn.size()) << c.dialog.toString() << " / " << c.dialog2.toString();
    for (size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_EQ(drawn[i].text, c.drawn[i].first);
      EXPECT_EQ(drawn[i].y, c.drawn[i].second);
      // Centred on the stage (240), in scene units of the font's width.
      EXPECT_DOUBLE_EQ(drawn[i].x, 240 - widthIn(1150, drawn[i].text) / 2);
      EXPECT_EQ(drawn[i].layer, "PauseLayer");
    }
  }
  // Changing the attributes six times over about 300 ms leaves the countdown above 4.
  EXPECT_DOUBLE_EQ(game.field(kDialog, "_DialogTimer").toFloat() > 4, true) << "new text does not restart the line";
}

TEST(DialogBehaviour, ASecondTriggerWhileShowingRestartsTheCountdownAndReplaysTheSound) {
  GameHarness game(9830);
  showLine(game, "One.");
  game.wait(1500);
  // After 1500 ms the timer has fallen below 4. The second trigger sets it back to 5 at once,
  // keeps the same single panel and plays the sound again.
  const double before = timer(game);
  showLine(game, "Two.");
  EXPECT_EQ(timer(game), 5);
  EXPECT_LT(before, 4);
  EXPECT_EQ(game.actorsOfType(kPanel).size(), 1u);
  EXPECT_EQ(game.records.soundsOn(10).size(), 2u);
  game.step();
  EXPECT_EQ(linesShown(game), std::vector<std::string>{"Two."});
}

TEST(DialogBehaviour, ASecondTriggerWhileOpeningPlaysTheSoundTwice) {
  GameHarness game(9830);
  showLine(game, "One.");
  game.wait(100);
  showLine(game, "Two.");
  // The second trigger at 100 ms sets the timer to 5. The first trigger's delayed start, 200 ms
  // after it, sets it to 5 again, and the two sounds land at 100 and 200 ms.
  EXPECT_EQ(timer(game), 5);
  game.wait(100);
  EXPECT_EQ(timer(game), 5) << "the delayed start sets it again";
  auto sounds = game.records.soundsOn(10);
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_EQ(sounds[0].at, 100);
  EXPECT_EQ(sounds[1].at, 200);
}

TEST(DialogBehaviour, ATriggerWhileFoldingUnfoldsThePanelWhichThenGoesWithoutFolding) {
  GameHarness game(9830);
  showLine(game, "One.");
  while (!game.field(kDialog, "_Transitioning").toBool()) game.step();
  auto panel = game.actorsOfType(kPanel).at(0);
  game.wait(50);
  EXPECT_LT(lookOf(panel).scaleY, 1);
  // A trigger 50 ms into the fold unfolds the panel back to full height within 200 ms and shows
  // the new line.
  showLine(game, "Two.");
  game.wait(200);
  EXPECT_EQ(lookOf(panel).scaleY, 1);
  EXPECT_EQ(linesShown(game), std::vector<std::string>{"Two."});
  // The renewed line runs out: the panel goes at once, still unfolded.
  while (!game.actorsOfType(kPanel).empty()) {
    EXPECT_EQ(lookOf(panel).scaleY, 1);
    game.step();
  }
  // The panel that goes is the same actor object and is marked recycled.
  EXPECT_TRUE(panel->recycled);
}

TEST(DialogBehaviour, WhilePausedTheTextHidesAndTheCountdownWaits) {
  GameHarness game(9830);
  // A label is set so the pause check can see that it still draws.
  game.setAttribute("Examine_Text", "Door");
  showLine(game, "Paused line.");
  game.wait(1000);
  game.pause();
  // Over 2000 ms of pause the timer doesn't move and the line isn't drawn, while the panel stays.
  // On the first step after unpausing, the line draws again.
  const double left = timer(game);
  game.wait(2000);
  EXPECT_EQ(timer(game), left);
  EXPECT_TRUE(linesShown(game).empty());
  EXPECT_EQ(game.actorsOfType(kPanel).size(), 1u);
  bool label = false;
  for (auto& t : game.records.textsDrawn()) label |= t.text == "Door";
  EXPECT_TRUE(label) << "the hotspot label shows while paused";
  game.unpause();
  game.step();
  EXPECT_EQ(linesShown(game), std::vector<std::string>{"Paused line."});
}

TEST(DialogBehaviour, RefusalLinesAreTheFiveStockLinesShownAlone) {
  const std::vector<std::string> refusals = {"I can't use these two items together.", "It's not going to work.",
                                             "There is no point in doing that.", "I can't do anything with these.",
                                             "I don't see a way of using them together."};
  GameHarness game(9830);
  std::vector<bool> seen(5, false);
  // Each of the 40 triggers picks a number from 1 to 5 and shows that stock line. Dialog2 is
  // overwritten with "none", and exactly two trace messages are left. The test expects all five
  // numbers among the 40.
  for (int i = 0; i < 40; ++i) {
    // Clearing the traces first leaves only this trigger's two messages to compare.
    game.traces.clear();
    game.setAttribute("Dialog2", "Left over.");
    game.say(kDialog, "_customEvent_RandomDialog");
    const int n = game.field(kDialog, "_RandDialogNumber").toInt();
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 5);
    seen[n - 1] = true;
    EXPECT_EQ(game.attribute("Dialog").toString(), refusals[n - 1]);
    EXPECT_EQ(game.attribute("Dialog2").toString(), "none");
    EXPECT_EQ(game.traces.messages(),
              (std::vector<std::string>{"starting random dialog", "Random Dialog = " + std::to_string(n)}));
    game.step();
  }
  EXPECT_EQ(seen, std::vector<bool>(5, true));
  // After the last refusal, only one text is drawn, at y 202, the single-line place.
  game.wait(300);
  ASSERT_EQ(game.records.textsDrawn().size(), 1u);
  EXPECT_EQ(game.records.textsDrawn()[0].y, 202);
}

TEST(DialogBehaviour, ACutsceneLineStaysWithItsArrowUntilTheSceneStopsIt) {
  GameHarness game(9830);
  game.wait(500);
  game.setAttribute("Dialog", "Something moved upstairs.");
  game.setAttribute("Dialog2", "none");
  game.say(kDialog, "_customEvent_CutsceneDialog");
  // The arrow appears at the message, at (412, 222) with scaleY 0.75. The line has no countdown
  // and is still shown 10 s later.
  auto arrows = game.actorsOfType(kArrow);
  ASSERT_EQ(arrows.size(), 1u) << "the arrow shows at once";
  EXPECT_EQ(lookOf(arrows[0]).x, 412);
  EXPECT_EQ(lookOf(arrows[0]).y, 222);
  EXPECT_EQ(lookOf(arrows[0]).scaleY, 0.75);
  game.wait(200);
  EXPECT_TRUE(game.field(kDialog, "_ShowCutsceneDialog").toBool());
  EXPECT_EQ(game.records.soundsOn(10).size(), 1u);
  game.wait(10000);
  EXPECT_EQ(linesShown(game), std::vector<std::string>{"Something moved upstairs."});
  EXPECT_EQ(game.actorsOfType(kPanel).size(), 1u);

  game.say(kDialog, "_customEvent_StopCutsceneDialog");
  // Stopping sets both lines to "none" and removes the arrow at once. _DialogArrowExists stays
  // true until the panel goes within the next 100 ms.
  EXPECT_EQ(game.attribute("Dialog").toString(), "none");
  EXPECT_EQ(game.attribute("Dialog2").toString(), "none");
  EXPECT_TRUE(game.actorsOfType(kArrow).empty());
  EXPECT_TRUE(game.field(kDialog, "_DialogArrowExists").toBool()) << "cleared with the panel";
  game.wait(100);
  EXPECT_TRUE(game.actorsOfType(kPanel).empty());
  EXPECT_FALSE(game.field(kDialog, "_DialogArrowExists").toBool());
  EXPECT_FALSE(game.field(kDialog, "_Transitioning").toBool());
}

TEST(DialogBehaviour, ACutscenePanelOpenedBeforeTheFirstCountdownRunStays) {
  GameHarness game(9830);
  game.setAttribute("Dialog", "Where am I?");
  // A cutscene panel opened at 0 ms, before the first countdown run at 90 ms, is still open and
  // showing its line after 3000 ms.
  game.say(kDialog, "_customEvent_CutsceneDialog");
  game.wait(3000);
  ASSERT_EQ(game.actorsOfType(kPanel).size(), 1u);
  EXPECT_EQ(lookOf(game.actorsOfType(kPanel)[0]).scaleY, 1);
  EXPECT_EQ(linesShown(game), std::vector<std::string>{"Where am I?"});
}

TEST(DialogBehaviour, ACutsceneMessageAfterAStopShowsItsLineWithoutANewArrow) {
  GameHarness game(9830);
  game.say(kDialog, "_customEvent_CutsceneDialog");
  game.wait(500);
  game.say(kDialog, "_customEvent_StopCutsceneDialog");
  game.setAttribute("Dialog", "Again.");
  game.say(kDialog, "_customEvent_CutsceneDialog");
  // After a stop, a new cutscene message draws no arrow, but its line is shown on the next step.
  EXPECT_TRUE(game.actorsOfType(kArrow).empty());
  game.step();
  EXPECT_EQ(linesShown(game), std::vector<std::string>{"Again."});
}

TEST(DialogBehaviour, TheHotspotLabelIsAStripAtTheTopCentre) {
  GameHarness game(9830);
  game.setAttribute("Examine_Text", "Fireplace");
  game.step();
  auto boxes = game.records.boxesDrawn();
  ASSERT_EQ(boxes.size(), 2u);
  // The filled strip is the label's text width plus 10, centred on 240, from y -2 with height 18
  // at alpha 0.5. A one-pixel outline box in 0x990000 follows, and the text is drawn at y 2.
  const double w = widthIn(242, "Fireplace") + 10;
  EXPECT_TRUE(boxes[0].filled);
  EXPECT_DOUBLE_EQ(boxes[0].x, 240 - w / 2);
  EXPECT_EQ(boxes[0].y, -2);
  EXPECT_DOUBLE_EQ(boxes[0].width, w);
  EXPECT_EQ(boxes[0].height, 18);
  EXPECT_EQ(boxes[0].alpha, 0.5);
  EXPECT_EQ(boxes[0].strokeSize, 0);
  EXPECT_FALSE(boxes[1].filled);
  EXPECT_EQ(boxes[1].strokeColor, 0x990000);
  EXPECT_EQ(boxes[1].strokeSize, 1);
  EXPECT_EQ(boxes[1].alpha, 1);
  auto texts = game.records.textsDrawn();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "Fireplace");
  EXPECT_EQ(texts[0].font, 242);
  EXPECT_EQ(texts[0].y, 2);
  EXPECT_EQ(texts[0].layer, "PauseLayer");

  // The string "null" draws no boxes. An unset value, however, still draws text, which reads
  // "null".
  game.setAttribute("Examine_Text", "null");
  game.step();
  EXPECT_TRUE(game.records.boxesDrawn().empty());
  game.setAttribute("Examine_Text", rt::Value());
  game.step();
  ASSERT_EQ(game.records.textsDrawn().size(), 1u);
  EXPECT_EQ(game.records.textsDrawn()[0].text, "null") << "an unset label reads null";
}

TEST(DialogBehaviour, AFailedSaveShowsTheSystemMessageUntilItIsCleared) {
  GameHarness game(9830);
  // The trigger comes before the message is set. After 3000 ms the message is drawn at (150, 150)
  // in font 39 and _DialogTimer2 reads 2; setting it to "none" stops the drawing on the next step.
  game.say(kDialog, "_customEvent_SystemDialogTrigger");
  game.setAttribute("SystemDialog", "ERROR: Could not save the game");
  game.wait(3000);
  bool shown = false;
  for (auto& t : game.records.textsDrawn())
    if (t.text == "ERROR: Could not save the game") {
      shown = true;
      EXPECT_EQ(t.x, 150);
      EXPECT_EQ(t.y, 150);
      EXPECT_EQ(t.font, 39);
    }
  EXPECT_TRUE(shown);
  EXPECT_EQ(game.field(kDialog, "_DialogTimer2").toFloat(), 2);
  game.setAttribute("SystemDialog", "none");
  game.step();
  for (auto& t : game.records.textsDrawn()) EXPECT_NE(t.text, "ERROR: Could not save the game");
}

TEST(DialogBehaviour, TheSystemMessageBoxWaitsForItsTrigger) {
  GameHarness game(9830);
  game.setAttribute("SystemDialog", "A stale message");
  // Without the system trigger, the set message is never drawn; after the cutscene start and stop,
  // _DialogTimer2 reads 0.4.
  game.say(kDialog, "_customEvent_CutsceneDialog");
  game.wait(300);
  game.say(kDialog, "_customEvent_StopCutsceneDialog");
  game.step();
  EXPECT_EQ(game.field(kDialog, "_DialogTimer2").toFloat(), 0.4);
  for (auto& t : game.records.textsDrawn()) EXPECT_NE(t.text, "A stale message");
}

TEST(DialogBehaviour, ADisabledBehaviourTakesNoMessagesAndStopsCountingDown) {
  GameHarness game(9830);
  showLine(game, "Counting.");
  game.wait(500);
  // Once disabled, the timer stays where it was, the second trigger plays no sound, and nothing is
  // drawn.
  game.disable(kDialog);
  const double left = timer(game);
  showLine(game, "Ignored.");
  game.wait(1000);
  EXPECT_EQ(timer(game), left);
  EXPECT_EQ(game.records.soundsOn(10).size(), 1u);
  EXPECT_TRUE(game.records.textsDrawn().empty());
}

TEST(DialogBehaviour, ThePanelsPlaceAndTheFontFollowTheDrawingScale) {
  // Each pair maps a drawing scale to the panel's x, e.g. 2 gives 49.5 and both 3 and 4 give
  // 49.25. The field and the panel actor must agree, and the font field keeps ID 1150 at every
  // scale.
  const std::pair<double, double> table[] = {{1, 49}, {1.5, 49}, {2, 49.5}, {3, 49.25}, {4, 49.25}};
  for (auto [scale, x] : table) {
    GameHarness game(GameHarness::Options{9830, scale});
    EXPECT_EQ(game.field(kDialog, "_DialogBoxX").toFloat(), x) << scale;
    showLine(game, "Scaled.");
    EXPECT_EQ(lookOf(game.actorsOfType(kPanel).at(0)).x, x) << scale;
    auto font = game.field(kDialog, "_DialogsTextFont").as<com::quentyl::models::Font>();
    ASSERT_TRUE(font);
    EXPECT_EQ(font->ID, 1150);
  }
}

}  // namespace

// The dialog timer behaviour (Design_62_62) attached as "Dialog_Behaviour" in the
// sample room 9833: whole-second countdowns in game attributes, lines that turn to
// "0" when theirs runs out, its boxes and its read-out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game/GameHarness.h"

namespace {

using game_testing::GameHarness;

std::string readOut(const GameHarness& game, double y) {
  // A read-out is text at x 20, found by its y: 130 shows DTimer, 160 Pause and 175 whether a line
  // is due. An empty string means nothing was drawn there.
  for (auto& t : game.records.textsDrawn())
    if (t.x == 20 && t.y == y) return t.text;
  return "";
}

// The one-second task runs at 990, 1990 ... ms after the room loaded.
TEST(DialogTimer, TheCountdownFallsBySecondsAndThenTheLinesReadZero) {
  GameHarness game(9833);
  // The trigger at 500 ms makes DialogT1 an int. Each pass steps once, reads y 130 and waits 990
  // ms, giving "DTimer = 5" down to "DTimer = 0". Both lines then read "0".
  game.wait(500);
  game.setAttribute("Dialog", "Hello.");
  game.setAttribute("Dialog2", "There.");
  game.say("Dialog_Behaviour", "_customEvent_DialogTrigger");
  EXPECT_TRUE(game.attribute("DialogT1").isInt());
  std::vector<std::string> shown;
  for (int s = 0; s < 6; ++s) {
    game.step();
    shown.push_back(readOut(game, 130));
    game.wait(990);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"DTimer = 5", "DTimer = 4", "DTimer = 3", "DTimer = 2", "DTimer = 1",
                                             "DTimer = 0"}));
  EXPECT_EQ(game.attribute("Dialog").toString(), "0");
  EXPECT_EQ(game.attribute("Dialog2").toString(), "0");

  // With the countdown out, a line a room writes becomes "0" again within a second.
  game.setAttribute("Dialog", "Written by a room.");
  game.wait(1000);
  EXPECT_EQ(game.attribute("Dialog").toString(), "0") << "replaced within a second while the countdown is out";
}

TEST(DialogTimer, TheBoxesFollowTheCountersAndTheLines) {
  struct Case {
    rt::Value t1, t2, dialog, dialog2;
    double boxY;
    std::vector<std::string> texts;
  };
  // With DialogT2 at 2, the box is at y 287 and both lines draw. With DialogT2 0 or unset it is at
  // 317: Dialog "One." with Dialog2 0 draws "One.", and the other cases draw "Dialog". Every step
  // draws two boxes, the first 610 wide at alpha 0.7.
  const Case cases[] = {
      {3, 0, "One.", 0, 317, {"One."}},      {3, 0, 0, 0, 317, {"Dialog"}},
      {0, 2, "A.", "B.", 287, {"A.", "B."}}, {3, 2, "A.", "B.", 287, {"A.", "B."}},
      {3, 0, "A.", "B.", 317, {"Dialog"}},   {rt::Value(), rt::Value(), "A.", "B.", 317, {"Dialog"}},
  };
  GameHarness game(9833);
  for (const auto& c : cases) {
    game.setAttribute("DialogT1", c.t1);
    game.setAttribute("DialogT2", c.t2);
    game.setAttribute("Dialog", c.dialog);
    game.setAttribute("Dialog2", c.dialog2);
    game.step();
    auto boxes = game.records.boxesDrawn();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].y, c.boxY) << c.t1.toString() << c.t2.toString() << c.dialog.toString() << c.dialog2.toString();
    EXPECT_EQ(boxes[0].width, 610);
    EXPECT_EQ(boxes[0].alpha, 0.7);
    std::vector<std::string> lines;
    for (auto& t : game.records.textsDrawn())
      if (t.font == 39) lines.push_back(t.text);
    EXPECT_EQ(lines, c.texts);
  }
  // The last case leaves DialogT1 unset, so the read-out shows "null".
  EXPECT_EQ(readOut(game, 130), "DTimer = null");
  EXPECT_EQ(readOut(game, 160), "Pause = false");
}

TEST(DialogTimer, TheLastReadOutTellsWhetherALineIsDue) {
  GameHarness game(9833);
  // A fractional counter is read out as it is. y 175 reads "true" while Dialog holds a line and
  // "false" once it is "0", with Dialog2 at "0" both times.
  game.setAttribute("DialogT1", 2.5);
  game.setAttribute("Dialog2", "0");
  game.setAttribute("Dialog", "Something.");
  game.step();
  EXPECT_EQ(readOut(game, 175), "true");
  EXPECT_EQ(readOut(game, 130), "DTimer = 2.5");
  game.setAttribute("Dialog", "0");
  game.step();
  EXPECT_EQ(readOut(game, 175), "false");
}

TEST(DialogTimer, TheSystemLineRunsOutOnItsOwnCounter) {
  GameHarness game(9833);
  // DialogT2 falls from 2 to 1 within the first second, while SystemDialog keeps its text. After
  // the next second, SystemDialog reads "0".
  game.setAttribute("DialogT2", 2);
  game.setAttribute("SystemDialog", "Saved?");
  game.wait(1000);
  EXPECT_EQ(game.attribute("DialogT2").toInt(), 1);
  EXPECT_EQ(game.attribute("SystemDialog").toString(), "Saved?");
  game.wait(1000);
  EXPECT_EQ(game.attribute("SystemDialog").toString(), "0");
}

}  // namespace

// The examine view (Design_243_243_InventoryObjectBigB on actor type 415, made by the
// HUD builder of the sample room 9834): the picture of the selected item, and its
// examine text in the dialog box when the player clicks it.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "game/behaviours/Design_243_243_InventoryObjectBigB.h"
#include "support/game/GameActors.h"
#include "support/game/GameHarness.h"

namespace examine_view_test {

using game_testing::GameHarness;
using game_testing::lookOf;
using scripts::Design_243_243_InventoryObjectBigB;

constexpr int32_t kRoom = 9834, kView = 415;
const std::string kInventory = "Inventory_Behaviour";

// Setting Selected_Item does not change the view by itself. The view looks again only when the
// inventory behaviour gets EvalSelectedItems, so the attribute must be set before the message is
// sent.
void select(GameHarness& game, const rt::Value& item) {
  game.setAttribute("Selected_Item", item);
  game.say(kInventory, "_customEvent_EvalSelectedItems");
}

// Clicks the middle of the view (at (5, 225), 40 by 40) and tells what was shown.
struct Shown {
  bool dialog = false;
  std::string line, line2;
  int examinedShouts = 0;
};
// Clearing the records first makes the counts cover this click alone. Presetting Dialog and
// Dialog2 to "untouched" separates a click that wrote no text from one that did. The mouse is
// moved and one step run before the click, so the pointer already rests on the view. (25, 245) is
// the view's corner (5, 225) plus half its 40 by 40 size.
Shown clickView(GameHarness& game) {
  game.records.clear();
  game.setAttribute("Dialog", "untouched");
  game.setAttribute("Dialog2", "untouched");
  game.moveMouse(25, 245);
  game.step();
  game.click(25, 245);
  Shown s;
  for (auto& m : game.records.messages) {
    // A message with an empty recipient counts as a shout, so examinedShouts counts every
    // ItemExamined sent to no one in particular.
    s.dialog |= m.to == "Dialog_Behaviour" && m.name == "_customEvent_DialogTrigger";
    s.examinedShouts += m.to.empty() && m.name == "_customEvent_ItemExamined";
  }
  // These are read after the click; "untouched" here means no examine text was written.
  s.line = game.attribute("Dialog").toString();
  s.line2 = game.attribute("Dialog2").toString();
  return s;
}

TEST(ExamineView, ThePictureFollowsTheSelectionWhenAskedTo) {
  GameHarness game(kRoom);
  // at(0) throws if the room built no view of this type.
  auto view = game.actorsOfType(kView).at(0);
  select(game, "Screwdriver");
  EXPECT_EQ(lookOf(view).alpha, 1);
  EXPECT_EQ(view->getAnimation(), "Screwdriver");
  // Selected_Item changes without the evaluate message, so the picture must stay on the
  // screwdriver.
  game.setAttribute("Selected_Item", "Hammer");
  EXPECT_EQ(view->getAnimation(), "Screwdriver") << "only a message makes it look again";
  // "none" stands for an empty selection, and the view is hidden with alpha 0.
  select(game, "none");
  EXPECT_EQ(lookOf(view).alpha, 0);
}

// An item taken with its pop-up rebuilds the HUD: the view it reuses comes back to full
// opacity after its script hid it (the engine's pooling fade), so while nothing is held
// it must show its own empty look, not the first item's.
TEST(ExamineView, ShowsNothingWhenAnItemTakenRebuildsTheHud) {
  GameHarness game(kRoom);
  // The pop-up shows this animation while the radio is added at (240, 135).
  game.setAttribute("ShowItem_Animation", "Radio_Inv");
  game.say(kInventory, "_customBlock_SCENEAddToInvWithEffect", rt::makeList("Radio", 240.0, 135.0));
  // Nine checks, at 0 to 4000 ms in 500 ms steps, across every view of the type, since the rebuild
  // may make more than one.
  for (int ms = 0; ms <= 4000; ms += 500) {
    for (auto& view : game.actorsOfType(kView))
      EXPECT_TRUE(lookOf(view).alpha == 0 || view->getAnimation() == "Empty")
          << "at " << ms << " ms the view shows " << view->getAnimation();
    game.wait(500);
  }
}

TEST(ExamineView, AClickShowsTheSelectedItemsExamineText) {
  struct Case {
    const char* item;
    bool wiresSolved;
    const char* line;
    const char* line2;
  };
  // line2 "none" marks a one-line text. Phone appears twice because WiresPuzzle_Solved picks which
  // of its texts is shown.
  const std::vector<Case> cases = {
      {"Hammer", false, "This small hammer has definitely seen better days.", "none"},
      {"BlankPaper", false, "A blank sheet of paper.", "none"},
      {"StudioDoorKey", false, "It's the key I found in the hidden", "compartment of the bookcase."},
      {"Paperweight", false, "This bust is very heavy. The plaque", "reads:\"Mr. Quellby\""},
      {"Earbuds", false, "A pair of earbuds. I don't need to", " clean my ears now."},
      {"DoorHandle", false, "It's the door handle I've removed from the bedroom door.",
       "Hopefully nobody will notice that it's missing..."},
      {"Phone", true, "The battery is dead. It's useless now.", "none"},
      {"Phone", false, "My not-so-smart-phone. It's not getting ", "any signal, damn Redezadi!"},
  };
  // One harness serves every case. clickView resets the records and the dialog lines, so no case
  // sees another's output.
  GameHarness game(kRoom);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    game.setAttribute("WiresPuzzle_Solved", c.wiresSolved);
    select(game, c.item);
    Shown shown = clickView(game);
    EXPECT_TRUE(shown.dialog);
    EXPECT_EQ(shown.line, c.line);
    EXPECT_EQ(shown.line2, c.line2);
  }
}

// (A click with the plastic bag selected empties the bag: the view's own script, in
// journal_icon_test.cpp.)
TEST(ExamineView, AClickDoesNothingWhileTheGameHoldsItOrWithoutARow) {
  struct Case {
    const char* what;
    rt::Value item;
    std::function<void(GameHarness&)> hold, release;
  };
  const auto none = [](GameHarness&) {};
  // Each hold is undone by its release after the click, so the next case starts free. rt::Value()
  // is an empty value, tested apart from the string "none".
  const std::vector<Case> cases = {
      {"paused", "Hammer", [](GameHarness& g) { g.pause(); }, [](GameHarness& g) { g.unpause(); }},
      {"examining", "Hammer", [](GameHarness& g) { g.setAttribute("Examining", true); },
       [](GameHarness& g) { g.setAttribute("Examining", false); }},
      {"a cut-scene", "Hammer", [](GameHarness& g) { g.setAttribute("Cutscene", true); },
       [](GameHarness& g) { g.setAttribute("Cutscene", false); }},
      {"disabled", "Hammer", [](GameHarness& g) { g.actorsOfType(kView)[0]->disableBehavior("InventoryObjectBig_B"); },
       [](GameHarness& g) { g.actorsOfType(kView)[0]->enableBehavior("InventoryObjectBig_B"); }},
      {"nothing selected", "none", none, none},
      {"no value selected", rt::Value(), none, none},
      {"the journal", "Journal", none, none},
      {"milk", "Milk", none, none},
      {"the wooden box", "WoodenBox", none, none},
  };
  GameHarness game(kRoom);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    select(game, c.item);
    // The hold comes after select, so only the click is blocked, not the selection.
    c.hold(game);
    Shown shown = clickView(game);
    c.release(game);
    EXPECT_FALSE(shown.dialog);
    EXPECT_EQ(shown.line, "untouched");
  }
  // A press held for three steps without a release must leave the dialog untouched.
  select(game, "Hammer");
  game.pressMouse(25, 245);
  game.step(3);
  EXPECT_EQ(game.attribute("Dialog").toString(), "untouched") << "a press alone does nothing";
}

TEST(ExamineView, TheFirstLotionOnlyTellsTheSceneItWasExamined) {
  GameHarness game(kRoom);
  // Each of the two clicks must shout ItemExamined exactly once and open no dialog.
  select(game, "Lotion1");
  for (int i = 1; i <= 2; ++i) {
    Shown shown = clickView(game);
    EXPECT_EQ(shown.examinedShouts, 1);
    EXPECT_FALSE(shown.dialog);
    EXPECT_EQ(shown.line, "untouched");
  }
}

TEST(ExamineView, TheMandrakeTellsOfItsRootOneTimeInThree) {
  // The third option fixes the random seed, so the 300 clicks draw the same texts on every run.
  GameHarness game(GameHarness::Options{kRoom, 1, 11});
  select(game, "Mandrake");
  int root = 0, pot = 0;
  for (int i = 0; i < 300; ++i) {
    Shown shown = clickView(game);
    if (shown.line == "It's a mandrake root. If I look at it long enough I") {
      EXPECT_EQ(shown.line2, "get the feeling that it's moving.");
      ++root;
    } else {
      EXPECT_EQ(shown.line, "Luckily it didn't scream when I pulled");
      EXPECT_EQ(shown.line2, "it out from the pot.");
      ++pot;
    }
  }
  EXPECT_EQ(root + pot, 300);
  // One time in three of 300 is 100; the bounds allow 30 either way.
  EXPECT_GT(root, 70);
  EXPECT_LT(root, 130);
}

// Every line fits the dialog box, and every item of the table has its own row.
TEST(ExamineView, EveryExamineLineFitsTheDialogBox) {
  const auto& rows = Design_243_243_InventoryObjectBigB::texts();
  // The table must hold exactly 76 rows.
  EXPECT_EQ(rows.size(), 76u);
  std::set<std::string> items;
  for (const auto& row : rows) {
    // insert returns false in .second for a name already seen, which flags a duplicate row.
    EXPECT_TRUE(items.insert(row.item).second) << row.item;
    for (const char* line : {row.line, row.line2, row.other, row.other2})
      if (line) {
        EXPECT_LE(std::strlen(line), 63u) << row.item << ": " << line;
      }
  }
}

}  // namespace examine_view_test

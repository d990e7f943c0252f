// The journal's inventory icon (421) and the large item view (415) in the sample
// inventory room 9834: the icon's unread look, where a click opens the journal and what
// it answers otherwise, and the plastic bag emptied through the large view.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/behavior/Script.h"
#include "game/kit/Resources.h"
#include "support/game/GameHarness.h"
#include "support/game/GameInventory.h"
#include "support/game/SceneTime.h"

namespace journal_icon_test {

using game_testing::GameHarness;
using game_testing::pagesOf;
using game_testing::setPages;

constexpr int32_t kRoom = 9834;
// Actor types of the journal icon, the large item view and the pop-up panel whose count and
// positions the bag test reads.
constexpr int32_t kJournal = 421, kLargeView = 415, kPanel = 845;

// An actor of the type at (200, 60) on "InvItems" (the icon is 28 by 28).
std::shared_ptr<com::quentyl::models::Actor> place(GameHarness& game, int32_t type) {
  // The look is read right after this step, so any attribute the actor depends on must be set
  // before the call.
  auto actor = scripts::kit::createOnLayer(type, 200, 60, "InvItems");
  game.step();
  return actor;
}

void clickIt(GameHarness& game) {
  // Centre of the 28 by 28 actor at (200, 60): 200 + 14, 60 + 14.
  game_testing::pointAt(game, 214, 74);
  game_testing::clickAt(game, 214, 74);
}

TEST(JournalIcon, TheIconShowsUnreadWhileAFoundPageIsUnread) {
  // Each case sets its attributes before the icon is made. Journal_PickedUp stands for page 1
  // found, so page 1 unread counts only with it; pages 12 and 15 are judged by a Status value,
  // where the integer 1 shows unread and 2 does not, and page 13 given the text "1" stays read.
  const struct {
    const char* what;
    std::vector<std::pair<const char*, rt::Value>> attributes;
    bool unread;
  } cases[] = {
      {"nothing found", {}, false},
      {"first page unread, journal not found", {{"JournalPage01_Read", false}}, false},
      {"journal found, first page unread", {{"Journal_PickedUp", true}}, true},
      {"journal found and read", {{"Journal_PickedUp", true}, {"JournalPage01_Read", true}}, false},
      {"page 7 found, unread", {{"JournalPage07_PickedUp", true}}, true},
      {"page 10 found and read", {{"JournalPage10_PickedUp", true}, {"JournalPage10_Read", true}}, false},
      {"page 12 status 1", {{"JournalPage12_Status", 1}}, true},
      {"page 15 status 1", {{"JournalPage15_Status", 1}}, true},
      {"page 12 status 2", {{"JournalPage12_Status", 2}}, false},
      {"page 13 status text 1", {{"JournalPage13_Status", "1"}}, false},
  };
  for (const auto& c : cases) {
    GameHarness game(kRoom);
    for (const auto& [name, value] : c.attributes) game.setAttribute(name, value);
    auto icon = place(game, kJournal);
    // Only "Unread" is compared; which look a read journal has is left open.
    EXPECT_EQ(icon->getAnimation() == "Unread", c.unread) << c.what;
  }
}

// The look is only ever set to "Unread": an evaluation never turns it back.
TEST(JournalIcon, TheUnreadLookStaysUntilTheIconIsMadeAgain) {
  GameHarness game(kRoom);
  // The page is marked read only after the icon is made and the evaluation event leaves the look
  // as it was; a new icon placed after the old one is recycled reads the attributes afresh.
  game.setAttribute("JournalPage03_PickedUp", true);
  auto icon = place(game, kJournal);
  game.setAttribute("JournalPage03_Read", true);
  icon->shout("_customEvent_EvalJournalState", nullptr);
  EXPECT_EQ(icon->getAnimation(), "Unread");
  com::quentyl::behavior::Script::recycleActor(icon);
  EXPECT_NE(place(game, kJournal)->getAnimation(), "Unread");
}

TEST(JournalIcon, AClickOpensTheJournalWhereItMayOrSaysWhyNot) {
  // dialog null means Dialog must keep "unchanged"; opens means Next_Scene takes the current
  // scene's name and a switch follows.
  const struct {
    const char* scene;
    bool canSave;
    const char* selected;
    bool opens;
    std::vector<std::string> sent;
    const char* dialog;  // null: not written
    const char* selectedAfter;
  } cases[] = {
      {"Scene_Bedroom_Tutorial", true, "none", false, {"shout _customEvent_OpenJournal"}, nullptr, "none"},
      {"Scene_Bedroom_Tutorial",
       true,
       "Hammer",
       false,
       {"Dialog_Behaviour _customEvent_DialogTrigger"},
       "I can't use these two items together",
       "Hammer"},
      {"Scene_Hall01", true, "none", true, {}, nullptr, "none"},
      {"Scene_Hall01",
       true,
       "Hammer",
       false,
       {"Dialog_Behaviour _customEvent_DialogTrigger", "Inventory_Behaviour _customEvent_EvalSelectedItems"},
       "I can't use these two items together",
       "none"},
      {"Scene_Puzzle_Books", false, "none", true, {}, nullptr, "none"},
      {"Scene_Puzzle_Books",
       false,
       "Hammer",
       false,
       {"Dialog_Behaviour _customEvent_DialogTrigger"},
       "I can't use these two items together",
       "Hammer"},
      {"Scene_Hall01",
       false,
       "none",
       false,
       {"Dialog_Behaviour _customEvent_DialogTrigger"},
       "Now it's not the time!",
       "none"},
      {"Scene_Hall01",
       false,
       "Hammer",
       false,
       {"Dialog_Behaviour _customEvent_DialogTrigger"},
       "I can't use these two items together",
       "Hammer"},
  };
  // Traced: in the tutorial bedroom with nothing selected the icon only shouts OpenJournal;
  // Scene_Hall01 with Can_Save true opens without a message; Scene_Puzzle_Books opens even with
  // Can_Save false; Scene_Hall01 without saving answers "Now it's not the time!". With the Hammer
  // selected every case refuses, but only Scene_Hall01 with saving clears the selection and sends
  // the evaluation.
  for (const auto& c : cases) {
    GameHarness game(kRoom);
    const std::string what = std::string(c.scene) + (c.canSave ? " saving, " : " not saving, ") + c.selected;
    game.setAttribute("Current_Scene", c.scene);
    game.setAttribute("Can_Save", c.canSave);
    game.setAttribute("Selected_Item", c.selected);
    // Next_Scene and Dialog start as "unchanged" so any write shows up as a change.
    game.setAttribute("Next_Scene", "unchanged");
    game.setAttribute("Dialog", "unchanged");
    place(game, kJournal);
    game.records.clear();
    clickIt(game);
    EXPECT_EQ(game.records.messagesSent(), c.sent) << what;
    EXPECT_EQ(game.attribute("Dialog").toString(), c.dialog ? c.dialog : "unchanged") << what;
    EXPECT_EQ(game.attribute("Selected_Item").toString(), c.selectedAfter) << what;
    EXPECT_EQ(game.attribute("Next_Scene").toString(), c.opens ? c.scene : "unchanged") << what;
    if (c.opens) {
      // The switch is not immediate; after 600 ms the last recorded switch must go to scene 50.
      game.wait(600);
      ASSERT_FALSE(game.records.switches.empty()) << what;
      EXPECT_EQ(game.records.switches.back().scene, 50) << what;
    } else {
      EXPECT_TRUE(game.records.switches.empty()) << what;
    }
  }
}

TEST(JournalIcon, ClicksWhileTheInventorySlidesOrPausedDoNothing) {
  // Scene_Hall01 without saving would otherwise answer with a dialog line, so any message at all
  // means the click got through.
  for (const char* state : {"Inventory_Transitioning", "Examining", "Cutscene", "Paused"}) {
    GameHarness game(kRoom);
    game.setAttribute("Current_Scene", "Scene_Hall01");
    game.setAttribute("Can_Save", false);
    game.setAttribute("Selected_Item", "none");
    place(game, kJournal);
    if (std::string(state) == "Paused")
      game.pause();
    else
      game.setAttribute(state, true);
    game.records.clear();
    clickIt(game);
    EXPECT_TRUE(game.records.messagesSent().empty()) << state;
  }
}

TEST(LargeItemView, TheViewShowsTheSelectedItemOrNothing) {
  GameHarness game(kRoom);
  // With Coal selected the view is fully opaque and shows the item's own animation; a view placed
  // after the selection returns to "none" is transparent.
  game.setAttribute("Selected_Item", "Coal");
  auto view = place(game, kLargeView);
  EXPECT_DOUBLE_EQ(view->alpha(), 1);
  EXPECT_EQ(view->getAnimation(), "Coal");
  game.setAttribute("Selected_Item", "none");
  EXPECT_DOUBLE_EQ(place(game, kLargeView)->alpha(), 0);
}

// The bag's three items come in one after the other, each with its own pop-up in the
// next slot, and the bag goes.
TEST(LargeItemView, AClickWithThePlasticBagSelectedEmptiesIt) {
  GameHarness game(kRoom);
  // Traced: {Coal, PlasticBag} becomes {Coal, Magazine, BlockNotes, EmptyBag}, the bag taken out
  // and its three items appended in that order.
  setPages(game, {{"Coal", "PlasticBag"}});
  game.setAttribute("Selected_Item", "PlasticBag");
  place(game, kLargeView);
  game.records.clear();
  clickIt(game);
  EXPECT_EQ(pagesOf(game)[0], (std::vector<std::string>{"Coal", "Magazine", "BlockNotes", "EmptyBag"}));
  EXPECT_EQ(game.attribute("Selected_Item").toString(), "none");
  EXPECT_EQ(game.attribute("Dialog").toString(), "There is a notebook and an old magazine in the");
  EXPECT_EQ(game.attribute("Dialog2").toString(), "plastic bag. These must have been uncle's.");
  std::vector<double> ys;
  // Three panels, 50 apart starting at 5, one per item brought in; the pictures are read from the
  // writes to ShowItem_Animation in their order.
  for (auto& panel : game.actorsOfType(kPanel)) ys.push_back(panel->getY(false));
  EXPECT_EQ(ys, (std::vector<double>{5, 55, 105}));
  std::vector<std::string> pictures;
  for (const auto& w : game.records.writesOf("ShowItem_Animation")) pictures.push_back(w.value.toString());
  EXPECT_EQ(pictures, (std::vector<std::string>{"Magazine_Inv", "BlockNotes_Inv", "EmptyBag_Inv"}));
}

TEST(LargeItemView, OtherSelectionsOrAPausedGameLeaveTheBagAlone) {
  // Each state gets a fresh harness with only the bag on the page; a Hammer selection, a pause or
  // a cutscene must leave it there.
  for (const char* state : {"Hammer", "Paused", "Cutscene"}) {
    GameHarness game(kRoom);
    setPages(game, {{"PlasticBag"}});
    const bool hammer = std::string(state) == "Hammer";
    game.setAttribute("Selected_Item", hammer ? "Hammer" : "PlasticBag");
    place(game, kLargeView);
    if (std::string(state) == "Paused") game.pause();
    if (std::string(state) == "Cutscene") game.setAttribute("Cutscene", true);
    clickIt(game);
    EXPECT_EQ(pagesOf(game)[0], std::vector<std::string>{"PlasticBag"}) << state;
  }
}

}  // namespace journal_icon_test

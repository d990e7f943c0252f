// The main hall's fireplace (scene 21): wood, paper and the single match, the fire
// cut-scene, and the coal at the end; the wrong items refused at every stage.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/models/Actor.h"
#include "game/rooms/Hall/SceneEvents_21.h"
#include "support/game/HallScene.h"
#include "support/game/RoomHarness.h"

namespace {

using namespace hall_testing;
using game_testing::RoomHarness;
using game_testing::Said;

// The one reply shared by every item that the fireplace refuses to burn at stages 0 to 2, kept as
// a constant so that those rows compare against the same Said.
const Said BURN{"I don't want to burn it."};

// What the fireplace says to each item at each stage before the fire ("none": the
// examine reply, which keeps nothing to put back).
TEST(HallFireplace, EachStageAnswersEachItem) {
  // One row of the table: the value seeded into Hall_FireplaceState, the item selected beforehand
  // ("none" for a bare click), and either the exact line expected or REFUSED.
  struct Case {
    int stage;
    const char* item;
    Said said;
  };
  // Rows are grouped by stage. At stage 3 the fire has burnt out but the coal is not yet taken,
  // which is why BlockNotes asks for the coal first.
  const Case cases[] = {
      {0, "none", {"An old fireplace. It hasn't been", "used in a while"}},
      {0, "Magazine", {"Just the paper won't be enough to start the fire..."}},
      {0, "Matches", {"I can't start a fire with just a match..."}},
      {0, "BlankPaper", {"I'd rather not to burn this one."}},
      {0, "BlockNotes", {"Just the paper won't be enough to start the fire..."}},
      {0, "Brush", BURN},
      {0, "Hammer", BURN},
      {0, "Sock", BURN},
      {0, "Broom", BURN},
      {0, "Hair", BURN},
      {0, "Coal", REFUSED},
      {1, "none", {"I placed the wooden boards in the fireplace."}},
      {1, "WoodenBoards", REFUSED},
      {1, "Matches", {"I only have one match, I don't think that's enough to set", "these wooden boards on fire."}},
      {1, "BlankPaper", {"I'd rather not to burn this one."}},
      {1, "BlockNotes", {"This one seems important, I don't want to burn it!"}},
      {1, "Hair", BURN},
      {1, "Nails", REFUSED},
      {2, "none", {"There are some wooden boards and paper in the fireplace."}},
      {2, "WoodenBoards", REFUSED},
      {2, "Magazine", REFUSED},
      {2, "BlankPaper", {"There is no need to add more paper."}},
      {2, "BlockNotes", {"There is no need to add more paper."}},
      {2, "Sock", BURN},
      {3, "BlockNotes", {"I should pick up some of the coal first..."}},
      {3, "Matches", REFUSED},
  };
  // One harness per stage serves all that stage's rows in turn. This holds only because every row
  // must leave the stage unchanged and the selection back at "none", which the checks below assert
  // after each click.
  for (int stage = 0; stage <= 3; ++stage) {
    RoomHarness room(kSceneHall, {{"Hall_FireplaceState", stage}});
    for (const auto& c : cases) {
      if (c.stage != stage) continue;
      // Cleared before each row, so that the message counts and the lines read below belong to
      // this click alone.
      room.records.clear();
      room.selectItem(c.item);
      room.clickRegion(FIREPLACE);
      const std::string what = "stage " + std::to_string(c.stage) + " " + c.item;
      // A bare click is an examine: nothing was selected, so no EvalSelectedItems message may
      // follow it, while any item click must send exactly one.
      const bool none = std::string(c.item) == "none";
      // A refusal is not a shown line but a single RandomDialog message; the other branch requires
      // no such message, so the two outcomes cannot both pass.
      if (c.said == REFUSED) {
        EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog"), 1) << what;
        EXPECT_TRUE(room.linesShown().empty()) << what;
      } else {
        EXPECT_EQ(room.lastLine(), c.said) << what;
        EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog"), 0) << what;
      }
      EXPECT_EQ(room.text("Selected_Item"), "none") << what;
      EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), none ? 0 : 1) << what;
      // The stage attribute is read back as a float and compared with the int stage, proving that
      // no row advanced the puzzle.
      EXPECT_EQ(room.attribute("Hall_FireplaceState").toFloat(), c.stage) << what;
      EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_SCENERemoveItemFromInv"), 0) << what;
    }
  }
}

// The puzzle played through: wood, paper, the match, the fire cut-scene, the coal.
TEST(HallFireplace, WoodPaperAndTheMatchMakeCoal) {
  // Can_Save is seeded true so the test can watch the cut-scene clear it and the ending restore
  // it.
  RoomHarness room(kSceneHall, {{"Hall_FireplaceState", 0}, {"Can_Save", true}, {"OPT_SFXEnabled", true}});
  // The room script gives direct access to _CutsceneDialog and _Shadow, whose values mark the
  // cut-scene's progress.
  auto script = room.roomAs<scripts::SceneEvents_21>();
  auto filling = room.sceneActor(FIREPLACE_FILLING);
  auto flames = room.sceneActor(FLAMES);
  ASSERT_TRUE(filling && flames);
  // At stage 0 the filling actor exists but is fully transparent.
  EXPECT_DOUBLE_EQ(filling->alpha(), 0);

  // Wooden boards advance the stage from 0 to 1, show the filling, remove the boards from the
  // inventory and put the selection back.
  room.selectItem("WoodenBoards");
  room.clickRegion(FIREPLACE);
  EXPECT_EQ(room.attribute("Hall_FireplaceState").toFloat(), 1);
  EXPECT_DOUBLE_EQ(filling->alpha(), 1);
  EXPECT_EQ(lastArguments(room, "_customBlock_SCENERemoveItemFromInv"), (std::vector<std::string>{"WoodenBoards"}));
  EXPECT_EQ(room.lastLine(), Said("I've put the wood into the fireplace."));
  EXPECT_EQ(room.text("Selected_Item"), "none");
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), 1);

  // Paper comes second and takes the stage to 2; at stage 0 the same magazine is only answered, as
  // the table shows.
  room.selectItem("Magazine");
  room.clickRegion(FIREPLACE);
  EXPECT_EQ(room.attribute("Hall_FireplaceState").toFloat(), 2);
  EXPECT_EQ(lastArguments(room, "_customBlock_SCENERemoveItemFromInv"), (std::vector<std::string>{"Magazine"}));
  EXPECT_EQ(room.lastLine(),
            Said("I've placed some paper below the wood. Hopefully this", "will help the wood catch fire."));

  room.selectItem("Matches");
  room.clickRegion(FIREPLACE);
  // The time of the last write to the stage attribute, taken as the click's moment, is the base
  // for the wait that follows.
  const double lit = room.records.writesOf("Hall_FireplaceState").back().at;
  EXPECT_EQ(room.attribute("Hall_FireplaceState").toFloat(), 3);
  EXPECT_TRUE(room.flag("Cutscene"));
  EXPECT_FALSE(room.flag("Can_Save"));
  EXPECT_EQ(lastArguments(room, "_customBlock_SCENERemoveItemFromInv"), (std::vector<std::string>{"Matches"}));
  EXPECT_EQ(room.cutsceneLines().back(), Said("Hopefully this is enough for the wood to catch fire."));
  // Three EvalSelectedItems messages by now: one for each of the boards, the magazine and the
  // match.
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), 3);
  waitUntil(room, lit, 300);
  // About 300 ms after the match, the cut-scene dialog sits at 10, waiting for a click.
  EXPECT_EQ(script->_CutsceneDialog, 10);

  // The fire catches: 2 s after the click the flames fade in over 1 s, then the line,
  // then the cut-scene waits again. Times count from the release listener's step; the
  // chain starts there, before the step's task pass, so each of its links lands one
  // 10 ms step before its time.
  room.clickAt({240, 100});
  // The StopCutsceneDialog time of this click is the zero from which the fire's offsets below are
  // measured.
  const double fire = room.messageTimes("Dialog_Behaviour", "_customEvent_StopCutsceneDialog").back();
  EXPECT_EQ(script->_CutsceneDialog, 11);
  // A second click while the fire takes must neither advance the dialog nor send another stop
  // message.
  room.clickAt({240, 100});  // ignored while the fire takes
  EXPECT_EQ(script->_CutsceneDialog, 11);
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_StopCutsceneDialog"), 1);
  // Worked from the comment above: the fade due at 2000 lands at 1990, so at 1980 the flames are
  // still at 0 and at 2490, 500 ms into a 1000 ms fade, they are at about half.
  waitUntil(room, fire, 1980);
  EXPECT_DOUBLE_EQ(flames->alpha(), 0);
  waitUntil(room, fire, 2490);
  EXPECT_NEAR(flames->alpha(), 0.5, 0.02);
  waitUntil(room, fire, 2980);
  EXPECT_EQ(room.cutsceneLines().back(), Said("It worked! The wood has caught fire!"));
  // The line's record time is pinned exactly, not approximately, to 2980 ms after the click.
  EXPECT_DOUBLE_EQ(room.records.lines.back().at - fire, 2980);
  waitUntil(room, fire, 3260);
  EXPECT_EQ(script->_CutsceneDialog, 11);
  // At 3260 the dialog is still 11; it reaches 12 only after one further step.
  room.step();
  EXPECT_EQ(script->_CutsceneDialog, 12);

  // It burns down behind the shadow.
  room.clickAt({240, 100});
  const double burns = room.messageTimes("Dialog_Behaviour", "_customEvent_StopCutsceneDialog").back();
  EXPECT_EQ(script->_CutsceneDialog, 13);
  waitUntil(room, burns, 990);
  // Shortly before 1000 ms the shadow actor exists and is still fully transparent.
  ASSERT_TRUE(script->_Shadow);
  EXPECT_EQ(script->_Shadow->typeID, actor::Shadow);
  EXPECT_DOUBLE_EQ(script->_Shadow->alpha(), 0);
  waitUntil(room, burns, 2980);
  EXPECT_DOUBLE_EQ(flames->alpha(), 0);
  // By 2980 the flames are gone and the filling has switched to its Coal animation.
  EXPECT_EQ(filling->getAnimation(), "Coal");
  waitUntil(room, burns, 4470);
  EXPECT_EQ(room.cutsceneLines().back(), Said("The fire has gone off now."));
  EXPECT_DOUBLE_EQ(room.records.lines.back().at - burns, 4470);
  // By the closing line the shadow has been removed, not merely hidden.
  EXPECT_TRUE(room.actorsOfType(actor::Shadow).empty());
  waitUntil(room, burns, 4760);
  EXPECT_EQ(script->_CutsceneDialog, 14);

  room.clickAt({240, 100});
  const double closing = room.messageTimes("Dialog_Behaviour", "_customEvent_StopCutsceneDialog").back();
  EXPECT_EQ(script->_CutsceneDialog, 0);
  // At 280 ms after the closing click the cut-scene flag still holds; the very next step clears it
  // and gives saving back.
  waitUntil(room, closing, 280);
  EXPECT_TRUE(room.flag("Cutscene"));
  room.step();
  EXPECT_FALSE(room.flag("Cutscene"));
  EXPECT_TRUE(room.flag("Can_Save"));

  // The coal, once.
  room.clickRegion(FIREPLACE);
  EXPECT_EQ(room.text("ShowItem_Animation"), "Coal_Inv");
  EXPECT_EQ(lastArguments(room, "_customBlock_SCENEAddToInvWithEffect"),
            (std::vector<std::string>{"Coal", "66", "175"}));
  EXPECT_TRUE(room.flag("Coal_PickedUp"));
  EXPECT_EQ(room.lastLine(), Said("Ok, I have some coal... and now what?"));
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), 3);
  // A second click must not add coal again; the add-to-inventory count stays at one.
  room.clickRegion(FIREPLACE);
  EXPECT_EQ(room.lastLine(), Said("I don't need any more coal."));
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_SCENEAddToInvWithEffect"), 1);
  // After the coal is taken, the BlockNotes reply changes from asking for the coal to pointing at
  // it.
  room.selectItem("BlockNotes");
  room.clickRegion(FIREPLACE);
  EXPECT_EQ(room.lastLine(), Said("I should just use the coal I picked up", "earlier..."));

  // The next visit shows the burnt-out fireplace at once.
  room.reenter();
  // On re-entry the filling shows Coal at once and no flames actor is created at all.
  EXPECT_EQ(room.sceneActor(FIREPLACE_FILLING)->getAnimation(), "Coal");
  EXPECT_FALSE(room.sceneActor(FLAMES));
}

TEST(HallFireplace, DuringAChaseThereIsNoTime) {
  // During a chase the wood is refused with the no-time line, the item stays selected and the
  // stage stays at 0.
  RoomHarness room(kSceneHall, {{"Chased", true}, {"Hall_FireplaceState", 0}});
  room.selectItem("WoodenBoards");
  room.clickRegion(FIREPLACE);
  EXPECT_EQ(room.lastLine(), Said("I don't have time for this right now!"));
  EXPECT_EQ(room.text("Selected_Item"), "WoodenBoards");
  EXPECT_EQ(room.attribute("Hall_FireplaceState").toFloat(), 0);

  // With the aunt chasing, a bare click on the fireplace switches straight to the hall kill scene.
  RoomHarness aunt(kSceneHall, {{"Chased_By_Vero", true}});
  aunt.clickRegion(FIREPLACE);
  EXPECT_EQ(aunt.switchedTo(), kSceneHallKill);
}

TEST(HallFireplace, AStageOutsideTheFourDoesNothing) {
  // Values outside the stages 0 to 3: the number 7, an empty value and the string "1". The string
  // is not taken as stage 1.
  for (const rt::Value& stage : {rt::Value(7), rt::Value(), rt::Value("1")}) {
    RoomHarness room(kSceneHall, {{"Hall_FireplaceState", stage}});
    room.selectItem("WoodenBoards");
    room.clickRegion(FIREPLACE);
    // For each of these values the click shows no line and leaves the boards selected.
    EXPECT_TRUE(room.records.lines.empty()) << stage.toString();
    EXPECT_EQ(room.text("Selected_Item"), "WoodenBoards") << stage.toString();
  }
}

}  // namespace

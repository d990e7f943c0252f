// The main hall's coat hanger and coat (scene 21): the escape from the aunt with its
// timeline and lines, and the coat's note and buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "game/rooms/Hall/SceneEvents_21.h"
#include "support/game/HallScene.h"
#include "support/game/RoomHarness.h"

namespace {

using namespace hall_testing;
using game_testing::RoomHarness;
using game_testing::Said;

// Without the chase flag, the hammer on the hanger only brings its description; the selection is
// kept and the click probe is expected at x -10.
TEST(HallHanger, BeforeTheAuntTheHangerIsOnlyAHanger) {
  RoomHarness room(kSceneHall);
  room.selectItem("Hammer");
  room.clickRegion(HANGER);
  EXPECT_EQ(room.lastLine(), Said("An metal coat hanger, seems very sturdy"));
  EXPECT_EQ(room.text("Selected_Item"), "Hammer") << "nothing is put back";
  EXPECT_DOUBLE_EQ(room.room()->_ClickActor->getX(), -10);

  // Once the escape is done, a click on the hanger says nothing at all.
  RoomHarness after(kSceneHall, {{"Escaped_From_vero", true}});
  after.clickRegion(HANGER);
  EXPECT_TRUE(after.records.lines.empty());
}

// The escape: the flags at once (the hammer put back without a re-evaluation), the
// hanger used, the coat and its buttons fall; a sound a second later; the chase music
// fades at 5 s with the line, and the heartbeat settles at 6 s.
TEST(HallHanger, TheHangerIsTheEscapeFromTheAunt) {
  // Can_Move starts false so that the escape's write of true can be seen.
  RoomHarness room(kSceneHall, {{"Chased_By_Vero", true}, {"OPT_SFXEnabled", true}, {"Can_Move", false}});
  auto script = room.roomAs<scripts::SceneEvents_21>();
  // The click comes a second into the room, so every later time is measured from the recorded flag
  // write and not from the room's start.
  room.wait(1000);
  room.selectItem("Hammer");
  room.clickRegion(HANGER);
  // Exactly one write of the escape flag; its time stands for the click.
  ASSERT_EQ(room.records.writesOf("Escaped_From_vero").size(), 1u);
  const double clicked = room.records.writesOf("Escaped_From_vero")[0].at;
  EXPECT_TRUE(room.flag("Cutscene"));
  EXPECT_FALSE(room.flag("Chased_By_Vero"));
  EXPECT_TRUE(room.flag("Escaped_From_vero"));
  EXPECT_TRUE(room.flag("Can_Move"));
  EXPECT_EQ(room.text("Selected_Item"), "none");
  // Selected_Item goes to "none" with no EvalSelectedItems message sent.
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), 0);
  EXPECT_FALSE(room.sceneActor(HANGING_COAT));
  EXPECT_EQ(playsOn(room, 18), (std::vector<int32_t>{HANGER_SOUND}));
  auto hanger = room.sceneActor(HANGER_ACTOR);
  EXPECT_EQ(hanger->getAnimation(), "Used");
  EXPECT_DOUBLE_EQ(hanger->getX(), 341);
  EXPECT_DOUBLE_EQ(hanger->getY(false), 153.5);
  ASSERT_EQ(room.actorsOfType(COAT_TYPE).size(), 1u);
  EXPECT_DOUBLE_EQ(room.actorsOfType(COAT_TYPE)[0]->getX(), 238);
  ASSERT_EQ(room.actorsOfType(BUTTONS_TYPE).size(), 1u);
  // The coat actor is created now, but the flag that lays it stays false until the room is entered
  // again.
  EXPECT_FALSE(script->_CoatExists) << "the next entry lays the coat";

  // 6000 ms covers the sting at 1 s, the line at 5 s and the heartbeat just before 6 s.
  room.wait(6000);
  EXPECT_EQ(room.switchedTo(), 0) << "the aunt's timeout finds her gone";
  const auto sound = playTimes(room, ESCAPE_STING, 17);
  ASSERT_EQ(sound.size(), 1u);
  // The sting plays on channel 17 exactly 1000 ms after the click.
  EXPECT_DOUBLE_EQ(sound[0] - clicked, 1000);
  ASSERT_EQ(room.cutsceneLines().size(), 1u);
  // The first line is the first line of timeline 0 in the hotspot tables, and the dialog code
  // becomes 1.
  EXPECT_EQ(room.cutsceneLines()[0], linesIn(scripts::SceneEvents_21::hotspotTables().timelines.at(0)).at(0));
  EXPECT_DOUBLE_EQ(room.records.lines[0].at - clicked, 5000);
  EXPECT_EQ(script->_CutsceneDialog, 1);
  // The heartbeat is scheduled by the step at 5 s and lands a step early (chain timing).
  const auto heartbeat = room.messageTimes("Heartbeat", "_customEvent_MedHB");
  ASSERT_EQ(heartbeat.size(), 1u);
  // 6000 ms less one 10 ms step gives 5990.
  EXPECT_DOUBLE_EQ(heartbeat[0] - clicked, 5990);
  EXPECT_EQ(room.attribute("HeartbeatCounter").toFloat(), 20);
  std::vector<std::string> channel2;
  for (const auto& s : room.records.soundsOn(2)) channel2.push_back(s.op);
  // Channel 2 carries nothing but the fade of the chase music and then its stop.
  EXPECT_EQ(channel2, (std::vector<std::string>{"fadeOut", "stop"}));

  // The lines go on with clicks, and the next click leaves for the front-door side
  // with the cut-scene still on.
  room.clickAt({240, 100});
  // The first click shows the first line of step 0's follow-up and moves the code from 1 to 2.
  EXPECT_EQ(room.cutsceneLines().back(), linesIn(scripts::SceneEvents_21::cutsceneSteps()[0].then).at(0));
  EXPECT_EQ(script->_CutsceneDialog, 2);
  room.clickAt({240, 100});
  // The second click closes the dialog: the code goes back to 0 and the stop message is sent once.
  EXPECT_EQ(script->_CutsceneDialog, 0);
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_StopCutsceneDialog"), 1);
  EXPECT_EQ(playTimes(room, sound::DoorA, 10).size(), 1u);
  EXPECT_EQ(room.text("Next_Scene"), sceneName(kSceneFrontDoor));
  ASSERT_EQ(room.switchedTo(), kSceneQuickLoad1);
  // The door sound plays on channel 10, and the switch goes through quick load with the front door
  // as Next_Scene and a 0.5 s leave.
  EXPECT_DOUBLE_EQ(room.records.switches.back().leaveSeconds, 0.5);
  EXPECT_TRUE(room.flag("Cutscene"));
}

// With sound effects off, the hanger's sound on channel 18 is dropped, but the sting on channel 17
// still plays.
TEST(HallHanger, WithoutSoundEffectsTheEscapeIsQuieter) {
  RoomHarness room(kSceneHall, {{"Chased_By_Vero", true}, {"OPT_SFXEnabled", false}});
  room.clickRegion(HANGER);
  room.wait(1100);
  EXPECT_TRUE(playsOn(room, 18).empty());
  EXPECT_EQ(playsOn(room, 17), (std::vector<int32_t>{ESCAPE_STING}));
}

// The coat: the note first, then the two buttons that only the scissors take.
TEST(HallCoat, TheCoatAnswersByItsState) {
  // The two flags at room creation set each state: the note flag is false only in NOTE_INSIDE, and
  // the buttons flag is true only in NO_BUTTONS.
  enum State { NOTE_INSIDE, TWO_BUTTONS, NO_BUTTONS };
  const Said NO_TIME{"There is no time to patch it up."};
  const Said COLOURS{"The colors don't match!"};
  struct Case {
    State state;
    const char* item;
    Said said;
  };
  const Case cases[] = {
      {NOTE_INSIDE, "Thread", NO_TIME},
      {NOTE_INSIDE, "Sock", REFUSED},
      {TWO_BUTTONS, "none", {"It's a worn brown coat. It's missing most of", "its buttons, there are only two left."}},
      {TWO_BUTTONS, "Thread", NO_TIME},
      {TWO_BUTTONS, "Sock", COLOURS},
      {TWO_BUTTONS, "StuffedMonkey", {"Hmmm, those buttons would be a great addition", "to my sock monkey..."}},
      {TWO_BUTTONS, "LetterOpener", {"It's not sharp enough, I can't cut anything with it..."}},
      {TWO_BUTTONS, "Buttons", REFUSED},
      {NO_BUTTONS, "none", {"I removed the last buttons from the coat."}},
      {NO_BUTTONS, "Sock", COLOURS},
      {NO_BUTTONS, "Buttons", {"I removed them for a reason, I don't want", "to put them back!"}},
      {NO_BUTTONS, "Thread", NO_TIME},
      {NO_BUTTONS, "Scissors", REFUSED},
  };
  // One room per state; the table is filtered to the cases of that state.
  for (State state : {NOTE_INSIDE, TWO_BUTTONS, NO_BUTTONS}) {
    RoomHarness room(kSceneHall, {{"Escaped_From_vero", true},
                                  {"JournalPage02_PickedUp", state != NOTE_INSIDE},
                                  {"Buttons_PickedUp", state == NO_BUTTONS}});
    for (const auto& c : cases) {
      if (c.state != state) continue;
      // Records are cleared so that the message counts belong to this case only.
      room.records.clear();
      room.selectItem(c.item);
      room.clickRegion(COAT);
      const std::string what = std::to_string(c.state) + " " + c.item;
      // Clicking with no item sends no EvalSelectedItems message; any item sends exactly one.
      const bool none = std::string(c.item) == "none";
      // A REFUSED case expects one random-dialog message and no line shown.
      if (c.said == REFUSED) {
        EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog"), 1) << what;
        EXPECT_TRUE(room.linesShown().empty()) << what;
      } else {
        EXPECT_EQ(room.lastLine(), c.said) << what;
      }
      EXPECT_EQ(room.text("Selected_Item"), "none") << what;
      EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), none ? 0 : 1) << what;
      // The note flag never changes here, so an item on the coat does not take the note.
      EXPECT_EQ(room.flag("JournalPage02_PickedUp"), c.state != NOTE_INSIDE) << what;
    }
  }
}

// The first click with no item takes the note; only then do the scissors take the buttons.
TEST(HallCoat, TheNoteThenTheButtonsWithTheScissors) {
  RoomHarness room(kSceneHall, {{"Escaped_From_vero", true}});
  ASSERT_EQ(room.actorsOfType(BUTTONS_TYPE).size(), 1u);
  room.clickRegion(COAT);
  EXPECT_TRUE(room.flag("JournalPage02_PickedUp"));
  // The note pickup block gets "Note" as its single argument.
  EXPECT_EQ(lastArguments(room, "_customBlock_SceneNotePickup"), (std::vector<std::string>{"Note"}));
  EXPECT_EQ(room.lastLine(), Said("Hey! There was a crumpled note in the coat!"));
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), 1);

  room.selectItem("Scissors");
  room.clickRegion(COAT);
  EXPECT_TRUE(room.flag("Buttons_PickedUp"));
  EXPECT_EQ(room.text("ShowItem_Animation"), "Buttons_Inv");
  // The buttons go to the inventory with the arguments "Buttons", "0", "0", and the buttons actor
  // is removed.
  EXPECT_EQ(lastArguments(room, "_customBlock_SCENEAddToInvWithEffect"),
            (std::vector<std::string>{"Buttons", "0", "0"}));
  EXPECT_TRUE(room.actorsOfType(BUTTONS_TYPE).empty());
  EXPECT_EQ(room.lastLine(), Said("I've removed the buttons from the coat."));
  EXPECT_EQ(room.text("Selected_Item"), "none");

  // After re-entering, the buttons stay gone and the coat gives the line for no buttons.
  room.reenter();
  EXPECT_TRUE(room.actorsOfType(BUTTONS_TYPE).empty());
  room.clickRegion(COAT);
  EXPECT_EQ(room.lastLine(), Said("I removed the last buttons from the coat."));
}

TEST(HallCoat, TheScissorsTakeEveryButtonsActor) {
  RoomHarness room(kSceneHall, {{"Escaped_From_vero", true}, {"JournalPage02_PickedUp", true}});
  // A second buttons actor is created on layer Scene2 at (100, 220), so that two are present.
  com::quentyl::behavior::Script::createRecycledActorOnLayer(com::quentyl::behavior::Script::getActorType(BUTTONS_TYPE),
                                                             100, 220, 1, "Scene2");
  ASSERT_EQ(room.actorsOfType(BUTTONS_TYPE).size(), 2u);
  room.selectItem("Scissors");
  room.clickRegion(COAT);
  // The scissors remove both buttons actors, not just the first one.
  EXPECT_TRUE(room.actorsOfType(BUTTONS_TYPE).empty());
}

// Without the escape flag there is no coat: a click brings no line and leaves the note untaken.
TEST(HallCoat, NoCoatBeforeItFell) {
  RoomHarness room(kSceneHall);
  room.clickRegion(COAT);
  EXPECT_TRUE(room.records.lines.empty());
  EXPECT_FALSE(room.flag("JournalPage02_PickedUp"));
}

}  // namespace

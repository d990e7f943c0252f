// The utility room (scene 47) as the player meets it: the room rebuilt on entry, the
// washing machine and its cut-scene, the trapdoor in its three states, the code lock's
// close-up and its digits, the unlock chain, the pickups and the way back; and an
// unlocked trapdoor that survives a save and a restart.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "game/ids/Scenes.h"
#include "game/ids/Sounds.h"
#include "game/kit/LiveActors.h"
#include "game/kit/SaveSlots.h"
#include "game/rooms/UtilityRoom/Ids.h"
#include "game/rooms/UtilityRoom/SceneEvents_47.h"
#include "game/screens/Journal/SceneEvents_50.h"
#include "platform/assets/Assets.h"
#include "runtime/List.h"
#include "support/MemoryAssets.h"
#include "support/TempStorage.h"
#include "support/game/RoomHarness.h"
#include "support/game/RoomRecordReadings.h"
#include "support/game/RoomTableLines.h"

namespace utility_room_test {

using game_testing::ActorPtr;
using game_testing::firstLineOf;
using game_testing::listOf;
using game_testing::Point;
using game_testing::RoomHarness;
using game_testing::Said;
using scripts::SceneEvents_47;

using namespace scripts::utility_room;
namespace piece = scripts::utility_room::scene_actor;
// Every harness below opens this scene; the path of the scene file in the traced-listener test is
// built from the same number.
constexpr int32_t kUtilityRoom = scripts::kSceneUtilityRoom;
// The close-up's digit buttons come as two actor types, six actors of each while the lock is open;
// button() picks one of them by digit.
constexpr int32_t kUpButton = DIGIT_UP_TYPE, kDownButton = DIGIT_DOWN_TYPE;

// Reads the room's live script so tests can look at its state (_CutsceneDialog, _LockPuzzleOpen,
// digit(n)) and at its tables.
std::shared_ptr<SceneEvents_47> script(const RoomHarness& room) { return room.roomAs<SceneEvents_47>(); }

// The washing machine's fall is the room's first timeline, and the cut-scene's steps
// after it bring the next lines.
Said machineFallsLine(const RoomHarness& room) { return firstLineOf(script(room)->tables().timelines.at(0)); }
// The line shown by the `then` of the given step of the room's first cut-scene; steps 1 and 2 are
// the lines that follow the machine's fall.
Said cutsceneLine(const RoomHarness& room, size_t step) {
  return firstLineOf(script(room)->tables().cutscenes.at(0)[step].then);
}

// Digits are read one-based, 1 to 6, so the vector's index i holds digit i + 1; compared whole
// against the expected six.
std::vector<double> digitsOf(const RoomHarness& room) {
  std::vector<double> out;
  for (int n = 1; n <= 6; ++n) out.push_back(script(room)->digit(n));
  return out;
}

// The list as strings, so a digit stored as 9 reads "9"; this shows what the room wrote back, not
// only what digit(n) returns.
std::vector<std::string> lockListOf(const RoomHarness& room) { return listOf(room, "LockPuzzleList"); }

// The values are pushed in order and may be of any kind (strings, booleans, numbers), which lets
// the entry tests feed the room a list it must bring into range.
rt::Value lockList(std::vector<rt::Value> digits) {
  auto list = std::make_shared<rt::List>();
  for (auto& d : digits) list->push(d);
  return rt::Value(list);
}

// The live button of that type bound to digit n (the n-th created).
ActorPtr button(const RoomHarness& room, int32_t type, int n) {
  // n is one-based and counts in the order actorsOfType gives them; an n past the count gives
  // null, so press() then fails instead of pressing the wrong button.
  auto buttons = room.actorsOfType(type);
  return n <= static_cast<int>(buttons.size()) ? buttons[static_cast<size_t>(n - 1)] : nullptr;
}

// A button answers a press once the pointer is over it (its mouse state past "entered").
void press(RoomHarness& room, const ActorPtr& actor) {
  // A fatal assertion here ends only this helper: a null button fails the test and is not pressed,
  // while the calling test goes on.
  ASSERT_TRUE(actor);
  // The middle of the actor's box, from its x, y, width and height, so the pointer is over it
  // whatever its size.
  const double x = actor->getX() + actor->getWidth() / 2, y = actor->getY() + actor->getHeight() / 2;
  room.moveMouse(x, y);
  // Two steps with the pointer over the button let its mouse state move past "entered"; a click
  // without them is not taken as a press.
  room.step(2);
  room.click(x, y);
  // One more step lets the room handle the click; the lock tests take now() - 10 as the moment of
  // the match, so one step here is 10 ms.
  room.step();
}

// The lock's close-up, opened from the trapdoor as the player does.
RoomHarness::Attributes lockFound(std::vector<rt::Value> digits = {0, 0, 0, 0, 0, 0}) {
  // The machine moved and page 05 read are what make a trapdoor click open the close-up;
  // LockPuzzleList must stay the last entry, since one test replaces found.back() to drop it. The
  // default zeros differ from the combination 2-9-0-2-0-0.
  return {{"WashingMachine_Moved", true},
          {"JournalPage05_Read", true},
          {"OPT_SFXEnabled", true},
          {"LockPuzzleList", lockList(std::move(digits))}};
}

// The texts of the last frame in the digits' font.
std::vector<game_testing::DrawnText> digitsDrawn(const RoomHarness& room) {
  // Only texts in the digits' font from the last frame count: six while the close-up is open, none
  // once it has closed and a frame was drawn.
  std::vector<game_testing::DrawnText> out;
  for (const auto& t : room.records.textsDrawn())
    if (t.font == SceneEvents_47::DIGIT_FONT) out.push_back(t);
  return out;
}

// Keeps the times of the writes whose value, read as a boolean, equals value; with false on
// "Cutscene" it gives when the room was handed back.
std::vector<double> timesOf(const std::vector<game_testing::AttributeWrite>& writes, bool value) {
  std::vector<double> out;
  for (const auto& w : writes)
    if (w.value.toBool() == value) out.push_back(w.at);
  return out;
}

// ---- Entry ----------------------------------------------------------------------------

TEST(UtilityRoomEntry, WhatWasTakenOrMovedStaysGone) {
  RoomHarness fresh(kUtilityRoom);
  // A new game has all four regions, and the basement steps are absent because the empty list
  // leaves the trapdoor locked.
  for (int32_t region : {PAINT, DRAIN_CLEANER, MACHINE, BROOM}) EXPECT_TRUE(fresh.regionExists(region)) << region;
  EXPECT_FALSE(fresh.sceneActor(piece::BASEMENT_STEPS)) << "the trapdoor is locked";
  fresh.hoverRegion(PAINT);
  EXPECT_EQ(fresh.label(), "Bucket of paint");
  fresh.hoverAt({196, 53});  // under both the machine and the paint
  // Where the machine and the paint overlap, the machine's label is the one shown.
  EXPECT_EQ(fresh.label(), "Washing machine");

  // Each picked-up flag and the moved machine remove both the region and the scene actor on entry;
  // MrBeef_PickedUp is the flag the drain cleaner's pickup sets.
  RoomHarness later(
      kUtilityRoom,
      {{"WashingMachine_Moved", true}, {"Paint_PickedUp", true}, {"MrBeef_PickedUp", true}, {"Broom_PickedUp", true}});
  for (int32_t region : {PAINT, DRAIN_CLEANER, MACHINE, BROOM}) EXPECT_FALSE(later.regionExists(region)) << region;
  for (int32_t actor : {piece::MACHINE, piece::PAINT, piece::BROOM, piece::MACHINE_SIDE, piece::DRAIN_CLEANER})
    EXPECT_FALSE(later.sceneActor(actor)) << actor;
  later.hoverAt({196, 53});
  // With no region under the pointer the label is the text "null".
  EXPECT_EQ(later.label(), "null");
  later.hoverRegion(BACK_FRONT);
  EXPECT_EQ(later.label(), "Go back");
}

// The digits come back from LockPuzzleList, read as numbers and brought into 0 to 9; a
// short list leaves the missing digits at 0.
TEST(UtilityRoomEntry, TheDigitsComeBackFromTheListInRange) {
  struct Case {
    std::vector<rt::Value> list;
    std::vector<double> digits;
  };
  // Traced: "7" and "3" read as 7 and 3 with four zeros after; 12 becomes 2, -1 wraps to 9, true
  // reads as 1, "x" as 0 and 4.0 as 4; an empty list gives six zeros.
  const Case cases[] = {
      {{"7", "3"}, {7, 3, 0, 0, 0, 0}},
      {{5, 12, -1, true, "x", 4.0}, {5, 2, 9, 1, 0, 4}},
      {{}, {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    RoomHarness room(kUtilityRoom, {{"LockPuzzleList", lockList(c.list)}});
    EXPECT_EQ(digitsOf(room), c.digits);
  }
}

// The trapdoor's state is derived from the list: the combination opens it, anything
// else (a new game's zeros) keeps it locked, whatever BasementDoor_Open said before.
TEST(UtilityRoomEntry, TheTrapdoorIsOpenExactlyWhenTheListHoldsTheCombination) {
  // The stored flag says closed but the list holds 2-9-0-2-0-0, so entry sets the flag, shows the
  // open trapdoor at 171, 117 and adds the steps.
  RoomHarness open(kUtilityRoom, {{"BasementDoor_Open", false}, {"LockPuzzleList", lockList({2, 9, 0, 2, 0, 0})}});
  EXPECT_TRUE(open.flag("BasementDoor_Open"));
  ActorPtr trapdoor = open.sceneActor(piece::TRAPDOOR);
  ASSERT_TRUE(trapdoor);
  EXPECT_EQ(trapdoor->getAnimation(), "Open");
  EXPECT_DOUBLE_EQ(trapdoor->getX(), 171);
  EXPECT_DOUBLE_EQ(trapdoor->getY(), 117);
  EXPECT_TRUE(open.sceneActor(piece::BASEMENT_STEPS));

  // The reverse case: a stale true flag is reset to false because all zeros is not the
  // combination.
  RoomHarness newGame(kUtilityRoom, {{"BasementDoor_Open", true}, {"LockPuzzleList", lockList({0, 0, 0, 0, 0, 0})}});
  EXPECT_FALSE(newGame.flag("BasementDoor_Open"));
  EXPECT_NE(newGame.sceneActor(piece::TRAPDOOR)->getAnimation(), "Open");
  EXPECT_FALSE(newGame.sceneActor(piece::BASEMENT_STEPS));
}

// The combination is the one written in the text of journal page 05 (a page the preview
// never opens).
TEST(UtilityRoomEntry, TheJournalGivesTheCombination) {
  // Joins the combination's digits with dashes, e.g. 2, 9, 0, 2, 0, 0 into "2-9-0-2-0-0"; pop_back
  // drops the dash after the last digit.
  std::string digits;
  for (int d : SceneEvents_47::COMBINATION) digits += std::to_string(d) + "-";
  digits.pop_back();
  bool found = false;
  // Any one of the page's lines holding the joined digits is enough.
  for (const char* line : scripts::SceneEvents_50::PAGE_05_LINES)
    found = found || std::string(line).find(digits) != std::string::npos;
  EXPECT_TRUE(found) << digits;
}

TEST(UtilityRoomEntry, AChasedPlayerIsSavedButTheMusicIsLeftAlone) {
  RoomHarness room(kUtilityRoom, {{"Chased", true}, {"Can_Save", true}, {"BackgroundMusic", "Chase"}});
  // 150 ms is enough for the room's save on entry; channel 1 seeing no sound operations, and
  // BackgroundMusic still "Chase", is what shows the music untouched.
  room.wait(150);
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_SaveGame"), 1);
  EXPECT_TRUE(room.records.soundsOn(1).empty());
  EXPECT_EQ(room.text("BackgroundMusic"), "Chase");
}

// ---- The washing machine ---------------------------------------------------------------

TEST(UtilityRoomMachine, EmptyHandedTheTwoRepliesAlternate) {
  RoomHarness room(kUtilityRoom);
  // Three clicks 100 ms apart show the two replies in turn, so the third repeats the first.
  for (int i = 0; i < 3; ++i) {
    room.clickRegion(MACHINE);
    room.wait(100);
  }
  const Said first("What the hell happened here? Hmmm I can", "see something below the washing machine...");
  const Said second("It's too heavy to move by hand. If only I ", "had something that could work as a lever...");
  EXPECT_EQ(room.linesShown(), (std::vector<Said>{first, second, first}));
}

TEST(UtilityRoomMachine, AnItemGetsItsReplyOrTheRefusalAndIsPutBack) {
  struct Case {
    const char* item;
    const char* reply;  // nullptr: the refusal
  };
  // Paint and the painted brush share one reply; the broom has no reply of its own and gets the
  // dialog behaviour's random refusal.
  const Case cases[] = {{"Paint", "It's already white... and red..."},
                        {"BrushWithPaint", "It's already white... and red..."},
                        {"Sock", "No, they are clean already."},
                        {"Broom", nullptr}};
  for (const auto& c : cases) {
    RoomHarness room(kUtilityRoom);
    room.selectItem(c.item);
    room.clickRegion(MACHINE);
    if (c.reply) {
      EXPECT_EQ(room.lastLine(), Said(c.reply)) << c.item;
    } else {
      EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog"), 1) << c.item;
    }
    // Every item, answered or refused, is deselected, and none moves the machine.
    EXPECT_EQ(room.text("Selected_Item"), "none") << c.item;
    EXPECT_FALSE(room.flag("WashingMachine_Moved"));
  }
}

// The shovel levers the machine over: the cut-scene's lines wait for clicks (never in
// the pause corner), the machine turns and tips on its timeline, and the room is free
// again 300 ms after the last click.
TEST(UtilityRoomMachine, TheShovelLeversTheMachineOffTheTrapdoor) {
  // Can_Save starts true so the test can see the cut-scene clear it and give it back.
  RoomHarness room(kUtilityRoom, {{"Can_Save", true}});
  room.selectItem("Shovel");
  room.clickRegion(MACHINE);
  auto s = script(room);
  EXPECT_TRUE(room.flag("WashingMachine_Moved"));
  EXPECT_FALSE(room.flag("Can_Save"));
  EXPECT_TRUE(room.flag("Cutscene"));
  EXPECT_FALSE(room.regionExists(MACHINE));
  EXPECT_EQ(room.text("Selected_Item"), "none");
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_SCENERemoveItemFromInv"), 1);
  EXPECT_EQ(room.cutsceneLines().back(),
            Said("Let's see if what they say about moving the world with a", "lever is true..."));
  EXPECT_EQ(s->_CutsceneDialog, 1);
  ActorPtr machine = room.sceneActor(piece::MACHINE), side = room.sceneActor(piece::MACHINE_SIDE);
  ASSERT_TRUE(machine && side);

  // A click in the pause corner leaves the first line up: _CutsceneDialog stays 1.
  room.clickAt({440, 230});  // the pause corner
  EXPECT_EQ(s->_CutsceneDialog, 1);
  // Any other click ends the first line and starts the machine's timeline; the following times are
  // measured from it.
  room.clickAt({440, 100});
  const double clicked = room.now();
  // at(ms) waits until ms have passed since that click, whatever time earlier waits already spent.
  auto at = [&](double ms) { room.wait(ms - (room.now() - clicked)); };
  EXPECT_EQ(s->_CutsceneDialog, 0);
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_StopCutsceneDialog"), 1);
  // The machine's timeline: still at 980 ms, turning between 0 and 30 degrees at 2500, at 30 with
  // the side scaled to 0.7 at 4100, and at 90 with the fall line by 10100.
  at(980);
  EXPECT_DOUBLE_EQ(machine->getAngleInDegrees(), 0) << "the machine waits a second";
  at(2500);
  EXPECT_GT(machine->getAngleInDegrees(), 0);
  EXPECT_LT(machine->getAngleInDegrees(), 30);
  at(4100);
  EXPECT_NEAR(machine->getAngleInDegrees(), 30, 0.01);
  EXPECT_NEAR(side->realScaleX, 0.7, 0.01);
  room.clickAt({100, 230});  // clicks while the machine moves are lost
  at(10100);
  EXPECT_NEAR(machine->getAngleInDegrees(), 90, 0.01);
  EXPECT_EQ(room.cutsceneLines().back(), machineFallsLine(room));
  EXPECT_EQ(s->_CutsceneDialog, 0);
  at(11100);
  // A second after the fall the cut-scene's next step takes clicks again (_CutsceneDialog 2).
  EXPECT_EQ(s->_CutsceneDialog, 2);
  EXPECT_FALSE(room.sceneActor(piece::MACHINE_SIDE)) << "the machine's side shrank away";

  // The first click shows step 1's line; a second click before 500 ms have passed is ignored,
  // after which the dialog is at 3.
  room.clickAt({100, 230});
  EXPECT_EQ(room.cutsceneLines().back(), cutsceneLine(room, 1));
  room.clickAt({200, 100});  // within 500 ms: lost
  room.wait(500);
  EXPECT_EQ(s->_CutsceneDialog, 3);
  room.clickAt({200, 100});
  EXPECT_EQ(room.cutsceneLines().back(), cutsceneLine(room, 2));
  room.wait(500);
  // The last click ends the dialog: the stop is sent a second time and four lines were shown in
  // all (the lever line, the fall, steps 1 and 2).
  room.clickAt({200, 100});
  EXPECT_EQ(s->_CutsceneDialog, 0);
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_StopCutsceneDialog"), 2);
  EXPECT_EQ(room.cutsceneLines().size(), 4u);
  room.wait(400);
  EXPECT_FALSE(room.flag("Cutscene"));
  EXPECT_TRUE(room.flag("Can_Save"));
  const auto stopped = room.messageTimes("Dialog_Behaviour", "_customEvent_StopCutsceneDialog").back();
  // The room hands control back and allows saving again 300 ms after the last stop, within one
  // step's slack.
  EXPECT_NEAR(timesOf(room.records.writesOf("Cutscene"), false).back() - stopped, 300, 10);

  // After re-entry the moved machine keeps neither its actor nor its region.
  room.reenter();
  EXPECT_FALSE(room.sceneActor(piece::MACHINE));
  EXPECT_FALSE(room.regionExists(MACHINE));
}

// A scale tweened through 0 or below draws nothing (or mirrored) and breaks nothing.
TEST(UtilityRoomMachine, AScaleThroughZeroBreaksNothing) {
  RoomHarness room(kUtilityRoom);
  ActorPtr side = room.sceneActor(piece::MACHINE_SIDE);
  ASSERT_TRUE(side);
  // Tweens the side's scale below zero, then sets it straight to 0, and draws a frame; the test
  // passes if nothing throws and the scale ends at 0.
  side->growTo(-0.5, 1, 0.2);
  room.wait(300);
  side->growTo(0, 0, 0);
  room.wait(50);
  room.render();
  EXPECT_DOUBLE_EQ(side->realScaleX, 0);
}

// ---- The trapdoor ----------------------------------------------------------------------

TEST(UtilityRoomTrapdoor, HiddenUnderTheMachineItAnswersNothing) {
  RoomHarness room(kUtilityRoom);
  // A point over the trapdoor's place while the machine still covers it: neither an empty click
  // nor the hammer gets a reply, and the hammer stays selected.
  const Point belowTheMachine{205, 176};
  room.clickAt(belowTheMachine);
  room.selectItem("Hammer");
  room.clickAt(belowTheMachine);
  EXPECT_TRUE(room.linesShown().empty());
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog"), 0);
  EXPECT_EQ(room.text("Selected_Item"), "Hammer");
}

TEST(UtilityRoomTrapdoor, LockedItNeedsTheJournalsPage) {
  // Without page 05 read the lock has no close-up: the empty-handed click gives the no-clue line
  // and _LockPuzzleOpen stays false.
  RoomHarness room(kUtilityRoom, {{"WashingMachine_Moved", true}, {"JournalPage05_Read", false}});
  room.clickRegion(TRAPDOOR);
  EXPECT_EQ(room.lastLine(), Said("Divo! The trapdoor is closed by a combination lock.",
                                  "I have no clue on what the combination might be."));
  EXPECT_FALSE(script(room)->_LockPuzzleOpen);
  // The key gets its own line and is deselected; any other item, like the shovel, gets the random
  // refusal and is deselected too.
  room.selectItem("BathroomKey");
  room.clickRegion(TRAPDOOR);
  EXPECT_EQ(room.lastLine(), Said("It's a combination lock: there is no keyhole."));
  EXPECT_EQ(room.text("Selected_Item"), "none");
  room.selectItem("Shovel");
  room.clickRegion(TRAPDOOR);
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog"), 1);
  EXPECT_EQ(room.text("Selected_Item"), "none");
}

TEST(UtilityRoomTrapdoor, UnlockedItLeadsDownAndRefusesItems) {
  // Unlocked through the list alone; an item is refused and no scene switch happens.
  RoomHarness room(kUtilityRoom, {{"WashingMachine_Moved", true}, {"LockPuzzleList", lockList({2, 9, 0, 2, 0, 0})}});
  room.selectItem("Hammer");
  room.clickRegion(TRAPDOOR);
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog"), 1);
  EXPECT_EQ(room.switchedTo(), 0);
  // An empty-handed click goes down: the creak is recorded with the "@10" suffix, channel 1 fades
  // out with amount 3, and the switch goes to the loading scene with 0.5 s out and 0.3 s in.
  room.clickRegion(TRAPDOOR);
  EXPECT_EQ(room.text("Next_Scene"), "Scene_Basement1");
  EXPECT_EQ(room.soundsPlayed().back(), std::to_string(scripts::sound::Creak) + "@10");
  bool faded = false;
  for (const auto& op : room.records.soundsOn(1)) faded = faded || (op.op == "fadeOut" && op.amount == 3);
  EXPECT_TRUE(faded);
  EXPECT_EQ(room.switchedTo(), scripts::kSceneLoading);
  EXPECT_DOUBLE_EQ(room.records.switches.back().leaveSeconds, 0.5);
  EXPECT_DOUBLE_EQ(room.records.switches.back().enterSeconds, 0.3);
}

// The trapdoor's own listener is registered like the hotspots': with the scene's file
// lacking the trapdoor's region, it is left out and traced once, naming the region and
// the scene; the machine's region, which the room dropped, is no error.
TEST(UtilityRoomTrapdoor, ItsListenerOnARegionTheSceneLacksIsTraced) {
  // The machine is moved, so its region is dropped on entry; that drop must not be traced, leaving
  // the trapdoor's missing region as the one trace.
  RoomHarness room(kUtilityRoom, {{"WashingMachine_Moved", true}});
  {
    // The game's files as they are, but for the scene file without the trapdoor's region.
    testing_support::DefaultOverlay files;
    // The overlay lives only for this block; inside it the scene file's text is the real one with
    // the trapdoor's self-closing region element removed by id.
    const std::string sceneFile = "assets/data/scene-" + std::to_string(kUtilityRoom) + ".xml";
    files.lib->files[sceneFile] =
        std::regex_replace(platform::Assets::getText(sceneFile),
                           std::regex("<region [^>]*id=\"" + std::to_string(TRAPDOOR) + "\"[^>]*/>"), "");
    // Traces from the first entry are cleared, so only the re-entry's are counted.
    room.traces.clear();
    room.reenter();
  }
  ASSERT_FALSE(room.regionExists(TRAPDOOR));
  std::vector<std::string> traced;
  for (const auto& message : room.traces.messages())
    if (message.find("Region does not exist") != std::string::npos ||
        message.find("listener function to null") != std::string::npos)
      traced.push_back(message);
  // Exactly one message may match either phrase, so a second trace for the same region or one for
  // the machine fails here.
  ASSERT_EQ(traced.size(), 1u) << testing::PrintToString(traced);
  const std::string where = "(region " + std::to_string(TRAPDOOR) + " of scene " + std::to_string(kUtilityRoom) + " ";
  // rfind from position 0 checks that the message starts with the text and the region and scene
  // numbers.
  EXPECT_EQ(traced[0].rfind("Region does not exist. " + where, 0), 0u) << traced[0];
}

// ---- The code lock -----------------------------------------------------------------------

// From the trapdoor click to the right combination: the close-up's 15 actors of group
// 9, one click down on digit 2 (9 in the list), then the rest of the combination and the
// unlock chain at its steps.
TEST(UtilityRoomLock, TheRightCombinationUnlocksTheTrapdoor) {
  // The close-up is 15 actors of its group, twelve of them the up and down buttons; a second
  // trapdoor click adds none.
  RoomHarness room(kUtilityRoom, lockFound());
  room.clickRegion(TRAPDOOR);
  auto s = script(room);
  EXPECT_TRUE(s->_LockPuzzleOpen);
  EXPECT_EQ(scripts::kit::liveMembersOfGroup(SceneEvents_47::CLOSE_UP_GROUP).size(), 15u);
  EXPECT_EQ(room.actorsOfType(kUpButton).size(), 6u);
  EXPECT_EQ(room.actorsOfType(kDownButton).size(), 6u);
  room.clickRegion(TRAPDOOR);  // the trapdoor waits while the close-up is open
  EXPECT_EQ(scripts::kit::liveMembersOfGroup(SceneEvents_47::CLOSE_UP_GROUP).size(), 15u);

  // Digit 2 down from 0 wraps to 9, and the list is written at once.
  press(room, button(room, kDownButton, 2));
  EXPECT_EQ(digitsOf(room), (std::vector<double>{0, 9, 0, 0, 0, 0}));
  EXPECT_EQ(lockListOf(room), (std::vector<std::string>{"0", "9", "0", "0", "0", "0"}));

  // Up on 1 and twice on 4 give 1-9-0-2-0-0, still one digit off; the fourth press makes
  // 2-9-0-2-0-0.
  press(room, button(room, kUpButton, 1));
  press(room, button(room, kUpButton, 4));
  press(room, button(room, kUpButton, 4));
  EXPECT_FALSE(room.flag("BasementDoor_Open")) << "one digit still differs";
  press(room, button(room, kUpButton, 1));
  const double matched = room.now() - 10;  // the release step
  EXPECT_EQ(lockListOf(room), (std::vector<std::string>{"2", "9", "0", "2", "0", "0"}));
  EXPECT_TRUE(room.flag("Cutscene"));
  EXPECT_TRUE(room.flag("BasementDoor_Open"));
  // The cut-scene and the open flag are written in the same step as the match.
  EXPECT_DOUBLE_EQ(room.records.writesOf("Cutscene").back().at, room.records.writesOf("BasementDoor_Open").back().at);

  // Once matched, the buttons ignore presses: digit 3 stays 0.
  press(room, button(room, kUpButton, 3));  // the buttons refuse clicks now
  EXPECT_EQ(digitsOf(room)[2], 0);

  // The unlock chain, timed from the match: the lock sound on channel 27 and the line at +500 ms,
  // the close-up gone and the cut-scene off at +5500, the trapdoor shown open.
  room.wait(5600);
  auto sounds = room.records.soundsOn(27);
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].sound, scripts::sound::LockOpens);
  EXPECT_NEAR(sounds[0].at - matched, 500, 10);
  EXPECT_EQ(room.lastLine(), Said("The combination worked! It's unlocked now."));
  EXPECT_NEAR(room.records.lines.back().at - matched, 500, 10);
  EXPECT_FALSE(s->_LockPuzzleOpen);
  EXPECT_TRUE(scripts::kit::liveMembersOfGroup(SceneEvents_47::CLOSE_UP_GROUP).empty());
  const auto cutsceneOff = timesOf(room.records.writesOf("Cutscene"), false);
  ASSERT_EQ(cutsceneOff.size(), 1u);
  EXPECT_NEAR(cutsceneOff[0] - matched, 5500, 30);
  ActorPtr trapdoor = room.sceneActor(piece::TRAPDOOR);
  EXPECT_EQ(trapdoor->getAnimation(), "Open");
  EXPECT_DOUBLE_EQ(trapdoor->getX(), 171);
  EXPECT_DOUBLE_EQ(trapdoor->getY(), 117);
}

// The close-up goes at +4500 ms and the trapdoor opens at +5500 ms, not before.
TEST(UtilityRoomLock, TheCloseUpGoesBeforeTheTrapdoorOpens) {
  // Only digit 6 differs (9), so one press up wraps it to 0 and completes the combination.
  RoomHarness room(kUtilityRoom, lockFound({2, 9, 0, 2, 0, 9}));
  room.clickRegion(TRAPDOOR);
  press(room, button(room, kUpButton, 6));
  const double matched = room.now() - 10;
  auto at = [&](double ms) { room.wait(ms - (room.now() - matched)); };
  // Around +4500 ms the close-up is removed while the trapdoor is still shut and the cut-scene on;
  // around +5500 the trapdoor opens and the cut-scene ends.
  at(4450);
  EXPECT_EQ(scripts::kit::liveMembersOfGroup(SceneEvents_47::CLOSE_UP_GROUP).size(), 15u);
  at(4520);
  EXPECT_TRUE(scripts::kit::liveMembersOfGroup(SceneEvents_47::CLOSE_UP_GROUP).empty());
  EXPECT_NE(room.sceneActor(piece::TRAPDOOR)->getAnimation(), "Open");
  EXPECT_TRUE(room.flag("Cutscene"));
  at(5530);
  EXPECT_EQ(room.sceneActor(piece::TRAPDOOR)->getAnimation(), "Open");
  EXPECT_FALSE(room.flag("Cutscene"));
}

TEST(UtilityRoomLock, DigitsWrapAndTheListFollowsEveryChange) {
  struct Case {
    const char* event;
    double from;
    double to;
  };
  // Up from 9 wraps to 0 and down from 0 wraps to 9; the other two cases are plain steps.
  const Case cases[] = {{"_customEvent_IncreaseDigit3", 9, 0},
                        {"_customEvent_IncreaseDigit3", 4, 5},
                        {"_customEvent_DecreaseDigit5", 0, 9},
                        {"_customEvent_DecreaseDigit5", 7, 6}};
  for (const auto& c : cases) {
    // The start value sits at digits 3 and 5, the ones the events change; the others are 1 so the
    // list stays six long.
    RoomHarness room(kUtilityRoom, lockFound({1, 1, c.from, 1, c.from, 1}));
    room.shout(c.event);
    // The digit's number is the last character of the event's name, e.g.
    // "_customEvent_DecreaseDigit5" gives 5.
    const int n = std::string(c.event).back() - '0';
    EXPECT_EQ(script(room)->digit(n), c.to) << c.event << " from " << c.from;
    EXPECT_EQ(room.attribute("LockPuzzleList").list()->get(n - 1).toFloat(), c.to);
  }
}

// A digit written with no list, or a short one, makes or lengthens it to all six
// digits, the missing ones 0.
TEST(UtilityRoomLock, ADigitWriteMakesOrLengthensTheList) {
  // With no list at all, raising digit 3 writes a full six-entry list, 1 at the third place.
  RoomHarness none(kUtilityRoom, {{"LockPuzzleList", rt::Value()}});
  none.shout("_customEvent_IncreaseDigit3");
  EXPECT_EQ(lockListOf(none), (std::vector<std::string>{"0", "0", "1", "0", "0", "0"}));

  RoomHarness shortList(kUtilityRoom, {{"LockPuzzleList", lockList({3})}});
  // The short list keeps its 3, is padded with zeros, and digit 6 down from 0 wraps to 9.
  shortList.shout("_customEvent_DecreaseDigit6");
  EXPECT_EQ(lockListOf(shortList), (std::vector<std::string>{"3", "0", "0", "0", "0", "9"}));
}

TEST(UtilityRoomLock, TheCloseButtonClosesWithoutTouchingTheDigits) {
  RoomHarness room(kUtilityRoom, lockFound({1, 2, 3, 4, 5, 6}));
  room.clickRegion(TRAPDOOR);
  // Two steps let a frame be drawn with the close-up's digits, the first at 99, 100.
  room.step(2);
  auto drawn = digitsDrawn(room);
  ASSERT_EQ(drawn.size(), 6u);
  EXPECT_EQ(drawn[0].text, "1");
  EXPECT_DOUBLE_EQ(drawn[0].x, 99);
  EXPECT_DOUBLE_EQ(drawn[0].y, 100);
  EXPECT_EQ(drawn[5].text, "6");
  auto close = room.actorsOfType(CLOSE_BUTTON_TYPE);
  ASSERT_EQ(close.size(), 1u);
  // The close button shuts the close-up and removes all its group's actors while the list keeps
  // the six digits.
  press(room, close[0]);
  EXPECT_FALSE(script(room)->_LockPuzzleOpen);
  EXPECT_TRUE(scripts::kit::liveMembersOfGroup(SceneEvents_47::CLOSE_UP_GROUP).empty());
  EXPECT_EQ(lockListOf(room), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
  room.step(2);
  EXPECT_TRUE(digitsDrawn(room).empty());
  room.clickRegion(TRAPDOOR);
  // A closed close-up opens again on the next trapdoor click.
  EXPECT_TRUE(script(room)->_LockPuzzleOpen) << "it opens again";
}

// A trapdoor opened where the game held no lock list is still open on the next visit:
// the digits the combination leaves at 0 are in the list too.
TEST(UtilityRoomLock, ATrapdoorOpenedWithoutAListStaysOpen) {
  auto found = lockFound();
  // Relies on LockPuzzleList being the last entry of lockFound(): the room starts with no list.
  found.back().second = rt::Value();
  RoomHarness room(kUtilityRoom, found);
  room.clickRegion(TRAPDOOR);
  // Two ups on digit 1, one down on digit 2 and two ups on digit 4 give 2-9-0-2-0-0; digits 3, 5
  // and 6 are never written.
  press(room, button(room, kUpButton, 1));
  press(room, button(room, kUpButton, 1));
  press(room, button(room, kDownButton, 2));
  press(room, button(room, kUpButton, 4));
  press(room, button(room, kUpButton, 4));
  EXPECT_TRUE(room.flag("BasementDoor_Open"));
  // Waits out the unlock chain; the re-entry then reads the open state back from the list the
  // presses wrote.
  room.wait(5600);
  room.reenter();
  EXPECT_TRUE(room.flag("BasementDoor_Open"));
  EXPECT_EQ(room.sceneActor(piece::TRAPDOOR)->getAnimation(), "Open");
  EXPECT_TRUE(room.sceneActor(piece::BASEMENT_STEPS)) << "kept while the trapdoor is open";
  // The kept open trapdoor still leads down to the basement.
  room.clickRegion(TRAPDOOR);
  EXPECT_EQ(room.text("Next_Scene"), "Scene_Basement1");
}

// Digits set on one visit are in the close-up on the next.
TEST(UtilityRoomLock, TheDigitsAreThereOnTheNextVisit) {
  RoomHarness room(kUtilityRoom, lockFound());
  // No close-up is opened: the events alone write digit 2 up to 1 and digit 5 down to 9, and
  // re-entry reads 0-1-0-0-9-0.
  room.shout("_customEvent_IncreaseDigit2");
  room.shout("_customEvent_DecreaseDigit5");
  room.reenter();
  EXPECT_EQ(digitsOf(room), (std::vector<double>{0, 1, 0, 0, 9, 0}));
}

// ---- Pickups and the way back -------------------------------------------------------------

TEST(UtilityRoomPickups, ThePaintComesFiftyMillisecondsLaterAndOnlyOnce) {
  RoomHarness room(kUtilityRoom);
  room.clickRegion(PAINT);
  // The flag is set at the click, but the add and the removal wait 50 ms, so a second click in
  // between must not add a second bucket.
  EXPECT_TRUE(room.flag("Paint_PickedUp"));
  EXPECT_TRUE(room.regionExists(PAINT)) << "the bucket stays for 50 ms";
  room.clickRegion(PAINT);  // within the 50 ms
  room.wait(60);
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_SCENEAddToInvWithEffect"), 1);
  // The add carries the item's name and the numbers 186 and 26 as its arguments.
  for (const auto& m : room.records.messages)
    if (m.name == "_customBlock_SCENEAddToInvWithEffect") {
      EXPECT_EQ(m.args->get(0).toString(), "Paint");
      EXPECT_EQ(m.args->get(1).toFloat(), 186);
      EXPECT_EQ(m.args->get(2).toFloat(), 26);
    }
  EXPECT_EQ(room.text("ShowItem_Animation"), "Paint_Inv");
  EXPECT_EQ(room.lastLine(), Said("A bucket of white paint...", "it might be useful later."));
  EXPECT_FALSE(room.regionExists(PAINT));
  EXPECT_FALSE(room.sceneActor(piece::PAINT));
}

TEST(UtilityRoomPickups, BehindTheMachineOnlyOnceItIsMoved) {
  RoomHarness before(kUtilityRoom);
  // Before the machine is moved neither pickup answers at all, so the hammer is neither refused
  // nor deselected.
  before.selectItem("Hammer");
  before.clickRegion(DRAIN_CLEANER);
  before.clickRegion(BROOM);
  EXPECT_EQ(before.text("Selected_Item"), "Hammer") << "no refusal, no deselect";
  EXPECT_TRUE(before.linesShown().empty());

  RoomHarness after(kUtilityRoom, {{"WashingMachine_Moved", true}});
  after.clickRegion(DRAIN_CLEANER);
  EXPECT_EQ(after.lastLine(), Said("It's a bottle of drain cleaner."));
  EXPECT_TRUE(after.flag("MrBeef_PickedUp"));
  after.clickRegion(BROOM);
  EXPECT_EQ(after.lastLine(), Said("This broom hasn't seen much use."));
  EXPECT_EQ(after.text("ShowItem_Animation"), "Broom_Inv");
  // The broom's flag comes before its pop-up's name, the drain cleaner's after its add.
  auto broomFlag = after.records.writesOf("Broom_PickedUp").back().at;
  // Less-or-equal, since both writes may fall in the same step.
  EXPECT_LE(broomFlag, after.records.writesOf("ShowItem_Animation").back().at);
  EXPECT_FALSE(after.regionExists(DRAIN_CLEANER));
  EXPECT_FALSE(after.regionExists(BROOM));
}

TEST(UtilityRoomPickups, WhileTheCloseUpIsOpenOnlyThePaintAnswers) {
  RoomHarness room(kUtilityRoom, lockFound());
  room.clickRegion(TRAPDOOR);
  // With the close-up open the way back and the drain cleaner ignore clicks; the paint's label and
  // pickup still work.
  room.clickRegion(BACK_LEFT);
  room.clickRegion(DRAIN_CLEANER);
  EXPECT_EQ(room.switchedTo(), 0);
  EXPECT_FALSE(room.flag("MrBeef_PickedUp"));
  room.hoverRegion(PAINT);
  EXPECT_EQ(room.label(), "Bucket of paint") << "labels run under the close-up";
  room.clickRegion(PAINT);
  room.wait(60);
  EXPECT_EQ(room.lastLine(), Said("A bucket of white paint...", "it might be useful later."));
}

TEST(UtilityRoomPickups, TheWayBackLeadsToTheHallAndRefusesItems) {
  RoomHarness room(kUtilityRoom);
  room.selectItem("Hammer");
  // The way back refuses items like the other exits, with the random refusal and a deselect.
  room.clickRegion(BACK_FRONT);
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog"), 1);
  EXPECT_EQ(room.text("Selected_Item"), "none");
  // The left way back plays the closing door, sets Scene_Hall01 as the next scene and switches
  // through the quick-load scene after 0.5 s.
  room.clickRegion(BACK_LEFT);
  EXPECT_EQ(room.soundsPlayed().back(), std::to_string(scripts::sound::DoorCloses) + "@10");
  EXPECT_EQ(room.text("Next_Scene"), "Scene_Hall01");
  EXPECT_EQ(room.switchedTo(), scripts::kSceneQuickLoad1);
  EXPECT_DOUBLE_EQ(room.records.switches.back().leaveSeconds, 0.5);
}

// ---- An unlocked trapdoor survives a save and a restart ------------------------------------

TEST(UtilityRoomSave, DISABLED_SecondProcessFindsTheTrapdoorOpen) {
  // Disabled so it runs only in the child process started by the restart test, which shares its
  // storage.
  game_testing::GameHarness game(game_testing::GameHarness::kQuietScene);
  // Loads the save the parent wrote and restores its slot 0.
  com::quentyl::behavior::Script::loadGame("mySave");
  scripts::kit::restoreSlot(0);
  // Clearing the flag makes the entry derive it from the restored list, so the test sees the list
  // survive rather than the flag.
  game.setAttribute("BasementDoor_Open", false);  // not part of the slot: derived on entry
  game.enter(kUtilityRoom);
  EXPECT_TRUE(game.attribute("BasementDoor_Open").toBool());
  // The script's actor numbered 6 must exist and show the "Open" animation.
  ActorPtr trapdoor = com::quentyl::behavior::Script::getActor(6);
  ASSERT_TRUE(trapdoor);
  EXPECT_EQ(trapdoor->getAnimation(), "Open");
}

TEST(UtilityRoomSave, AnUnlockedTrapdoorIsOpenAfterARestart) {
  testing_support::TempStorage storage;
  {
    // 2-9-0-2-0-1 needs digit 6 down once, which completes the combination before the save.
    RoomHarness room(kUtilityRoom, lockFound({2, 9, 0, 2, 0, 1}));
    room.clickRegion(TRAPDOOR);
    press(room, button(room, kDownButton, 6));
    ASSERT_TRUE(room.flag("BasementDoor_Open"));
    // The save is asked of the inventory behaviour directly; the block's end then tears the room
    // down before the child starts.
    room.say("Inventory_Behaviour", "_customEvent_SaveGame");
  }
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  // The sharding variables are unset so the child runs its one test instead of a shard that may
  // leave it out; PL_STORAGE_DIR points it at the same temporary storage, and its output goes to
  // child.log.
  const std::string command = "env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX PL_STORAGE_DIR='" + storage.path() +
                              "' '" + self +
                              "' --gtest_also_run_disabled_tests "
                              "--gtest_filter=UtilityRoomSave.DISABLED_SecondProcessFindsTheTrapdoorOpen > '" +
                              storage.file("child.log") + "' 2>&1";
  // The test binary finds itself through /proc/self/exe, which ties this test to Linux.
  const int status = std::system(command.c_str());
  const std::string log = testing_support::readFile(storage.file("child.log"));
  EXPECT_EQ(status, 0) << log;
  // A zero status alone could also mean no test ran, so the log must report the one passed test.
  EXPECT_NE(log.find("[  PASSED  ] 1 test"), std::string::npos) << log;
}

}  // namespace utility_room_test

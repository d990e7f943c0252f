// The arrival in the entrance hall (scene 31): the door closes behind the player, the
// hall's music starts, a five-line monologue moved on by clicks holds the hall, and then
// the hotspots show their labels, three of them remind the player of the aunt, and the
// dining-room door leads straight into the dining room.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ids/Scenes.h"
#include "game/rooms/Arrival/Ids.h"
#include "game/rooms/Arrival/SceneEvents_31.h"
#include "game/rooms/RoomScript.h"
#include "support/game/HallScene.h"
#include "support/game/RoomHarness.h"
#include "support/game/SceneTime.h"

// A named namespace: the room's ids are used here without reaching the other tests
// that compile in the same unit.
namespace arrival_test {

using game_testing::clickTaken;
using game_testing::Point;
using game_testing::RoomHarness;
using game_testing::Said;
using game_testing::sinceInit;

using namespace scripts::arrival;
using scripts::kSceneArrival;

// The monologue's lines in the order the room shows them: the line of its first chain
// (the room's only timed line), then the line of each click's step.
std::vector<Said> monologue(const RoomHarness& room) {
  const auto tables = room.roomAs<scripts::SceneEvents_31>()->tables();
  std::vector<Said> out;
  for (const auto& chain : tables.timelines)
    for (const auto& line : hall_testing::linesIn(chain)) out.push_back(line);
  for (const auto& step : tables.cutscenes.at(0))
    for (const auto& line : hall_testing::linesIn(step.then)) out.push_back(line);
  return out;
}
const Said kReminder{"I'd better go and meet aunty first. I think", "she is in the dining room, to the right."};

// A point of the hall where no hotspot lies.
constexpr Point kNowhere{440, 20};

double counter(const RoomHarness& room) { return room.room()->_CutsceneDialog; }

// When the counter took each of its values (harness times), from now on.
void watchCounter(RoomHarness& room) { room.watch("SceneEvents_31", {"_CutsceneDialog"}); }
std::vector<std::pair<double, double>> counterChanges(const RoomHarness& room) {
  std::vector<std::pair<double, double>> out;
  for (const auto& c : room.records.changesOf("SceneEvents_31", "_CutsceneDialog"))
    out.emplace_back(c.at, c.value.toFloat());
  return out;
}

// Reads the monologue to its end: four clicks, each when its line can be moved on, and
// the fifth that closes the box; then the 300 ms until the hall is the player's.
void readTheMonologue(RoomHarness& room) {
  room.wait(700 - sinceInit(room.now()));
  for (int i = 0; i < 5; ++i) {
    room.clickAt(kNowhere);
    room.wait(500);
  }
}

TEST(Arrival, TheDoorClosesBehindThePlayerAndTheHallHasItsOwnMusic) {
  RoomHarness room(kSceneArrival, {{"Can_Save", true}, {"BackgroundMusic", "Ingame10"}, {"Sound_DoorClose", false}});
  EXPECT_EQ(room.soundsPlayed(), (std::vector<std::string>{"429@11"})) << "whatever Sound_DoorClose says";
  const auto music = room.records.soundsOn(1);
  ASSERT_EQ(music.size(), 1u);
  EXPECT_EQ(music[0].op, "loop");
  EXPECT_EQ(music[0].sound, ARRIVAL_MUSIC);
  EXPECT_EQ(room.text("BackgroundMusic"), "none");
  EXPECT_TRUE(room.flag("Cutscene"));
  EXPECT_EQ(room.text("Current_Scene"), scripts::sceneName(kSceneArrival));
  EXPECT_TRUE(room.flag("CanTakeSnapshot"));
  room.wait(1000);
  // The autosave at 100 ms, before the monologue makes saving wait.
  EXPECT_EQ(room.messageTimes("Inventory_Behaviour", "_customEvent_SaveGame"), (std::vector<double>{90}));
  EXPECT_FALSE(room.flag("Can_Save"));
}

// The first line comes 500 ms after the player arrives and can be moved on 200 ms
// later (the second task is counted down in the step of the first, so 10 ms sooner).
TEST(Arrival, TheFirstLineWaitsHalfASecondAndClicksWaitForIt) {
  RoomHarness room(kSceneArrival);
  watchCounter(room);
  room.clickAt(kNowhere);
  EXPECT_TRUE(room.cutsceneLines().empty());
  room.wait(500 - sinceInit(room.now()));
  ASSERT_EQ(room.cutsceneLines().size(), 1u);
  EXPECT_EQ(room.cutsceneLines()[0], monologue(room).at(0));
  EXPECT_EQ(sinceInit(room.records.lines[0].at), 500);
  room.clickAt(kNowhere);  // before the counter is 1
  EXPECT_EQ(room.cutsceneLines().size(), 1u);
  room.wait(700 - sinceInit(room.now()));
  ASSERT_EQ(counterChanges(room).size(), 1u);
  EXPECT_EQ(sinceInit(counterChanges(room)[0].first), 690);
  EXPECT_EQ(counterChanges(room)[0].second, 1);
}

// Five lines: four clicks move on, the fifth closes the box; between a click and the
// next step the counter is 0 for 500 ms (counted down from the click's own step).
TEST(Arrival, FourClicksMoveTheMonologueOnAndAFifthClosesIt) {
  RoomHarness room(kSceneArrival, {{"Can_Save", true}});
  watchCounter(room);
  room.wait(700 - sinceInit(room.now()));
  for (int step = 1; step <= 4; ++step) {
    room.clickAt(kNowhere);
    const double taken = clickTaken(room);
    EXPECT_EQ(counter(room), 0) << "step " << step;
    EXPECT_EQ(room.cutsceneLines().back(), monologue(room).at(static_cast<size_t>(step))) << "step " << step;
    room.clickAt(kNowhere);  // a quick second click shows nothing more
    EXPECT_EQ(room.cutsceneLines().size(), static_cast<size_t>(step + 1));
    room.wait(taken + 490 - room.now());
    EXPECT_EQ(counterChanges(room).back(), (std::pair<double, double>{taken + 490, step + 1.0}));
  }
  room.clickAt(kNowhere);
  const double closed = clickTaken(room);
  EXPECT_EQ(room.messageTimes("Dialog_Behaviour", "_customEvent_StopCutsceneDialog"), (std::vector<double>{closed}));
  EXPECT_EQ(counter(room), 0);
  room.wait(closed + 280 - room.now());
  EXPECT_TRUE(room.flag("Cutscene"));
  room.step();
  EXPECT_FALSE(room.flag("Cutscene"));
  EXPECT_TRUE(room.flag("Can_Save"));
  EXPECT_EQ(room.records.writesOf("Cutscene").back().at, closed + 290);
  room.clickAt(kNowhere);
  EXPECT_EQ(room.cutsceneLines().size(), 5u) << "the monologue is over";
}

// The pause button's corner: a release at x 430 or more together with y 220 or more
// never moves the monologue on; nor does a release while the game is paused.
TEST(Arrival, ReleasesInThePauseCornerOrWhilePausedDoNotMoveTheMonologueOn) {
  RoomHarness room(kSceneArrival);
  room.wait(700 - sinceInit(room.now()));
  for (Point corner : {Point{430, 220}, Point{470, 260}}) room.clickAt(corner);
  room.pause();
  room.clickAt(kNowhere);
  room.unpause();
  EXPECT_EQ(room.cutsceneLines().size(), 1u);
  room.clickAt({429, 260});
  EXPECT_EQ(room.cutsceneLines().size(), 2u) << "x 429";
  room.wait(500);
  room.clickAt({470, 219});
  EXPECT_EQ(room.cutsceneLines().size(), 3u) << "y 219";
}

TEST(Arrival, TheLabelsWaitForTheEndOfTheMonologueAndTheStairsWinOverTheDoor) {
  struct Case {
    int32_t region;
    const char* label;
  };
  const Case cases[] = {{STAIRS, "Stairs"},           {DINING_DOOR, "Dining room door"},
                        {CLOSET_DOOR, "Closet door"}, {TO_LIVING_ROOM, "To livingroom"},
                        {FIREPLACE, "Fireplace"},     {PAINTING, "Painting"},
                        {BEHIND, "Turn around"}};
  RoomHarness room(kSceneArrival);
  room.hoverRegion(PAINTING);
  EXPECT_EQ(room.label(), "null") << "during the monologue";
  readTheMonologue(room);
  for (const auto& c : cases) {
    room.hoverRegion(c.region);
    EXPECT_EQ(room.label(), c.label);
  }
  room.hoverAt({370, 100});  // in both the stairs and the dining-room door
  EXPECT_EQ(room.label(), "Stairs");
  room.hoverAt(kNowhere);
  EXPECT_EQ(room.label(), "null");
}

// Three hotspots remind the player of the aunt, with or without an item in hand (the
// item stays held); three others answer nothing.
TEST(Arrival, TheHotspotsRemindThePlayerOfTheAunt) {
  struct Case {
    int32_t region;
    const char* item;
    bool reminds;
  };
  const Case cases[] = {{STAIRS, "none", true},      {TO_LIVING_ROOM, "none", true}, {PAINTING, "none", true},
                        {PAINTING, "Journal", true}, {CLOSET_DOOR, "none", false},   {FIREPLACE, "none", false},
                        {BEHIND, "Journal", false}};
  RoomHarness room(kSceneArrival);
  readTheMonologue(room);
  for (const auto& c : cases) {
    const size_t before = room.linesShown().size();
    room.selectItem(c.item);
    room.clickRegion(c.region);
    ASSERT_EQ(room.linesShown().size(), before + (c.reminds ? 1 : 0)) << c.region;
    if (c.reminds) {
      EXPECT_EQ(room.linesShown().back(), kReminder);
    }
    EXPECT_EQ(room.text("Selected_Item"), c.item);
  }
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog"), 0);
}

TEST(Arrival, NothingAnswersDuringTheMonologueOrAPause) {
  RoomHarness room(kSceneArrival);
  room.clickRegion(STAIRS);
  room.clickRegion(DINING_DOOR);
  EXPECT_TRUE(room.linesShown().empty());
  EXPECT_EQ(room.switchedTo(), 0);
  readTheMonologue(room);
  room.pause();
  room.clickRegion(STAIRS);
  EXPECT_TRUE(room.linesShown().empty());
  room.unpause();
  room.setAttribute("Examining", true);
  room.clickRegion(DINING_DOOR);
  EXPECT_EQ(room.switchedTo(), 0);
}

// The dining-room door: the door's sound, the zoom toward it, and straight into the
// dining room with a 1 s fade-out and a 0.5 s fade-in; the held item stays held and no
// loading scene is named.
TEST(Arrival, TheDiningRoomDoorLeadsStraightIntoTheDiningRoom) {
  RoomHarness room(kSceneArrival);
  readTheMonologue(room);
  room.selectItem("Journal");
  room.records.clear();
  room.clickRegion(DINING_DOOR);
  EXPECT_EQ(room.soundsPlayed(), (std::vector<std::string>{"430@10"}));
  EXPECT_TRUE(room.flag("Sound_DoorClose"));
  EXPECT_EQ(room.text("Dialog"), "none");
  EXPECT_EQ(room.text("Dialog2"), "none");
  ASSERT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_TransitionZoomEffect"), 1);
  for (const auto& m : room.records.messages)
    if (m.name == "_customBlock_TransitionZoomEffect") {
      ASSERT_TRUE(m.args);
      EXPECT_EQ(m.args->length(), 4);
      EXPECT_EQ(m.args->get(0).toFloat(), 383);
      EXPECT_EQ(m.args->get(1).toFloat(), 131);
      EXPECT_EQ(m.args->get(2).toFloat(), 50);
      EXPECT_EQ(m.args->get(3).toFloat(), 1);
    }
  ASSERT_EQ(room.records.switches.size(), 1u);
  EXPECT_EQ(room.records.switches[0].scene, scripts::kSceneDiningRoom);
  EXPECT_DOUBLE_EQ(room.records.switches[0].leaveSeconds, 1.0);
  EXPECT_DOUBLE_EQ(room.records.switches[0].enterSeconds, 0.5);
  EXPECT_TRUE(room.records.writesOf("Next_Scene").empty());
  EXPECT_EQ(room.text("Selected_Item"), "Journal");
}

TEST(Arrival, TheRightButtonPutsTheHeldItemBack) {
  RoomHarness room(kSceneArrival);
  room.selectItem("Journal");
  room.rightClickAt(kNowhere);
  EXPECT_EQ(room.text("Selected_Item"), "none");
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), 1);
}

}  // namespace arrival_test

// The main hall's ways out (scene 21): the living room, the stairs, the front-door side,
// the dining room and the closet door, with and without the hammer, during the aunt's
// chase and during a monster chase.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/models/Actor.h"
#include "game/rooms/Hall/SceneEvents_21.h"
#include "support/game/HallScene.h"
#include "support/game/RoomHarness.h"

namespace {

using namespace hall_testing;
using game_testing::RoomHarness;
using game_testing::Said;

const std::vector<std::string> NO_ZOOM{};

// Each exit: Next_Scene, the loading scene 107 with its fade-out, the zoom toward the
// door, and the door's sound on channel 10 (at once, or 500 ms later inside the fade).
TEST(HallExits, EachWayOutLeavesThroughTheLoadingRoad) {
  struct Case {
    int32_t region;
    const char* target;
    std::vector<std::string> zoom;
    int32_t sound;
    double soundAfter;
    double fadeOut;
    bool doorCloses;
  };
  const Case cases[] = {
      {LIVING_ROOM, sceneName(kSceneLivingRoom), {"153", "126", "50", "1"}, sound::DoorA, 500, 1.0, false},
      {STAIRS, sceneName(kSceneStairsCorridor), {"239", "130", "50", "1"}, sound::Creak, 500, 1.0, false},
      {TURN_AROUND, sceneName(kSceneFrontDoor), NO_ZOOM, sound::DoorA, 0, 0.5, false},
      {DINING_DOOR, sceneName(kSceneDiningRoom), {"383", "131", "50", "1"}, sound::DoorB, 500, 1.0, true},
  };
  for (const auto& c : cases) {
    RoomHarness room(kSceneHall);
    room.clickRegion(c.region);
    EXPECT_EQ(room.text("Next_Scene"), c.target);
    ASSERT_EQ(room.records.switches.size(), 1u) << c.target;
    EXPECT_EQ(room.records.switches[0].scene, kSceneQuickLoad1);
    EXPECT_DOUBLE_EQ(room.records.switches[0].leaveSeconds, c.fadeOut) << c.target;
    EXPECT_DOUBLE_EQ(room.records.switches[0].enterSeconds, 0) << c.target;
    EXPECT_EQ(lastArguments(room, "_customBlock_TransitionZoomEffect"), c.zoom) << c.target;
    EXPECT_EQ(room.flag("Sound_DoorClose"), c.doorCloses) << c.target;
    const double clicked = room.records.writesOf("Next_Scene").back().at;
    room.wait(600);
    const auto times = playTimes(room, c.sound, 10);
    ASSERT_EQ(times.size(), 1u) << c.target;
    EXPECT_DOUBLE_EQ(times[0] - clicked, c.soundAfter) << c.target;
  }
}

// While the aunt is in the hall every way out is her kill: a cut to scene 23 with no
// fades, whatever the player holds; the dining-room door only before the escape.
TEST(HallExits, TheAuntKillsAtEveryWayOut) {
  struct Case {
    int32_t region;
    bool escaped;
    const char* item;
    bool kills;
  };
  const Case cases[] = {
      {LIVING_ROOM, false, "none", true}, {STAIRS, false, "Hammer", true},      {TURN_AROUND, true, "none", true},
      {DINING_DOOR, false, "none", true}, {DINING_DOOR, false, "Hammer", true}, {DINING_DOOR, true, "none", false},
      {CLOSET, false, "none", true},      {CLOSET, false, "Hammer", true},
  };
  RoomHarness room(kSceneHall, {{"Chased_By_Vero", true}});
  for (const auto& c : cases) {
    room.setAttribute("Escaped_From_vero", c.escaped);
    room.reenter();
    room.records.clear();
    room.selectItem(c.item);
    room.clickRegion(c.region);
    if (c.kills) {
      ASSERT_EQ(room.records.switches.size(), 1u) << c.region;
      EXPECT_EQ(room.records.switches[0].scene, kSceneHallKill);
      EXPECT_DOUBLE_EQ(room.records.switches[0].leaveSeconds, 0);
      EXPECT_DOUBLE_EQ(room.records.switches[0].enterSeconds, 0);
    } else {
      EXPECT_TRUE(room.records.switches.empty()) << c.region;
      EXPECT_TRUE(room.records.lines.empty()) << c.region;
    }
  }
}

// During a monster chase the chase code decides: the player flees, stays, or meets the
// chase death instead of leaving.
TEST(HallExits, TheChaseCodeDecidesWhereThePlayerCanFlee) {
  enum Outcome { FLEES, STAYS, DIES };
  struct Case {
    int32_t region;
    double code;
    Outcome outcome;
  };
  const Case cases[] = {
      {LIVING_ROOM, 103, FLEES}, {LIVING_ROOM, 105, DIES},  {LIVING_ROOM, 5, DIES},   {LIVING_ROOM, 106, STAYS},
      {LIVING_ROOM, 6, STAYS},   {STAIRS, 115, DIES},       {STAIRS, 103, FLEES},     {STAIRS, 22, DIES},
      {STAIRS, 23, FLEES},       {STAIRS, 10, DIES},        {STAIRS, 9.5, FLEES},     {STAIRS, 110, DIES},
      {STAIRS, 122, DIES},       {TURN_AROUND, 105, FLEES}, {TURN_AROUND, 15, FLEES},
  };
  for (const auto& c : cases) {
    RoomHarness room(kSceneHall, {{"Chased", true}, {"ChaseState", c.code}});
    room.clickRegion(c.region);
    const std::string what = "region " + std::to_string(c.region) + " code " + std::to_string(c.code);
    EXPECT_EQ(room.switchedTo(), c.outcome == FLEES ? 107 : 0) << what;
  }
}

TEST(HallExits, TheDiningRoomDoorDoesNothingDuringAMonsterChase) {
  RoomHarness room(kSceneHall, {{"Chased", true}, {"ChaseState", 103}});
  room.selectItem("Hammer");
  room.clickRegion(DINING_DOOR);
  EXPECT_TRUE(room.records.switches.empty());
  EXPECT_TRUE(room.records.lines.empty());
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog"), 0);
  EXPECT_EQ(room.text("Selected_Item"), "Hammer");
}

// The dining-room door by the story: the way to the dining room before the escape,
// nothing after it, and no way back once the wires puzzle is solved.
TEST(HallExits, TheDiningRoomDoorFollowsTheStory) {
  struct Case {
    bool escaped, wires;
    const char* item;
    bool leaves;
    Said said;
    bool deselected;
  };
  const Said NO_USE{"I can't use these two items together"};
  const Case cases[] = {
      {false, false, "Hammer", false, NO_USE, true},
      {false, false, "none", true, {}, false},
      {true, false, "none", false, {}, false},
      {true, false, "Hammer", false, {}, false},
      {false, true, "none", false, {"I'm not going back there!"}, true},
      {true, true, "none", false, {"I'm not going back there!"}, true},
      {true, true, "Hammer", false, NO_USE, true},
  };
  // One hall per story state; its cases in table order (the one that leaves last).
  for (const auto& [escaped, wires] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
    RoomHarness room(kSceneHall,
                     {{"Escaped_From_vero", escaped}, {"WiresPuzzle_Solved", wires}, {"Hall1_DoorBrokenFound", true}});
    for (const auto& c : cases) {
      if (c.escaped != escaped || c.wires != wires) continue;
      room.records.clear();
      room.selectItem(c.item);
      room.clickRegion(DINING_DOOR);
      const std::string what = std::string(c.escaped ? "escaped " : "") + (c.wires ? "wires " : "") + c.item;
      EXPECT_EQ(room.switchedTo(), c.leaves ? 107 : 0) << what;
      EXPECT_EQ(room.lastLine(), c.said) << what;
      EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), c.deselected ? 1 : 0)
          << what;
    }
  }
}

// Can_Move false holds the living room, the dining room and the front-door side, not the
// stairs.
TEST(HallExits, OnlyTheStairsIgnoreCanMove) {
  for (int32_t region : {LIVING_ROOM, DINING_DOOR, TURN_AROUND}) {
    RoomHarness room(kSceneHall, {{"Can_Move", false}});
    room.clickRegion(region);
    EXPECT_EQ(room.switchedTo(), 0) << region;
  }
  RoomHarness room(kSceneHall, {{"Can_Move", false}});
  room.clickRegion(STAIRS);
  EXPECT_EQ(room.switchedTo(), kSceneQuickLoad1);
}

TEST(HallExits, AnItemOnTheStairsIsRefusedAndPutBack) {
  RoomHarness room(kSceneHall);
  room.selectItem("Hammer");
  room.clickRegion(STAIRS);
  EXPECT_EQ(room.switchedTo(), 0);
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog"), 1);
  EXPECT_EQ(room.text("Selected_Item"), "none");
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), 1);
  EXPECT_DOUBLE_EQ(room.room()->_ClickActor->getX(), -10);
  EXPECT_DOUBLE_EQ(room.room()->_ClickActor->getY(), -10);
}

TEST(HallExits, ASecondClickDuringTheFadeStartsNoSecondExit) {
  RoomHarness room(kSceneHall);
  room.clickRegion(LIVING_ROOM);
  room.clickRegion(STAIRS);
  EXPECT_EQ(room.records.switches.size(), 1u);
  EXPECT_EQ(room.text("Next_Scene"), sceneName(kSceneLivingRoom));
}

// ---- The boarded closet door ----

TEST(HallCloset, WithoutTheHammerTheBoardsStay) {
  struct Case {
    const char* item;
    Said said;
    bool randomRefusal, deselected;
  };
  const Case cases[] = {
      {"none",
       {"Wooden boards are blocking the door. Somebody", "really wanted to keep people out... or in?"},
       false,
       false},
      {"LetterOpener", {"I won't be able to remove the boards with this..."}, false, true},
      {"Screwdriver", {"I won't be able to remove the boards with this..."}, false, true},
      {"Matches", {}, true, true},
  };
  RoomHarness room(kSceneHall);
  for (const auto& c : cases) {
    room.records.clear();
    room.selectItem(c.item);
    room.clickRegion(CLOSET);
    EXPECT_EQ(room.lastLine(), c.said) << c.item;
    EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog"), c.randomRefusal ? 1 : 0) << c.item;
    EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), c.deselected ? 1 : 0)
        << c.item;
    EXPECT_EQ(room.text("Selected_Item"), c.deselected ? "none" : c.item);
    EXPECT_FALSE(room.flag("ClosetUnlocked"));
    EXPECT_TRUE(room.sceneActor(CLOSET_BOARDS));
  }
}

// The hammer takes the boards off in a cut-scene: the click sets everything at once and
// the cut-scene waits for its first click 300 ms later.
TEST(HallCloset, TheHammerStartsTheBoardsCutscene) {
  RoomHarness room(kSceneHall, {{"Can_Save", true}});
  room.wait(200);
  room.selectItem("Hammer");
  room.hoverRegion(PAINTING);
  room.clickRegion(CLOSET);
  const double clicked = room.records.writesOf("ClosetUnlocked").back().at;
  EXPECT_FALSE(room.flag("Can_Save"));
  EXPECT_TRUE(room.flag("Cutscene"));
  EXPECT_TRUE(room.flag("ClosetUnlocked"));
  EXPECT_EQ(room.text("Selected_Item"), "none");
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), 1);
  EXPECT_EQ(room.cutsceneLines(),
            (std::vector<Said>{{"I should be able to remove the boards with this", "hammer..."}}));
  room.step();
  EXPECT_EQ(room.label(), "null") << "the labels are off during the cut-scene";
  auto script = room.roomAs<scripts::SceneEvents_21>();
  waitUntil(room, clicked, 290);
  EXPECT_EQ(script->_CutsceneDialog, 0);
  room.step();
  EXPECT_EQ(script->_CutsceneDialog, 20);
}

TEST(HallCloset, TheHammerDoesNothingDuringAMonsterChase) {
  RoomHarness room(kSceneHall, {{"Chased", true}, {"ChaseState", 103}});
  room.selectItem("Hammer");
  room.clickRegion(CLOSET);
  EXPECT_EQ(room.text("Selected_Item"), "Hammer");
  EXPECT_FALSE(room.flag("ClosetUnlocked"));
  EXPECT_TRUE(room.records.lines.empty());
}

// Unlocked, the door leads into the utility room, or during a monster chase into the
// hiding place; an item is refused there.
TEST(HallCloset, TheUnlockedDoorLeadsInOrHidesThePlayer) {
  struct Case {
    bool chased;
    const char* target;
  };
  for (const Case& c : {Case{false, sceneName(kSceneUtilityRoom)}, Case{true, sceneName(kSceneClosetHiding)}}) {
    RoomHarness room(kSceneHall, {{"ClosetUnlocked", true}, {"Chased", c.chased}, {"ChaseState", 106}});
    room.clickRegion(CLOSET);
    const double clicked = room.records.writesOf("Next_Scene").back().at;
    EXPECT_EQ(room.text("Next_Scene"), c.target);
    EXPECT_EQ(room.switchedTo(), kSceneQuickLoad1);
    EXPECT_DOUBLE_EQ(room.records.switches.back().leaveSeconds, 1.0);
    EXPECT_EQ(lastArguments(room, "_customBlock_TransitionZoomEffect"),
              (std::vector<std::string>{"199", "133", "50", "1"}));
    room.wait(600);
    ASSERT_EQ(playTimes(room, sound::DoorB, 10).size(), 1u);
    EXPECT_DOUBLE_EQ(playTimes(room, sound::DoorB, 10)[0] - clicked, 500);
  }
  RoomHarness room(kSceneHall, {{"ClosetUnlocked", true}});
  room.selectItem("Hammer");
  room.clickRegion(CLOSET);
  EXPECT_EQ(room.switchedTo(), 0);
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog"), 1);
  EXPECT_EQ(room.text("Selected_Item"), "none");
}

}  // namespace

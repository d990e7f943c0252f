// The room kit played in the sample parlour (scene 9838): hover labels, the two ways a
// click reaches a hotspot, the click gate, replies with and without an item, exits and
// what a room does as the player comes in.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/models/Actor.h"
#include "game/kit/Resources.h"
#include "game/rooms/RoomScript.h"
#include "game/samples/ParlourIds.h"
#include "support/game/RoomHarness.h"

namespace room_kit_test {

using game_testing::Point;
using game_testing::RoomHarness;
using game_testing::Said;

constexpr int32_t kParlour = 9838;
// The parlour's regions and scene actors (DOOR, CANDLE, CANDLE_ACTOR...).
using namespace scripts::sample_parlour;

const Said NO_USE{"I can't use these two items together"};

// Where the pointer is, and which label the room shows: the earlier row of the hover list
// wins where regions overlap.
TEST(RoomHover, TheFirstRegionOfTheListThatHoldsThePointerNamesIt) {
  struct Case {
    Point at;
    const char* label;
  };
  const Case cases[] = {
      {{150, 60}, "Painting"},  // the painting lies over the window's edge
      {{180, 60}, "Painting"}, {{50, 40}, "Window"}, {{230, 130}, "Pendulum"},  // the pendulum lies inside the clock
      {{230, 60}, "Clock"},    {{430, 130}, "Door"}, {{20, 230}, "Way on"},
      {{320, 70}, "Mirror"},   {{300, 20}, "null"},  // nothing there
  };
  RoomHarness room(kParlour);
  for (const auto& c : cases) {
    room.hoverAt(c.at);
    EXPECT_EQ(room.label(), c.label) << c.at.x << ", " << c.at.y;
    const auto sent = room.messagesSent();
    EXPECT_EQ(sent.back(), std::string("CustomCursor ") +
                               (std::string(c.label) == "null" ? "_customEvent_CursorOFF" : "_customEvent_CursorON"));
  }
}

TEST(RoomHover, LabelsAreOffDuringACutscenePauseOrWhenTheirConditionFails) {
  RoomHarness room(kParlour, {{"Sample_WayBlocked", true}});
  room.hoverRegion(WAY_ON);
  EXPECT_EQ(room.label(), "null");
  room.hoverRegion(PAINTING);
  EXPECT_EQ(room.label(), "Painting");
  room.setAttribute("Cutscene", true);
  room.step();
  EXPECT_EQ(room.label(), "null");
  EXPECT_EQ(room.messagesSent().back(), "CustomCursor _customEvent_CursorOFF");
  room.setAttribute("Cutscene", false);
  room.pause();
  room.step();
  EXPECT_EQ(room.label(), "null");
  room.unpause();
  room.step();
  EXPECT_EQ(room.label(), "Painting");
}

// The traces about regions: a missing one, a listener refused for want of one.
std::vector<std::string> regionErrors(const RoomHarness& room) {
  std::vector<std::string> out;
  for (const auto& m : room.traces.messages())
    if (m.find("Region does not exist") != std::string::npos || m.find("null region") != std::string::npos)
      out.push_back(m);
  return out;
}

// A hotspot whose region the room removed on entry shows nothing and answers nothing;
// what the room dropped is no error, so nothing is traced.
TEST(RoomHover, ARegionDroppedOnEntryIsLeftOutWithoutATrace) {
  RoomHarness room(kParlour, {{"Candle_PickedUp", true}});
  EXPECT_FALSE(room.regionExists(CANDLE));
  EXPECT_EQ(room.sceneActor(CANDLE_ACTOR), nullptr);
  room.hoverAt({310, 165});
  room.wait(200);
  EXPECT_EQ(room.label(), "null");
  room.clickAt({310, 165});
  EXPECT_TRUE(room.linesShown().empty());
  EXPECT_EQ(regionErrors(room), std::vector<std::string>{});
}

// A region removed during the visit (the candle taken) is skipped by the labels from
// then on, and reported once, naming the region and the scene, not in every frame.
TEST(RoomHover, ARegionRemovedDuringTheVisitIsSkippedAndReportedOnce) {
  RoomHarness room(kParlour);
  room.clickRegion(CANDLE);
  ASSERT_FALSE(room.regionExists(CANDLE));
  room.hoverAt({310, 165});
  room.wait(200);
  EXPECT_EQ(room.label(), "null");
  const auto messages = regionErrors(room);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("Region does not exist. (region 5 \"Candle\" of scene 9838 ", 0), 0u) << messages[0];
  EXPECT_NE(messages[0].find(" in assets/data/scene-9838.xml)"), std::string::npos) << messages[0];
}

TEST(RoomHover, TheRightButtonPutsTheHeldItemBackOnce) {
  RoomHarness room(kParlour);
  room.rightClickAt({300, 20});
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), 0);
  room.selectItem("Key");
  room.rightClickAt({300, 20});
  EXPECT_EQ(room.text("Selected_Item"), "none");
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), 1);
}

// What a click on a hotspot says, with nothing or with an item in hand: the hotspot's
// own reaction, the reply for an item it knows, its own refusal or a random one.
TEST(RoomClicks, RepliesWithAndWithoutAnItem) {
  struct Case {
    int32_t region;
    const char* item;
    Said said;  // empty: no line
    bool randomRefusal;
    bool deselected;
  };
  const Case cases[] = {
      {CHEST, "none", {"It's locked."}, false, false},
      {CHEST, "Key", {"The key turns. The chest is open."}, false, true},
      {CHEST, "Hammer", {"That won't open it."}, false, true},
      {WINDOW, "none", {"I can't go out from here... The window is secured", "with metal bars."}, false, false},
      {WINDOW, "Key", NO_USE, false, true},
      {PAINTING, "none", {"What a creepy picture"}, false, false},  // a direct hotspot
      {PAINTING, "Key", {}, true, true},
  };
  for (const auto& c : cases) {
    RoomHarness room(kParlour);
    room.selectItem(c.item);
    room.clickRegion(c.region);
    EXPECT_EQ(room.lastLine(), c.said) << c.region << " with " << c.item;
    EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog"), c.randomRefusal ? 1 : 0);
    EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), c.deselected ? 1 : 0);
    EXPECT_EQ(room.text("Selected_Item"), c.deselected ? "none" : c.item);
  }
}

TEST(RoomClicks, APickupTakesTheItemAndTheHotspotIsGoneForGood) {
  RoomHarness room(kParlour);
  room.clickRegion(CANDLE);
  EXPECT_EQ(room.lastLine(), Said("A candle stub. It might come in handy."));
  EXPECT_TRUE(room.flag("Candle_PickedUp"));
  EXPECT_EQ(room.text("ShowItem_Animation"), "Candle_Inv");
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_SCENEAddToInvWithEffect"), 1);
  EXPECT_FALSE(room.regionExists(CANDLE));
  EXPECT_EQ(room.sceneActor(CANDLE_ACTOR), nullptr);
  room.reenter();
  EXPECT_FALSE(room.regionExists(CANDLE));
  EXPECT_EQ(room.sceneActor(CANDLE_ACTOR), nullptr);
}

// The click probe enters every region that holds the release point in that step, so
// both hotspots hear of a click where they overlap.
TEST(RoomClicks, OverlappingProbeRegionsBothHearTheClick) {
  RoomHarness room(kParlour);
  room.clickRegion(PENDULUM);
  EXPECT_TRUE(room.flag("Sample_PendulumTouched"));
  EXPECT_EQ(room.lastLine(), Said("It stopped at midnight."));
  auto probe = room.room()->_ClickActor;
  ASSERT_TRUE(probe);
  EXPECT_EQ(probe->getX(), -10);
  EXPECT_EQ(probe->getY(), -10);
}

// A hotspot click acts only while the game runs: not paused, nothing examined, no
// cut-scene, no transition.
TEST(RoomClicks, TheGateHoldsEveryHotspot) {
  const char* const states[] = {"Examining", "Cutscene", "paused", "transition"};
  for (const char* state : states) {
    RoomHarness room(kParlour);
    const std::string s = state;
    if (s == "paused")
      room.pause();
    else if (s == "transition")
      room.engine().switchScene(9830, com::quentyl::behavior::Script::createFadeOut(1, 0));
    else
      room.setAttribute(s, true);
    for (int32_t region : {WINDOW, PAINTING, CHEST}) room.clickRegion(region);
    EXPECT_TRUE(room.linesShown().empty()) << state;
    if (s != "transition") {
      EXPECT_EQ(room.room()->_ClickActor->getX(), -10) << state;
    }
  }
}

TEST(RoomClicks, CanMoveHoldsOnlyTheHotspotsThatAskForIt) {
  RoomHarness room(kParlour, {{"Can_Move", false}});
  room.clickRegion(WINDOW);
  EXPECT_EQ(room.linesShown().size(), 1u);
}

// An exit through a door: its sound on channel 10, the door closing in the next room,
// Next_Scene, and the loading scene 107 with a 0.5 s fade-out.
TEST(RoomExits, ADoorLeavesThroughTheLoadingRoad) {
  RoomHarness room(kParlour);
  room.clickRegion(DOOR);
  EXPECT_EQ(room.soundsPlayed(), (std::vector<std::string>{"430@10"}));
  EXPECT_TRUE(room.flag("Sound_DoorClose"));
  EXPECT_EQ(room.text("Next_Scene"), "Scene_Hall01");
  ASSERT_EQ(room.records.switches.size(), 1u);
  EXPECT_EQ(room.records.switches[0].scene, 107);
  EXPECT_DOUBLE_EQ(room.records.switches[0].leaveSeconds, 0.5);
  EXPECT_DOUBLE_EQ(room.records.switches[0].enterSeconds, 0);
  room.clickRegion(DOOR);  // the transition runs: the second click does nothing
  EXPECT_EQ(room.records.switches.size(), 1u);
}

TEST(RoomExits, TheNextRoomPlaysTheDoorClosingOnce) {
  RoomHarness room(kParlour, {{"Sound_DoorClose", true}});
  EXPECT_EQ(room.soundsPlayed(), (std::vector<std::string>{"429@11"}));
  EXPECT_FALSE(room.flag("Sound_DoorClose"));
  room.records.clear();
  room.reenter();
  EXPECT_TRUE(room.soundsPlayed().empty());
}

// During a chase an exit follows its rules over the chase code.
TEST(RoomExits, AChasedPlayerLeavesOnlyWhereTheRulesLetThem) {
  struct Case {
    rt::Value code;
    bool leaves;
    bool dies;
  };
  const Case cases[] = {{rt::Value(107), true, false},
                        {rt::Value(7), true, false},
                        {rt::Value(5), false, true},
                        {rt::Value(), false, true}};
  for (const auto& c : cases) {
    RoomHarness room(kParlour, {{"Chased", true}, {"ChaseState", c.code}});
    room.clickRegion(DOOR);
    EXPECT_EQ(room.switchedTo() == 107, c.leaves) << c.code.toString();
    EXPECT_EQ(room.room()->dying(), c.dies) << c.code.toString();
  }
  RoomHarness room(kParlour, {{"Chased", true}, {"ChaseState", 5}});
  room.clickRegion(WAY_ON);  // no rules: it leaves during any chase
  EXPECT_EQ(room.text("Next_Scene"), "Scene_Kitchen");
  EXPECT_FALSE(room.flag("Sound_DoorClose"));
}

// The entry task, 100 ms after the room's init: the autosave, then the room music.
TEST(RoomEntry, TheMusicAlreadyPlayingIsNeverRestarted) {
  struct Case {
    const char* music;
    bool chased, musicOn;
    std::vector<std::string> ops;  // "<op> <channel> <sound or amount>"
    const char* after;
  };
  const Case cases[] = {
      {"Ingame10", false, true, {}, "Ingame10"},
      {"Ingame11", false, true, {"fadeOut 4 2"}, "Ingame10"},
      {"Chase", false, true, {"loop 1 359", "fadeIn 1 1", "loop 4 1005", "volume 4 0"}, "Ingame10"},
      {"none", false, false, {"loop 1 359", "loop 4 1005", "volume 4 0"}, "Ingame10"},
      {"Chase", true, true, {}, "Chase"},
  };
  for (const auto& c : cases) {
    RoomHarness room(
        kParlour,
        {{"BackgroundMusic", c.music}, {"Chased", c.chased}, {"OPT_BGMEnabled", c.musicOn}, {"Can_Save", true}});
    room.records.sounds.clear();
    room.wait(200);
    std::vector<std::string> ops;
    for (const auto& op : room.records.sounds) {
      if (op.channel != 1 && op.channel != 4) continue;
      const bool withSound = op.op == "loop" || op.op == "play";
      char amount[32];
      std::snprintf(amount, sizeof amount, "%g", op.amount);
      ops.push_back(op.op + " " + std::to_string(op.channel) + " " + (withSound ? std::to_string(op.sound) : amount));
    }
    EXPECT_EQ(ops, c.ops) << c.music;
    EXPECT_EQ(room.text("BackgroundMusic"), c.after) << c.music;
    ASSERT_EQ(room.messageTimes("Inventory_Behaviour", "_customEvent_SaveGame").size(), 1u) << c.music;
    EXPECT_EQ(room.messageTimes("Inventory_Behaviour", "_customEvent_SaveGame")[0], 90) << c.music;
  }
}

TEST(RoomEntry, NoAutosaveWhileSavingIsOff) {
  RoomHarness room(kParlour, {{"Can_Save", false}});
  room.wait(300);
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_SaveGame"), 0);
  EXPECT_EQ(room.text("Current_Scene"), "Sample_Parlour");
  EXPECT_TRUE(room.flag("CanTakeSnapshot"));
}

// The lens (an actor of type 243) names what it finds.
TEST(RoomLens, TheLensNamesTheHotspotItEnters) {
  RoomHarness room(kParlour);
  auto lens = scripts::kit::createOnLayer(243, 300, 10, "Scene3");
  ASSERT_TRUE(lens);
  room.step(2);
  lens->setX(150);
  lens->setY(200);
  room.step(2);
  EXPECT_EQ(room.messageCount("Lense_v01", "_customEvent_OnObject"), 1);
  lens->setX(300);
  lens->setY(10);
  room.step(2);
  EXPECT_EQ(room.messageCount("Lense_v01", "_customEvent_NotOnObject"), 1);
}

}  // namespace room_kit_test

// The main hall's two release listeners (scene 21): the cut-scene step driver with its
// corner rule, and the click probe that follows releases outside cut-scenes.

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
using game_testing::Point;
using game_testing::RoomHarness;
using game_testing::Said;

// A hall waiting for the click of a cut-scene step.
std::shared_ptr<scripts::SceneEvents_21> waitingAt(RoomHarness& room, int code) {
  room.setAttribute("Cutscene", true);
  auto script = room.roomAs<scripts::SceneEvents_21>();
  script->_CutsceneDialog = code;
  return script;
}

// A release in the lower-right corner (where the pause button is) moves no cut-scene on;
// the current pointer decides, beside the corner a release counts.
TEST(HallCutscene, TheCornerDoesNotCount) {
  struct Case {
    Point at;
    bool counts;
  };
  for (const Case& c :
       {Case{{440, 230}, false}, Case{{430, 220}, false}, Case{{440, 200}, true}, Case{{420, 230}, true}}) {
    RoomHarness room(kSceneHall);
    auto script = waitingAt(room, 1);
    room.clickAt(c.at);
    EXPECT_EQ(script->_CutsceneDialog, c.counts ? 2 : 1) << c.at.x << ", " << c.at.y;
    EXPECT_EQ(room.cutsceneLines().size(), c.counts ? 1u : 0u);
  }
}

TEST(HallCutscene, NothingMovesOnWhilePausedOrWithoutACutscene) {
  RoomHarness paused(kSceneHall);
  auto script = waitingAt(paused, 41);
  paused.pause();
  paused.clickAt({240, 100});
  EXPECT_EQ(script->_CutsceneDialog, 41);
  paused.unpause();
  paused.setAttribute("Cutscene", false);
  paused.clickAt({240, 100});
  EXPECT_EQ(script->_CutsceneDialog, 41);
  paused.setAttribute("Cutscene", true);
  paused.clickAt({240, 100});
  EXPECT_EQ(script->_CutsceneDialog, 0);
}

// The codes that close a cut-scene: the line stops at the click, and 300 ms later the
// player has control and may save again.
TEST(HallCutscene, TheClosingCodesEndTheCutscene300MillisecondsLater) {
  for (int code : {14, 22, 32, 41}) {
    RoomHarness room(kSceneHall, {{"Can_Save", false}});
    auto script = waitingAt(room, code);
    room.clickAt({240, 100});
    EXPECT_EQ(script->_CutsceneDialog, 0) << code;
    const auto stops = room.messageTimes("Dialog_Behaviour", "_customEvent_StopCutsceneDialog");
    ASSERT_EQ(stops.size(), 1u) << code;
    const double clicked = stops[0];
    const auto ends = room.records.writesOf("Cutscene");
    room.wait(400);
    const auto writes = room.records.writesOf("Cutscene");
    ASSERT_EQ(writes.size(), ends.size() + 1) << code;
    EXPECT_FALSE(writes.back().value.toBool()) << code;
    // The end step is scheduled from the release listener, which runs before the
    // step's task pass: that pass counts it down already, so it lands one step early.
    EXPECT_DOUBLE_EQ(writes.back().at - clicked, 290) << code;
    EXPECT_TRUE(room.flag("Can_Save")) << code;
  }
}

// Codes of a timed part, or none at all, ignore clicks.
TEST(HallCutscene, ClicksDuringATimedPartAreIgnored) {
  for (int code : {0, 11, 13, 21, 31, 5}) {
    RoomHarness room(kSceneHall);
    auto script = waitingAt(room, code);
    room.clickAt({240, 100});
    EXPECT_EQ(script->_CutsceneDialog, code);
    EXPECT_TRUE(room.records.lines.empty());
    EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_StopCutsceneDialog"), 0);
  }
}

TEST(HallCutscene, WithoutSoundEffectsTheBoardsAndWallpaperAreSilent) {
  for (int code : {20, 30}) {
    RoomHarness room(kSceneHall, {{"OPT_SFXEnabled", false}});
    auto script = waitingAt(room, code);
    room.clickAt({240, 100});
    room.wait(5500);
    EXPECT_TRUE(playsOn(room, 18).empty()) << code;
    EXPECT_EQ(script->_CutsceneDialog, code + 2) << code;
  }
}

// Outside cut-scenes every accepted release moves the click probe there; examining or a
// transition leaves it where it was.
TEST(HallClickProbe, TheProbeFollowsAcceptedReleases) {
  RoomHarness room(kSceneHall);
  auto probe = room.room()->_ClickActor;
  room.clickAt({300, 30});
  EXPECT_DOUBLE_EQ(probe->getX(), 300);
  EXPECT_DOUBLE_EQ(probe->getY(), 30);
  room.setAttribute("Examining", true);
  room.clickAt({310, 40});
  EXPECT_DOUBLE_EQ(probe->getX(), 300);
  room.setAttribute("Examining", false);
  room.setAttribute("Cutscene", true);
  room.clickAt({310, 40});
  EXPECT_DOUBLE_EQ(probe->getX(), 300);
  room.setAttribute("Cutscene", false);
  room.engine().switchScene(9830, com::quentyl::behavior::Script::createFadeOut(1, 0));
  room.clickAt({310, 40});
  EXPECT_DOUBLE_EQ(probe->getX(), 300);
}

}  // namespace

// The two scenes the hall plays on entry (scene 21): the vision of the aunt (VisionIntro
// 1) and the discovery of the broken door (the first entry after the wires puzzle).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/models/Actor.h"
#include "game/kit/Timeline.h"
#include "game/rooms/Hall/SceneEvents_21.h"
#include "support/game/HallScene.h"
#include "support/game/RoomHarness.h"

namespace hall_vision_test {

using namespace hall_testing;
using game_testing::RoomHarness;
using game_testing::Said;
using scripts::SceneEvents_21;

std::shared_ptr<SceneEvents_21> hall(const RoomHarness& room) { return room.roomAs<SceneEvents_21>(); }

std::vector<double> lineTimes(const RoomHarness& room) {
  std::vector<double> out;
  for (const auto& l : room.records.lines) out.push_back(l.at);
  return out;
}

// The vision's lines and its end: each step is a link of the chain, so the n-th may
// land n steps of 10 ms early.
TEST(HallVision, TheVisionPlaysOnceAndEndsInASave) {
  RoomHarness room(kSceneHall, {{"VisionIntro", 1}, {"Can_Save", true}, {"OPT_SFXEnabled", true}});
  room.disable("Encounters");
  EXPECT_DOUBLE_EQ(room.attribute("VisionIntro").toFloat(), 2);
  EXPECT_TRUE(room.flag("Cutscene"));
  room.wait(200);
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_SaveGame"), 0) << "no autosave on entry";

  room.wait(17000);
  EXPECT_EQ(room.linesShown(), linesIn(SceneEvents_21::visionSteps()));
  const std::vector<double> expected = {2000, 6000, 11900, 15650};
  const auto links = scripts::kit::linksOf(SceneEvents_21::visionSteps());
  const auto times = lineTimes(room);
  ASSERT_EQ(times.size(), expected.size());
  for (size_t i = 0; i < times.size(); ++i) {
    EXPECT_LE(times[i], expected[i]);
    EXPECT_GE(times[i], expected[i] - 10.0 * links.back());
  }
  const auto stops = room.messageTimes("Dialog_Behaviour", "_customEvent_StopCutsceneDialog");
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_NEAR(stops[0], 14900, 100);
  EXPECT_EQ(playsOn(room, 13), (std::vector<int32_t>{sound::VisionSting, LUNGE_SOUND}));
  EXPECT_EQ(playsOn(room, 14), std::vector<int32_t>{sound::ScareHit});
  EXPECT_EQ(room.messageCount("Heartbeat", "_customEvent_StrongHB"), 1);
  EXPECT_EQ(room.messageCount("Heartbeat", "_customEvent_HighHB"), 1);
  EXPECT_FALSE(room.flag("Cutscene"));
  EXPECT_TRUE(room.flag("Can_Save"));
  const auto saves = room.messageTimes("Inventory_Behaviour", "_customEvent_SaveGame");
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_NEAR(saves[0], 16650, 10.0 * links.back());
  for (int32_t type : std::initializer_list<int32_t>{actor::Grain, AUNT_FAR_TYPE, AUNT_NEAR_TYPE, actor::Shadow})
    EXPECT_TRUE(room.actorsOfType(type).empty()) << type;

  room.reenter();
  room.records.clear();
  room.wait(3000);
  EXPECT_TRUE(room.linesShown().empty()) << "VisionIntro 2 plays nothing";
}

// The figures of the vision: the far one at 4000 ms, the near one from 11900 ms, the
// lunge at 15000 ms.
TEST(HallVision, TheAuntAppearsFarThenNear) {
  RoomHarness room(kSceneHall, {{"VisionIntro", 1}});
  room.disable("Encounters");
  room.wait(4100);
  auto far = hall(room)->_AuntVision;
  ASSERT_TRUE(far);
  EXPECT_EQ(far->typeID, AUNT_FAR_TYPE);
  EXPECT_DOUBLE_EQ(far->realScaleX, 0.3);
  EXPECT_EQ(room.actorsOfType(actor::Grain).size(), 1u);
  room.wait(8000);  // 12100
  auto near = hall(room)->_AuntVision;
  ASSERT_TRUE(near);
  EXPECT_EQ(near->typeID, AUNT_NEAR_TYPE);
  EXPECT_DOUBLE_EQ(near->realScaleX, 0.7);
  EXPECT_TRUE(room.actorsOfType(AUNT_FAR_TYPE).empty());
  // The lunge at 15000 ms is the 9th link of the chain, the figure's end at 15150 the
  // 10th: between the two.
  room.wait(2920);  // 15020
  EXPECT_DOUBLE_EQ(near->realScaleX, 1.5);
  EXPECT_DOUBLE_EQ(near->getX(), 144);
  EXPECT_DOUBLE_EQ(near->getY(), 106);
}

// A 3 s pause moves every later step 3 s later.
TEST(HallVision, APauseHoldsTheVision) {
  RoomHarness room(kSceneHall, {{"VisionIntro", 1}});
  room.disable("Encounters");
  room.wait(3000);
  room.pause();
  room.wait(3000);
  room.unpause();
  room.wait(14500);  // 20500: the save is due at 16650 + 3000
  const auto saves = room.messageTimes("Inventory_Behaviour", "_customEvent_SaveGame");
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_LE(saves[0], 19650);
  EXPECT_GE(saves[0], 19650 - 10.0 * scripts::kit::linksOf(SceneEvents_21::visionSteps()).back());
  const auto times = lineTimes(room);
  ASSERT_EQ(times.size(), 4u);
  EXPECT_NEAR(times[0], 2000, 20);
  EXPECT_NEAR(times[1], 9000, 40);
}

// The first entry after the wires puzzle: the door found, its line, the closing click.
TEST(HallBrokenDoor, TheOpenDoorIsFoundOnce) {
  RoomHarness room(kSceneHall, {{"WiresPuzzle_Solved", true}, {"Hall1_DoorBrokenFound", false}, {"Can_Save", true}});
  room.disable("Encounters");
  EXPECT_TRUE(room.flag("Cutscene"));
  EXPECT_FALSE(room.flag("Can_Save"));
  room.wait(200);
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_SaveGame"), 0);
  room.wait(420);  // 620
  EXPECT_TRUE(room.flag("Hall1_DoorBrokenFound"));
  EXPECT_DOUBLE_EQ(room.attribute("HeartbeatCounter").toFloat(), 5);
  EXPECT_EQ(playsOn(room, 11), std::vector<int32_t>{sound::ScareHit});
  EXPECT_EQ(lastArguments(room, "_customBlock_ZoomScare_In"), (std::vector<std::string>{"390", "135", "150", "1"}));
  room.wait(2000);  // 2620
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_ZoomScare_OUT"), 1);
  room.wait(1500);  // 4120
  EXPECT_EQ(room.cutsceneLines(), linesIn(SceneEvents_21::doorBrokenSteps()));
  room.clickAt({240, 100});
  EXPECT_EQ(hall(room)->_CutsceneDialog, 0) << "a click before 4600 ms does nothing";
  room.wait(500);  // 4620
  EXPECT_EQ(hall(room)->_CutsceneDialog, 41);
  room.clickAt({240, 100});
  EXPECT_EQ(hall(room)->_CutsceneDialog, 0);
  room.wait(310);
  EXPECT_FALSE(room.flag("Cutscene"));
  EXPECT_TRUE(room.flag("Can_Save"));

  room.reenter();
  room.records.clear();
  room.wait(5000);
  EXPECT_TRUE(room.cutsceneLines().empty());
}

// A scene left before 600 ms leaves the door unfound, so the next entry plays it again.
TEST(HallBrokenDoor, LeftBeforeTheDiscoveryTheDoorIsStillToBeFound) {
  RoomHarness room(kSceneHall, {{"WiresPuzzle_Solved", true}, {"Hall1_DoorBrokenFound", false}});
  room.wait(300);
  room.enter(RoomHarness::kQuietScene);
  room.wait(1000);
  EXPECT_FALSE(room.flag("Hall1_DoorBrokenFound"));
}

}  // namespace hall_vision_test

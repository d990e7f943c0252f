// The zoom toward a door that goes with a room change, played at frames of 10, 50 and
// 100 ms. On a slow machine the door's fade-out can end before the zoom's last step
// (the scene switches at the start of a frame, before that frame's steps run), and the
// zoom's tasks end with their scene: the next scene must still be shown at zoom 1, its
// view the whole stage, and stay so.
//   - the arrival's dining-room door: straight into the dining room (scene 29);
//   - the hall's stairs, a door of the rooms' shared exits: the loading road (107, 108) and
//     the corridor at the top of the stairs (27).

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/Engine.h"
#include "engine/models/Scene.h"
#include "game/ids/Scenes.h"
#include "game/rooms/Arrival/Ids.h"
#include "game/rooms/Hall/Ids.h"
#include "support/game/RoomHarness.h"
#include "support/game/SceneTime.h"

namespace door_zoom_frames_test {

using com::quentyl::Engine;
using game_testing::Point;
using game_testing::RoomHarness;

struct Door {
  const char* name;
  int32_t room;
  int32_t region;
  // The scenes the player passes through, in order, to the room behind the door.
  std::vector<int32_t> road;
};

const Door kDoors[] = {
    {"ArrivalDiningDoor", scripts::kSceneArrival, scripts::arrival::DINING_DOOR, {scripts::kSceneDiningRoom}},
    {"HallStairs",
     scripts::kSceneHall,
     scripts::hall::STAIRS,
     {scripts::kSceneQuickLoad1, scripts::kSceneQuickLoad2, scripts::kSceneStairsCorridor}},
};

// The arrival holds the hall with its monologue; five clicks read it.
void readTheArrivalMonologue(RoomHarness& room) {
  room.wait(700 - game_testing::sinceInit(room.now()));
  for (int i = 0; i < 5; ++i) {
    room.clickAt(Point{440, 20});
    room.wait(500);
  }
}

int32_t sceneShown(const RoomHarness& room) {
  const auto& engine = room.engine();
  return engine.scene && !engine.leave ? engine.scene->ID : -1;
}

class DoorZoomFrames : public testing::TestWithParam<std::tuple<Door, int>> {};

TEST_P(DoorZoomFrames, TheRoomBehindTheDoorIsShownAtZoomOne) {
  const auto& [door, frameMs] = GetParam();
  RoomHarness room(door.room);
  if (door.room == scripts::kSceneArrival) readTheArrivalMonologue(room);
  // The door is taken in a quick frame, the frames after it are slow (as when the zoom
  // itself loads the machine): the fade-out, which runs on the clock, ends at the start
  // of the frame that reaches its second, before that frame's steps; the zoom counts
  // steps and is then a few short of its end.
  const size_t enteredBefore = room.records.entries.size();
  room.clickRegion(door.region);
  ASSERT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_TransitionZoomEffect"), 1);
  room.setFrameLength(frameMs);

  // Each scene of the road as it is entered, and the room at its end a while after.
  const int32_t room_ = door.road.back();
  for (int frames = 0; sceneShown(room) != room_; ++frames) {
    ASSERT_LT(frames * frameMs, 20000) << "scene " << room_ << " was not entered";
    room.step();
  }
  std::vector<int32_t> entered;
  for (size_t i = enteredBefore; i < room.records.entries.size(); ++i) {
    const auto& entry = room.records.entries[i];
    entered.push_back(entry.scene);
    EXPECT_EQ(entry.zoom, 1) << "scene " << entry.scene << " entered at " << entry.at << " ms";
  }
  EXPECT_EQ(entered, door.road);
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(room.engine().zoomMultiplier, 1);
    EXPECT_EQ(Engine::screenScaleX, Engine::originalScaleX);
    EXPECT_EQ(Engine::screenWidth, 480);
    EXPECT_EQ(Engine::screenHeight, 270);
    room.wait(200);
  }
  ASSERT_FALSE(room.records.zooms.empty());
  EXPECT_EQ(room.records.zooms.back().zoom, 1);
}

INSTANTIATE_TEST_SUITE_P(Frames, DoorZoomFrames,
                         testing::Combine(testing::ValuesIn(kDoors), testing::Values(10, 50, 100)),
                         [](const testing::TestParamInfo<std::tuple<Door, int>>& info) {
                           return std::string(std::get<0>(info.param).name) + "At" +
                                  std::to_string(std::get<1>(info.param)) + "ms";
                         });

}  // namespace door_zoom_frames_test

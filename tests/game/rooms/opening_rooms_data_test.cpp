// The sample game holds what the opening rooms address by id or name: each room's
// regions, placed actors and layers, and the actor types, sounds and fonts they use.
// A missing one is named.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/behavior/Script.h"
#include "support/game/RoomHarness.h"

namespace {

using com::quentyl::behavior::Script;
using game_testing::RoomHarness;

struct RoomData {
  int32_t scene;
  std::vector<int32_t> regions;
  std::vector<int32_t> actors;
  std::vector<std::string> layers;
  std::vector<int32_t> types;
  std::vector<int32_t> sounds;
  std::vector<int32_t> fonts;
};

void PrintTo(const RoomData& d, std::ostream* os) { *os << "scene " << d.scene; }

class OpeningRoomData : public testing::TestWithParam<RoomData> {};

TEST_P(OpeningRoomData, HoldsEverythingTheRoomNames) {
  const RoomData& d = GetParam();
  RoomHarness room(d.scene);
  for (int32_t id : d.regions) EXPECT_TRUE(Script::getRegion(id)) << "region " << id;
  for (int32_t id : d.actors) EXPECT_TRUE(room.sceneActor(id)) << "scene actor " << id;
  for (const auto& name : d.layers) EXPECT_TRUE(Script::getLayer(1, name)) << "layer " << name;
  for (int32_t id : d.types) EXPECT_TRUE(Script::getActorType(id)) << "actor type " << id;
  for (int32_t id : d.sounds) EXPECT_TRUE(Script::getSound(id)) << "sound " << id;
  for (int32_t id : d.fonts) EXPECT_TRUE(Script::getFont(id)) << "font " << id;
}

// The frame's pointer (1162) on "Cursor" in every room, the click probe (1040) on
// "InvItems" in the rooms that use one.
INSTANTIATE_TEST_SUITE_P(
    Rooms, OpeningRoomData,
    testing::Values(RoomData{31, {0, 1, 2, 3, 4, 5, 6}, {}, {"Cursor"}, {1162}, {425, 429, 430}, {}},
                    RoomData{29,
                             {3, 6, 7, 8, 9, 10, 11},
                             {4, 6, 7, 8, 9, 10, 13, 16, 18},
                             {"Cursor", "InvItems", "Scene1", "Scene2", "Scene3"},
                             {1162, 1040, 65, 67, 249, 1091},
                             {429,  430,  1219, 1220, 1221, 1186, 1184, 1188, 363, 1143,
                              1144, 1200, 1070, 123,  1227, 996,  1199, 1228, 359, 1005},
                             {}},
                    RoomData{51,
                             {3, 6, 7, 8, 10, 11, 12, 13},
                             {4},
                             {"Cursor", "InvItems", "Scene1", "Tutorial", "HUD3"},
                             {1162, 1040, 399, 433, 435, 765, 1113, 1115},
                             {359, 430, 1005},
                             {39, 1150}}));

}  // namespace

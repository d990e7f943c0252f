// The sample data holds what the hall's two scenes (21 and 25) name: their regions, the
// scene actors their scripts restore and move, the actor types they create and the
// sounds they play.

#include <gtest/gtest.h>

#include "engine/behavior/Script.h"
#include "support/game/HallScene.h"
#include "support/game/RoomHarness.h"

namespace {

using com::quentyl::behavior::Script;
using game_testing::RoomHarness;

void expectTypesAndSounds(std::initializer_list<int32_t> types, std::initializer_list<int32_t> sounds) {
  for (int32_t type : types) EXPECT_TRUE(Script::getActorType(type)) << "actor type " << type;
  for (int32_t sound : sounds) EXPECT_TRUE(Script::getSound(sound)) << "sound " << sound;
}

TEST(HallData, TheMainHallHoldsWhatItsScriptNames) {
  // With the closet unlocked, so that init keeps actor 19 (it recycles 8 instead).
  RoomHarness room(scripts::kSceneHall, {{"ClosetUnlocked", true}});
  for (int32_t region = 0; region <= 11; ++region) EXPECT_TRUE(room.regionExists(region)) << "region " << region;
  for (int32_t actor : {6, 7, 9, 10, 11, 19, 21, 22}) EXPECT_TRUE(room.sceneActor(actor)) << "actor " << actor;
  expectTypesAndSounds({1162, 1040, 154, 1046, 613, 381, 225, 1121, 921, 67, 150, 243},
                       {429,  359,  1005, 428,  426, 430, 1177, 1229, 1183, 1176, 363, 1198, 1143,
                        1144, 1200, 1070, 1227, 123, 851, 112,  37,   995,  996,  997, 998,  1233});
}

TEST(HallData, TheFrontDoorSideHoldsWhatItsScriptNames) {
  RoomHarness room(25);
  for (int32_t region = 2; region <= 10; ++region) EXPECT_TRUE(room.regionExists(region)) << "region " << region;
  EXPECT_TRUE(room.sceneActor(4));
  expectTypesAndSounds({1162, 381},
                       {359, 1005, 1165, 1230, 428, 1222, 995, 996, 997, 998, 1198, 1143, 1144, 1200, 1070, 1227, 123});
}

}  // namespace

// Every room the player walks in with the inventory in hand places the inventory bar:
// one HUD builder (type 303) at (0, 220) on "HUD1", which lays out the bar along the
// stage's bottom (y 220 to 270), its page arrows, the pause button and the icons. No
// region of such a room reaches below y 220, where a click on the bar would be taken
// for a click on the room.

#include <gtest/gtest.h>

#include "engine/behavior/Script.h"
#include "engine/models/Region.h"
#include "engine/models/Scene.h"
#include "engine/models/scene/ActorInstance.h"
#include "engine/models/scene/layers/RegularLayer.h"
#include "support/game/RoomHarness.h"

namespace {

using com::quentyl::behavior::Script;
using com::quentyl::models::Region;
using com::quentyl::models::scene::ActorInstance;
using game_testing::RoomHarness;

constexpr int32_t kHudBuilderType = 303;
constexpr double kBarTop = 220;

class RoomWithInventoryBar : public testing::TestWithParam<int32_t> {};

TEST_P(RoomWithInventoryBar, PlacesOneHudBuilderAndKeepsItsRegionsAboveTheBar) {
  RoomHarness room(GetParam());
  auto scene = Script::getScene();
  ASSERT_TRUE(scene && scene->actors);
  auto hud = Script::getLayer(1, "HUD1");
  ASSERT_TRUE(hud);

  int builders = 0;
  for (auto& [aid, value] : *scene->actors) {
    auto placed = value.as<ActorInstance>();
    if (!placed || placed->actorID != kHudBuilderType) continue;
    ++builders;
    EXPECT_EQ(placed->x, 0) << "HUD builder " << aid;
    EXPECT_EQ(placed->y, kBarTop) << "HUD builder " << aid;
    EXPECT_EQ(placed->layerID, hud->ID) << "HUD builder " << aid;
  }
  EXPECT_EQ(builders, 1);

  const auto regions = Script::getAllRegions();
  for (auto& value : regions->items) {
    auto region = value.as<Region>();
    ASSERT_TRUE(region);
    EXPECT_LE(region->getY(true) + region->regionHeight, kBarTop) << "region " << region->getID();
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomWithInventoryBar,
                         testing::Values(21, 22, 24, 25, 26, 27, 28, 29, 31, 35, 36, 47, 51, 55),
                         testing::PrintToStringParamName());

}  // namespace

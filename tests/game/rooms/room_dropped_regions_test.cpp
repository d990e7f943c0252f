// The rooms whose restore drops regions (of items taken, things moved) entered in that
// state: what a room dropped gets no hover row, no hotspot and no lens listener, and
// nothing about it is traced as an error, neither on entry nor while the pointer is
// about (the hover walk tests every row while the pointer is over no region).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/models/Scene.h"
#include "runtime/OrderedMap.h"
#include "support/game/RoomHarness.h"

namespace room_dropped_regions_test {

using game_testing::RoomHarness;

struct Case {
  int32_t scene;
  RoomHarness::Attributes attributes;
};

std::string describe(const Case& c) {
  std::string out = "scene " + std::to_string(c.scene);
  for (const auto& [name, value] : c.attributes) out += " " + name;
  return out;
}

// The regions the scene's file defines that the running room no longer holds.
std::vector<int32_t> droppedRegions(const RoomHarness& room) {
  std::vector<int32_t> dropped;
  for (const auto& [id, definition] : *com::quentyl::Engine::engine->scene->regions)
    if (!room.regionExists(id)) dropped.push_back(id);
  return dropped;
}

bool isRegionError(const std::string& message) {
  return message.find("Region does not exist") != std::string::npos ||
         message.find("listener function to null region") != std::string::npos;
}

TEST(RoomDroppedRegions, WhatTheRestoreDroppedIsLeftOutWithoutATrace) {
  const Case cases[] = {
      {21, {{"Matches_PickedUp", true}}},
      {21, {{"Corridor3_Wallpaper_Removed", true}}},
      {22, {{"Radio_PickedUp", true}, {"JournalPage09_PickedUp", true}}},
      {26, {{"Corridor3_Wallpaper_Removed", true}}},
      {36, {{"LetterOpener_PickedUp", true}, {"Paperweight_PickedUp", true}}},
      {47,
       {{"Paint_PickedUp", true}, {"WashingMachine_Moved", true}, {"MrBeef_PickedUp", true}, {"Broom_PickedUp", true}}},
      {55, {{"TeaCup_PickedUp", true}}},
      {9838, {{"Candle_PickedUp", true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(describe(c));
    RoomHarness room(c.scene, c.attributes);
    EXPECT_FALSE(droppedRegions(room).empty()) << "the case drops no region";
    room.hoverAt({-5, -5});
    room.wait(200);
    for (const auto& message : room.traces.messages()) EXPECT_FALSE(isRegionError(message)) << message;
  }
}

}  // namespace room_dropped_regions_test

#pragma once
// Readings of a room's records that the tests of the living rooms, the study and the
// kid's room share.

#include <string>
#include <vector>

#include "support/game/RoomHarness.h"

// In a namespace of their own, so that argument-dependent lookup on RoomHarness does
// not find them beside another group's helper of the same name.
namespace game_testing::living_rooms {

// The sounds of that operation ("play", "loop", "fadeOut" ...) on the channel, in order.
inline std::vector<std::string> playedOn(const RoomHarness& room, int32_t channel, const char* op = "play") {
  std::vector<std::string> out;
  for (const auto& s : room.records.soundsOn(channel))
    if (s.op == op) out.push_back(std::to_string(s.sound));
  return out;
}

}  // namespace game_testing::living_rooms

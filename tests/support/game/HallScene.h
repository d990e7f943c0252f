#pragma once
// The main hall (scene 21) and the front-door side (scene 25) as their tests name them:
// regions, scene actors and the helpers the hall's tests share.

#include <cstdint>
#include <string>
#include <vector>

#include "support/game/RoomHarness.h"

namespace hall_testing {

constexpr int32_t kHall = 21;

enum HallRegion : int32_t {
  STAIRS = 0,
  LIVING_ROOM = 1,
  PAINTING = 2,
  FIREPLACE = 3,
  DINING_DOOR = 4,
  TURN_AROUND = 5,
  CLOSET = 6,
  MATCHBOX = 7,
  GLYPH = 8,
  WALLPAPER = 9,
  HANGER = 10,
  COAT = 11
};

// Scene actors of the hall.
constexpr int32_t HANGER_ACTOR = 6, BROKEN_DOOR = 7, CLOSET_BOARDS = 8, FIREPLACE_FILLING = 9, FLAMES = 10,
                  MATCHBOX_ACTOR = 11, OPEN_CLOSET = 19, HANGING_COAT = 21, CLOSED_DOOR = 22;
// Actor types the hall creates.
constexpr int32_t COAT_TYPE = 154, BUTTONS_TYPE = 1046, GLYPH_TYPE = 613, SHADOW_TYPE = 381;

// The plays of sounds on a channel, by sound id, in order.
inline std::vector<int32_t> playsOn(const game_testing::RoomHarness& room, int32_t channel) {
  std::vector<int32_t> out;
  for (const auto& s : room.records.soundsOn(channel))
    if (s.op == "play") out.push_back(s.sound);
  return out;
}

// The harness times of the plays of a sound on a channel.
inline std::vector<double> playTimes(const game_testing::RoomHarness& room, int32_t sound, int32_t channel) {
  std::vector<double> out;
  for (const auto& s : room.records.soundsOn(channel))
    if (s.op == "play" && s.sound == sound) out.push_back(s.at);
  return out;
}

// The arguments of the last message of that name, each as text (none when no such
// message was sent).
inline std::vector<std::string> lastArguments(const game_testing::RoomHarness& room, const std::string& message) {
  std::vector<std::string> out;
  for (auto it = room.records.messages.rbegin(); it != room.records.messages.rend(); ++it) {
    if (it->name != message) continue;
    if (it->args)
      for (int32_t i = 0; i < it->args->length(); ++i) out.push_back(it->args->get(i).toString());
    break;
  }
  return out;
}

// Steps until `ms` after the harness time `since`.
inline void waitUntil(game_testing::RoomHarness& room, double since, double ms) { room.wait(ms - (room.now() - since)); }

}  // namespace hall_testing

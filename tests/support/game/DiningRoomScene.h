#pragma once
// What the dining room's tests (scene 29, the first visit and the chase) share: the
// room's script in the harness and a sound as the records show it.

#include <cstdint>
#include <memory>
#include <string>

#include "game/ids/Scenes.h"
#include "game/rooms/DiningRoom/SceneEvents_29.h"
#include "support/game/RoomHarness.h"

namespace game_testing::dining {

constexpr int32_t kDiningRoom = scripts::kSceneDiningRoom;

inline std::shared_ptr<scripts::SceneEvents_29> script(const RoomHarness& room) {
  return room.roomAs<scripts::SceneEvents_29>();
}

// The sound on its channel, "<sound>@<channel>", as soundsPlayed() lists it.
inline std::string played(int32_t sound, int32_t channel) {
  return std::to_string(sound) + "@" + std::to_string(channel);
}

}  // namespace game_testing::dining

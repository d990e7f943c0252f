#pragma once
// The rooms of the game as the build holds them: every scene script registered under
// "scripts.SceneEvents_<id>" that is a room script (scripts::RoomScript), for ids of
// the game's scene list (the sample data's own scenes, from 9000 up, are fixtures of
// the engine and the room kit). A room added to the build joins the list by itself.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/rooms/RoomScript.h"
#include "runtime/ClassInfo.h"

namespace game_testing {

inline constexpr int32_t kFirstSampleOwnScene = 9000;

inline std::vector<int32_t> roomScenes() {
  static const std::string prefix = "scripts.SceneEvents_";
  std::vector<int32_t> ids;
  for (const auto& name : rt::registry::names()) {
    if (name.rfind(prefix, 0) != 0) continue;
    const std::string digits = name.substr(prefix.size());
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    const int32_t id = std::stoi(digits);
    if (id >= kFirstSampleOwnScene) continue;
    if (std::dynamic_pointer_cast<scripts::RoomScript>(rt::registry::create(name))) ids.push_back(id);
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

}  // namespace game_testing

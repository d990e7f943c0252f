#pragma once
// The numbers of the arrival in the hall (scene 31, "Scene_Hall01_Intro"), each written
// once: its regions by their ids in the scene data. Plain data with no engine types, so
// that the room's script, the sample data generator (tools/gen_assets/Room31.cpp) and
// the room's tests read the same ids.

#include <cstdint>

namespace scripts::arrival {

enum Region : int32_t {
  STAIRS = 0,          // a reminder; lies over the dining-room door's left edge
  CLOSET_DOOR = 1,     // a label only
  TO_LIVING_ROOM = 2,  // a reminder
  PAINTING = 3,        // a reminder
  FIREPLACE = 4,       // a label only
  DINING_DOOR = 5,     // straight into the first dining-room visit
  BEHIND = 6,          // the front door behind the player: a label only
};

// The arrival's music, looped on channel 1.
inline constexpr int32_t ARRIVAL_MUSIC = 425;

}  // namespace scripts::arrival

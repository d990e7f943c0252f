#pragma once
// The numbers of the front-door side of the hall (scene 25, "Scene_Hall02"), each
// written once: its regions and scene actor by their ids in the scene data, and its own
// sounds. Plain data
// with no engine types, so that the room's script, the sample data generator
// (tools/gen_assets/Room25.cpp) and the room's tests read the same ids.

#include <cstdint>

namespace scripts::front_door {

enum Region : int32_t {
  WINDOW = 2,          // the barred window ("Glass")
  WAY_BACK = 3,        // back to the main hall, at the left edge
  PORTRAIT = 4,        // the count's portrait ("Painting")
  LUGGAGE = 5,         // the luggage, closed
  MIRROR = 6,          // the old mirror
  UMBRELLA_STAND = 7,  // the umbrella stand with journal page 11
  OPEN_LUGGAGE = 8,    // the luggage, open
  WAY_BACK_TOO = 9,    // back to the main hall, at the right edge
  FRONT_DOOR = 10,     // the locked front door
};

// The scene's actor: the luggage ("Open" once opened, then at (50, 175)).
enum SceneActor : int32_t {
  LUGGAGE_ACTOR = 4,
};

// The sounds only this room plays (the shared ones are in game/ids/Sounds.h).
enum RoomSound : int32_t {
  DOOR_SHAKEN = 1230,     // the front door shaken as the arrival's second line comes
  LUGGAGE_UNZIPS = 1222,  // the luggage opened in the dark
};

}  // namespace scripts::front_door

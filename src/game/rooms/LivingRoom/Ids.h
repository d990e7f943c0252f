#pragma once
// The living room's (scene 22) region and scene-actor ids, shared by the room's script,
// its generator file and its tests. Plain numbers with no engine types, so that the
// generator may include it.

#include <cstdint>

namespace scripts::living_room {

// The regions, named by their hover labels.
enum Region : int32_t {
  TO_HALL_DOOR = 0,  // "To hall", the way back to the hall
  WAY_RIGHT = 1,     // "Go right", to the second living room
  BOOKCASE = 3,      // the bookcase whose cut-scene leads to the close-up
  DRAWER = 4,        // the drawer at the bottom of the bookcase
  PLANT = 5,         // the vase with the plant
  RADIO = 6,         // the radio to take
  CURTAIN = 7,       // the curtain over the barred window
  NEWSPAPER = 8,     // the newspaper to take
};

// The actors the scene places.
enum SceneActor : int32_t {
  RADIO_ACTOR = 4,       // the radio, gone once taken
  PLANT_ACTOR = 5,       // the plant: "Animation 1" revived, "Animation 0" pulled out
  DRAWER_ACTOR = 9,      // the bookcase door: "Closed", "Open"
  NEWSPAPER_ACTOR = 13,  // the newspaper, gone once taken
};

}  // namespace scripts::living_room

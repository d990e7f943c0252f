#pragma once
// The later dining room's (scene 55) own numbers: its regions and the scene actors its
// script and its chases address. Plain data, shared by the room's script, the sample
// data generator's room file (tools/gen_assets/Room55.cpp) and the room's tests.

#include <cstdint>

namespace scripts::later_dining_room {

// The regions, named by their hover labels.
enum Region : int32_t {
  WINDOW = 1,        // the barred window
  CHAIR = 2,         // the chair under the lens
  PAINTING = 4,      // the painting, over the window's right edge
  PAINTING_TOO = 5,  // the rest of the painting
  TO_KITCHEN = 6,    // the way to the kitchen
  HONEY = 7,         // the jar of honey, over the teacup's left edge
  TEACUP = 8,        // the teacup, gone once taken
  BACK = 9,          // "Turn around", back to the hall
};

enum SceneActor : int32_t {
  TABLE_END = 4,     // the table's end, put in front of a chaser that reaches it
  TEACUP_ACTOR = 9,  // the teacup ("Bloody" once the pasta was eaten), gone once taken
  FRONT_CHAIR = 10,  // the chair in front of the table
  HONEY_ACTOR = 11,  // the jar of honey, gone once taken
  FAR_DOOR = 16,     // the door the chasers come through ("Animation 1" until the broken door is found)
};

}  // namespace scripts::later_dining_room

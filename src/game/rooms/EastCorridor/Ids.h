#pragma once
// The east corridor's (scene 26) own numbers: its regions and the scene actors its
// script and its chases address. Plain data, shared by the room's script, the sample
// data generator's room file (tools/gen_assets/Room26.cpp) and the room's tests.

#include <cstdint>

namespace scripts::east_corridor {

// The regions, named by their hover labels.
enum Region : int32_t {
  WALLPAPER = 0,    // the torn wallpaper, gone once removed
  SECOND_DOOR = 1,  // the locked door the bathroom key is for
  STUDIO_DOOR = 2,  // the door to the study, over the box's right edge
  BACK = 3,         // "Go back", to the stairs corridor
  BOX = 4,          // the wooden box with the study drawer's key
  DRAWERS = 6,      // the open drawers
};

enum SceneActor : int32_t {
  BOX_ACTOR = 4,         // the wooden box: "Open" once forced
  WALLPAPER_ACTOR = 5,   // the wallpaper piece, gone once removed
  OPEN_STUDIO_DOOR = 7,  // the study door opened, shown once it is unlocked
  CABINET = 10,          // the cabinet the chasers pass, hidden while they come
};

}  // namespace scripts::east_corridor

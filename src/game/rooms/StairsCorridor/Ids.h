#pragma once
// The stairs corridor's (scene 27) own numbers: its regions, the scene actors its
// script and its chases address and the actor types only this room creates. Plain
// data, shared by the room's script, the sample data generator's room file
// (tools/gen_assets/Room27.cpp) and the room's tests.

#include <cstdint>

namespace scripts::stairs_corridor {

// The regions, named by their hover labels.
enum Region : int32_t {
  STAIRS = 0,   // the stairs down to the entrance hall
  RIGHT = 1,    // "Go right", to the east corridor
  LEFT = 2,     // "Go left", to the west corridor, over the bedroom door's left edge
  DOOR = 3,     // the bedroom door with the handle to unscrew
  DRAWERS = 4,  // the drawers with the glue, over the way right's top
  SCONCE = 5,   // the dim light
  MIRROR = 6,   // the dusty mirror
  BOWL = 7,     // "Decorative bowl", where the sock monkey gets its hair
};

enum SceneActor : int32_t {
  HANDLE_ACTOR = 3,       // the bedroom door's handle, gone once taken
  OPEN_DRAWER_ACTOR = 5,  // the drawer opened, kept once opened
  BOWL_ACTOR = 7,         // the bowl: "Animation 1"/"Animation 2" with the hair in it
  CABINET = 13,           // the cabinet a chaser passes, hidden while it comes
};

enum ActorType : int32_t {
  OPENED_DRAWER_TYPE = 680,  // the drawer as it opens
};

}  // namespace scripts::stairs_corridor

#pragma once
// The west corridor's (scene 24) own numbers: its regions, the scene actors its script
// addresses and the actor types only this room creates. Plain data, shared by the
// room's script, the sample data generator's room file (tools/gen_assets/Room24.cpp)
// and the room's tests.

#include <cstdint>

namespace scripts::west_corridor {

// The regions, named by their hover labels.
enum Region : int32_t {
  KID_DOOR = 0,         // "Door", the kid's room door, locked until the handle is fitted
  PORTRAIT = 1,         // "Painting", grandma's portrait that strikes once the door is open
  BACK = 2,             // "Go back", to the stairs corridor
  SCONCE = 3,           // the flickering light with the wire to cut
  WALLPAPER = 4,        // the wallpaper
  SECOND_PAINTING = 5,  // "Depressing painting"
};

enum SceneActor : int32_t {
  OPEN_KID_DOOR = 2,  // the kid's room door opened, shown once it is unlocked
  TEDDY_BEAR = 4,     // the teddy bear by the opened door
  LIGHT_ACTOR = 8,    // the light fitting: "Animation 1" once its wire is cut
};

enum ActorType : int32_t {
  GLYPH_TYPE = 268,   // the protection glyph painted on the portrait
  HANDLE_TYPE = 696,  // the handle fitted on the kid's room door
};

}  // namespace scripts::west_corridor

#pragma once
// The tutorial bedroom's (scene 51) own numbers: its regions, the scene actors its
// script addresses and the actor types only this room creates. Plain data, shared by
// the room's script, the sample data generator's room file (tools/gen_assets/Room51.cpp)
// and the room's tests.

#include <cstdint>

namespace scripts::tutorial_bedroom {

// The regions, named by their hover labels.
enum Region : int32_t {
  MIRROR = 3,       // the old mirror
  DOOR = 6,         // the door's click: shut until the tutorial is over
  FILE_FOLDER = 7,  // "Journal", the file folder to pick up
  BED = 8,          // the bed with the cutter under it
  CURTAIN = 10,     // the curtain
  DRAWER = 11,      // the locked drawer a letter opener opens
  DOOR_LABEL = 12,  // the door's label, a little larger than its click
  DRAWERS = 13,     // the chest of drawers with the lotion
};

enum SceneActor : int32_t {
  TUTORIAL_SCENERY = 1,  // the tutorial's scenery actor on the layer "Tutorial"
  FOLDER_ACTOR = 4,      // the file folder, gone once taken
};

enum ActorType : int32_t {
  YES_BUTTON_TYPE = 433,  // a panel's yes button ("Got it!")
  NO_BUTTON_TYPE = 435,   // the "show paths" question's no button
  HAND_TYPE = 1113,       // a pointing hand: "Animation 1" pressed, "Animation 0" lifted
  FOOTSTEPS_TYPE = 765,   // the footsteps icon of the "show paths" question
  SCENERY_TYPE = 1115,    // the tutorial's scenery
  BRUSH_TYPE = 399,       // the face brush inside the opened drawer
};

}  // namespace scripts::tutorial_bedroom

#pragma once
// The aunt's bedroom's (scene 28) own numbers: its regions and the scene actors its
// script and its chase deaths address. Plain data, shared by the room's script, the
// sample data generator's room file (tools/gen_assets/Room28.cpp) and the room's tests.

#include <cstdint>

namespace scripts::bedroom {

// The regions, named by their hover labels.
enum Region : int32_t {
  DRAWERS = 2,  // the chest of drawers with the old clothes
  MIRROR = 3,   // the old mirror
  BED = 7,      // the bed to hide under during a chase
  CURTAIN = 8,  // the curtain over the barred window
  DRAWER = 9,   // the stuck drawer with the face brush and the paper
  DOOR = 10,    // the door out to the stairs corridor
  CHEST = 11,   // the chest the journal lies on
};

enum SceneActor : int32_t {
  OPEN_DRAWER_ACTOR = 4,  // the drawer opened, shown once the letter opener freed it
  JOURNAL_ACTOR = 5,      // the file folder on the chest, gone once taken
  NIGHTSTAND = 7,         // the nightstand
  WARDROBE = 8,           // the wardrobe, hidden while a chaser comes in
};

}  // namespace scripts::bedroom

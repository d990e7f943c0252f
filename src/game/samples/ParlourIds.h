#pragma once
// The sample parlour's (scene 9838) own numbers: its regions and the scene actors its
// script addresses. Shared by the scene's script and the sample data generator's file
// (tools/gen_assets/SampleParlour.cpp).

#include <cstdint>

namespace scripts::sample_parlour {

// The regions, named by their hover labels.
enum Region : int32_t {
  DOOR = 0,      // the door to the hall
  WINDOW = 1,    // the barred window
  PAINTING = 2,  // over the window's right edge
  CLOCK = 3,
  PENDULUM = 4,  // inside the clock
  CANDLE = 5,    // gone once taken
  CHEST = 6,
  WAY_ON = 7,  // blocked while Sample_WayBlocked
  MIRROR = 8,
};

enum SceneActor : int32_t {
  CANDLE_ACTOR = 1,  // the lit candle, gone once taken
  CHEST_ACTOR = 2,   // "Closed" and "Open"
};

}  // namespace scripts::sample_parlour

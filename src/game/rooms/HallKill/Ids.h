#pragma once
// The numbers of the hall's kill scene (scene 23, "Scene_Hall01_Death01"), each written
// once: its region and scene actors by their ids in the scene data. Plain data with no
// engine types, so that the room's script, the sample data generator
// (tools/gen_assets/Room23.cpp) and the tests read the same ids. The glyph it draws is
// the hall's (hall::GLYPH_TYPE).

#include <cstdint>

namespace scripts::hall_kill {

// The scene's one region: the wallpaper, gone once the glyph is uncovered.
enum Region : int32_t {
  WALLPAPER = 9,
};

// The scene's actors.
enum SceneActor : int32_t {
  MATCHES = 9,  // the matches, gone once taken in the hall
  LAMP = 13,    // hidden as the aunt comes
  CANDLE = 14,  // hidden as the aunt comes
};

}  // namespace scripts::hall_kill

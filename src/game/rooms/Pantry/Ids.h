#pragma once
// The pantry's (scene 9839) own numbers: its regions and the scene actors its script
// addresses. Plain data, shared by the room's script, the sample data generator's room
// file (tools/gen_assets/Room9839.cpp) and the room's tests.

#include <cstdint>

namespace scripts::pantry {

// The pantry is a scene of the sample data, outside the game's scene list; a room of the
// game takes its id from game/ids/Scenes.h (kSceneLaterDiningRoom ...) instead.
inline constexpr int32_t SCENE = 9839;

// The regions, named by their hover labels.
enum Region : int32_t {
  SHELF = 1,  // the shelf of empty jars
  MILK = 2,   // the bottle of milk, gone once taken
  BACK = 3,   // "Turn around", back to the dining room
};

enum SceneActor : int32_t {
  MILK_BOTTLE = 5,  // the bottle of milk, gone once taken
};

}  // namespace scripts::pantry

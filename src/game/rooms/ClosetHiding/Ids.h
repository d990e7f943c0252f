#pragma once
// The closet hiding place's (scene 103) own numbers, shared by the room's script, the
// sample data generator's room file (tools/gen_assets/Room103.cpp) and the room's tests.

#include <cstdint>

namespace scripts::closet_hiding {

enum SceneActor : int32_t {
  CLOSET_DOOR = 4,  // the closet door seen from inside, which the chaser bursts through
};

}  // namespace scripts::closet_hiding

#pragma once
// The kid's room's (scene 32) own numbers, shared by the room's script, its generator file
// and its tests.

#include <cstdint>

namespace scripts::kid_room {

inline constexpr int32_t MONSTER_TYPE = 1174;  // the actor type of the monster that strikes at the end

}  // namespace scripts::kid_room

#pragma once
// The actor types the game's code creates or tests by number, each id (the type's number
// in the game data, also the N of its ActorEvents_N script) written once.

#include <cstdint>

namespace scripts::actor {

inline constexpr int32_t Aunt = 67;       // the aunt, as a chaser or a figure of a cut-scene
inline constexpr int32_t Creature = 150;  // the creature that hunts the player
inline constexpr int32_t Shadow = 381;    // the dark shade laid over the stage for a scare
inline constexpr int32_t Grain = 225;     // the film grain of a vision

}  // namespace scripts::actor

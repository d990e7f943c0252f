#pragma once
// The actor types the game's code creates or tests by number, each id (the type's number
// in the game data, also the N of its ActorEvents_N script) written once.

#include <cstdint>

namespace scripts::actor {

inline constexpr int32_t Aunt = 67;       // the aunt, as a chaser or a figure of a cut-scene
inline constexpr int32_t Creature = 150;  // the creature that hunts the player
inline constexpr int32_t Shadow = 381;    // the dark shade laid over the stage for a scare
inline constexpr int32_t Grain = 225;     // the film grain of a vision

// The pause menu of both pause behaviours: its panel and buttons.
inline constexpr int32_t PausePanel = 75;
inline constexpr int32_t ResumeButton = 90;
inline constexpr int32_t SaveButton = 92;
inline constexpr int32_t QuitButton = 94;
inline constexpr int32_t SaveUnavailableButton = 96;  // in the save button's place while Can_Save is false

}  // namespace scripts::actor

#pragma once
// The second living room's (scene 35) region, scene-actor, actor-type and sound ids, shared by
// the room's script, its generator file and its tests. Plain numbers with no engine
// types, so that the generator may include it.

#include <cstdint>

namespace scripts::second_living_room {

enum Region : int32_t {
  GO_BACK_LABEL = 0,     // "Go back" above the inventory's slots: a label only
  WAY_BACK = 1,          // "Go back", to the first living room
  FIREPLACE_TOOLS = 4,   // the fireplace tools with the shovel
  CLOCK_DOOR = 6,        // the small door at the bottom of the grandfather clock
  CLOCK_FACE = 7,        // the clock's face
  CLOCK = 8,             // the clock's body
  FIRST_CUPBOARD = 9,    // the left cupboard
  SECOND_CUPBOARD = 10,  // the right cupboard, silent while the soldier holds the gaze
  PIANO = 11,            // the aunt's piano
  PLATE = 12,            // the decorative plate
  ARMCHAIR = 13,         // the armchair with the note under its cushion
  SOLDIER_SPOT = 14,     // around the toy soldier's place
  REMAINS_SPOT = 15,     // around the remains, once the monster is dead
  MONSTER = 16,          // "?!?!", over the monster's body
};

enum SceneActor : int32_t {
  SIDE_TABLE = 4,  // moved down a layer on entry
  NOTE_ACTOR = 9,  // the note under the cushion, gone once taken
};

// The actor types the room creates.
namespace type {
inline constexpr int32_t BODY = 365;         // the monster's body: "Idle", "Dead"
inline constexpr int32_t HEAD = 527;         // the monster's head
inline constexpr int32_t TOY_SOLDIER = 621;  // the wind-up soldier that distracts it
inline constexpr int32_t FIRST_HEAD = 1081;  // the head at the window in the arrival
inline constexpr int32_t REMAINS = 836;      // what the dead monster throws up
inline constexpr int32_t FLYING_HEAD = 843;  // the uncle's head that flies off at the death
inline constexpr int32_t DENTURES = 803;     // the dentures thrown up, a body that turns
}  // namespace type

// The room's own sounds.
inline constexpr int32_t TREMOR_SOUND = 367;  // the house trembles as the monster comes
inline constexpr int32_t NOISE_SOUND = 1210;  // the noise after the first tremor
inline constexpr int32_t HEAD_SOUND = 89;     // the head shows at the window
inline constexpr int32_t BODY_SOUND = 1164;   // the body drops in
inline constexpr int32_t PIANO_SOUND = 300;   // the piano played with a hammer or a paperweight

}  // namespace scripts::second_living_room

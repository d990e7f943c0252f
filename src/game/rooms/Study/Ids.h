#pragma once
// The study's (scene 36) region, scene-actor and actor-type ids, shared by the room's
// script, its generator file and its tests. Plain numbers with no engine types, so that
// the generator may include it. The typewriter is both a region (what the player
// clicks) and a scene actor (the machine whose keys move): TYPEWRITER and
// TYPEWRITER_ACTOR.

#include <cstdint>

namespace scripts::study {

// The regions, named by their hover labels.
enum Region : int32_t {
  DOOR = 0,               // the door back to the east corridor
  LAMP = 1,               // the lamp
  BUST = 2,               // the decorative bust (the paperweight)
  LETTER_OPENER = 3,      // the letter opener to take
  DESK_DRAWER = 4,        // the locked desk drawer
  TYPEWRITER = 5,         // the old typewriter
  BILLS = 7,              // the bills on the desk
  WINDOW = 11,            // the window
  BOOKCASE_DRAWERS = 12,  // the drawers under the bookcase
  // The bookcase's shelves, top to bottom.
  MORE_BOOKS = 9,
  BOOKS = 8,
  FICTION_BOOKS = 14,
  EVEN_MORE_BOOKS = 10,
  SOME_BOOKS = 6,
  UNBELIEVABLE_BOOKS = 13,
};

enum SceneActor : int32_t {
  SHEET_ACTOR = 4,           // the typed note: hidden until typed, then "Complete"
  OPEN_DRAWER_ACTOR = 6,     // the desk drawer shown open
  BUST_ACTOR = 7,            // the decorative bust, gone once taken
  LETTER_OPENER_ACTOR = 10,  // the letter opener, gone once taken
  TYPEWRITER_ACTOR = 11,     // the typewriter whose keys move: "Idle", "Moving1", "Moving2"
  ARMCHAIR_ACTOR = 14,       // the armchair in front, hidden while the chaser strikes
};

// The actor types the room creates.
inline constexpr int32_t OPENED_DRAWER_TYPE = 738;  // the drawer the key's cut-scene opens

// The typewriter's sounds.
inline constexpr int32_t SLOW_TYPING_SOUND = 1217;  // the keys move slowly, looped
inline constexpr int32_t FAST_TYPING_SOUND = 1216;  // the keys type fast, looped
inline constexpr int32_t TYPING_ENDS_SOUND = 1218;  // the typing stops

}  // namespace scripts::study

#pragma once
// The book-shelf close-up's (scene 20) scene-actor ids and its own sounds, shared by the room's script, its
// generator file and its tests. The books' regions are in kit/BookShelfTable.h, which
// the generator reads too.

#include <cstdint>

namespace scripts::book_shelf {

enum SceneActor : int32_t {
  SHELF = 2,        // the shelf picture a lifted book is cut from
  BACK_BUTTON = 6,  // the way back to the living room: "Normal", "Pressed"
};

// The sounds only this close-up plays (the shared ones are in game/ids/Sounds.h).
enum RoomSound : int32_t {
  PUZZLE_MUSIC = 360,    // the puzzle's music, looped while the close-up is open
  BOOK_LIFTED_A = 1179,  // a book lifted out of the shelf (alternates with B)
  BOOK_LIFTED_B = 1180,  // a book lifted out of the shelf (alternates with A)
};

}  // namespace scripts::book_shelf

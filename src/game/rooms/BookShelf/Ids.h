#pragma once
// The book-shelf close-up's (scene 20) scene-actor ids, shared by the room's script, its
// generator file and its tests. The books' regions are in kit/BookShelfTable.h, which
// the generator reads too.

#include <cstdint>

namespace scripts::book_shelf {

enum SceneActor : int32_t {
  SHELF = 2,        // the shelf picture a lifted book is cut from
  BACK_BUTTON = 6,  // the way back to the living room: "Normal", "Pressed"
};

}  // namespace scripts::book_shelf

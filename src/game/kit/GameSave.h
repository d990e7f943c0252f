#pragma once
// Writing the game into the save store "mySave": Inv_Map is emptied first (the store
// always holds it empty), every game attribute is written, the player is told how it
// went, and Inv_Map is filled again. The completion callback runs before the write
// returns: on success it shows the save notice (type 279 at (5, 5) on "HUD3"), at once
// or 500 ms later; on failure it opens the system message box with "ERROR: Could not
// save the game". Inv_Map is whole again after every write, whatever its outcome, even
// when the store reports none or an error escapes.

#include "runtime/Function.h"

namespace scripts::kit {

constexpr const char* SAVE_STORE = "mySave";
constexpr int32_t SAVE_NOTICE = 279;

enum class SaveNotice { AtOnce, HalfSecondLater };

// The completion callback of a save (a function of one boolean).
rt::FunctionPtr saveCompletion(SaveNotice notice);
void writeGameSave(SaveNotice notice);

}  // namespace scripts::kit

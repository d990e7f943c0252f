#pragma once
// Faults of the sample description that a player would see: an actor type named after
// its number (its placeholder art would show "Room 13222"), a tag of one of the game's
// rooms that does not lie on its region, and a label of one of those rooms covered by
// an actor or by another label at the room's start or after one of its main changes.

#include <string>
#include <vector>

#include "GameDescription.h"

namespace gen {

// One line per fault; empty when there is none.
std::vector<std::string> playerFacingFaults(const GameDescription& g);

}  // namespace gen

#pragma once

#include "GameDescription.h"

namespace gen {

// The sound resources the game's rooms play, with the game's ids: a short tone per
// effect, each at its own pitch, and longer tones for the music and the loops.
void addGameSounds(GameDescription& g, int atlas);

}  // namespace gen

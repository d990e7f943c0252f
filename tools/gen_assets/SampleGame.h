#pragma once

#include "GameDescription.h"

namespace gen {

// The sample game data: the game's scenes, preloaded resources and the placeholder
// content that the scenes show until their own issues fill them in.
GameDescription sampleGame();

}  // namespace gen

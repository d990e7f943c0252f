#pragma once

#include "GameDescription.h"

namespace gen {

// The sample game data: the game's scenes, preloaded resources and the placeholder
// content that the scenes show.
GameDescription sampleGame();

}  // namespace gen

#pragma once

#include "GameDescription.h"

namespace gen {

// The game with every resource, behaviour and scene present `factor` times: copy c
// (from 1) offsets resource and behaviour ids by c * 10000 and scene ids by c * 1000.
// Used to measure how loading grows with the size of the data.
GameDescription multiplied(const GameDescription& game, int factor);

}  // namespace gen

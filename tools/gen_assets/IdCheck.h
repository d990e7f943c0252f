#pragma once
// Refuses a game description in which two definitions share one id: resources (fonts,
// sprites, backgrounds, tilesets, sounds and actor types share the engine's one id
// space), scenes, behaviours, atlases, and within a scene its layers and placed actors.
// The generator files each pick their own id ranges; this keeps a new file from
// silently replacing another's definition.

#include "GameDescription.h"

namespace gen {

// Throws std::logic_error naming both definitions of the first id used twice.
void checkUniqueIds(const GameDescription& g);

}  // namespace gen

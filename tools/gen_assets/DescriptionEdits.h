#pragma once
// Lookups and additions shared by the generator files that build the sample game's
// scenes: a scene by id, a scene's own event script, and game attributes declared once.

#include "GameDescription.h"

namespace gen {

// The scene of that id (it must be one of the game's scenes).
SceneDesc& sceneWithId(GameDescription& g, int id);
// Attaches the scene's own script, "scripts.SceneEvents_<id>", as its event behaviour
// (behaviour id 19000 + the scene's id).
void attachSceneScript(GameDescription& g, SceneDesc& s);
// Adds the game attribute unless the game data declares it already.
void addAttributeOnce(GameDescription& g, const GameAttributeDesc& attribute);

}  // namespace gen

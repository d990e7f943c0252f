#pragma once
// Lookups and additions shared by the generator files that build the sample game's
// scenes: a scene by id, a scene's own event script, game attributes declared once, and
// placeholder actor types with sprites of their own.

#include <cstdint>
#include <string>
#include <vector>

#include "GameDescription.h"

namespace gen {

// The scene of that id (it must be one of the game's scenes).
SceneDesc& sceneWithId(GameDescription& g, int id);
// The scene of that id, or null when the game has none.
const SceneDesc* findScene(const GameDescription& g, int id);
// Attaches the scene's own script, "scripts.SceneEvents_<id>", as its event behaviour
// (behaviour id 19000 + the scene's id).
void attachSceneScript(GameDescription& g, SceneDesc& s);
// Adds the game attribute unless the game data declares it already.
void addAttributeOnce(GameDescription& g, const GameAttributeDesc& attribute);

// A placeholder actor type and its sprite: one frame per named animation, labelled with
// the name ("plain": one flat colour); `outlined` gives each frame a box shape of its
// size, so that the pointer finds the actor.
struct PlaceholderType {
  int id = 0;
  std::string name;
  int width = 16, height = 16;
  uint32_t color = 0xFF808080;
  std::vector<std::string> animations = {"Animation 0"};
  int atlas = 0;
  bool plain = false;
  bool outlined = false;
};
// Adds the type with its sprite at the next free id from `firstSprite` (below
// `endSprite`) and returns it; null when the game data holds the type already.
ActorTypeDesc* addPlaceholderType(GameDescription& g, const PlaceholderType& type, int firstSprite, int endSprite);

}  // namespace gen

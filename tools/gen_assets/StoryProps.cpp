/*
 * Sets up the layers and types of the story scenes. Layers take ids from 2 in the given
 * front-to-back order, and story types draw their placeholder sprites from the story sprite range.
 */
#include "StoryScenes.h"

#include <stdexcept>

#include "AtlasIds.h"

namespace gen {

namespace {
// Sprite ids of the story placeholders.
constexpr int kFirstStorySprite = 12000, kLastStorySprite = 12200;
}  // namespace

void setStoryLayers(SceneDesc& s, const std::vector<std::string>& frontToBack) {
  s.layers.clear();
  int order = 0;
  // {"HUD1","Room"} gives HUD1 id 2 and order 0, and Room id 3 and order 1.
  for (auto& name : frontToBack) s.layers.push_back({static_cast<int>(s.layers.size()) + 2, name, order++});
}

int storyLayer(const SceneDesc& s, const std::string& name) {
  for (auto& l : s.layers)
    if (l.name == name) return l.id;
  // Returns the layer's id, not its order; a missing name throws logic_error.
  throw std::logic_error("no layer " + name + " in scene " + s.name);
}

void addStoryType(GameDescription& g, int typeId, const std::string& name, int width, int height, uint32_t color,
                  const std::vector<std::string>& animations, bool plain) {
  addPlaceholderType(g, {typeId, name, width, height, color, animations, kCommonAtlas, plain, false}, kFirstStorySprite,
                     kLastStorySprite);
}

}  // namespace gen

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "ActorScripts.h"
#include "DescriptionEdits.h"
#include "DesignedBehaviours.h"

namespace gen {

namespace {

// The creature and scenery types with the animations their scripts show, the first
// named being the one they start with (none named: the type keeps its own), and where
// scene 9871 places them.
struct Creature {
  int type;
  std::vector<std::string> animations;
  int x, y;
  const char* layer;
  // The frames' size for the types this file draws (0: as drawn elsewhere): the
  // monster's parts are large, as their lunge and rest poses reach into the screen
  // from above it.
  int width = 0, height = 0;
};

const std::vector<Creature> kCreatures = {
    {365, {"Idle", "Dead"}, 154, 70, "Scene1", 156, 110},
    {527, {"Idle", "Angry", "Eating", "Vomiting"}, 107, 35, "Scene2", 110, 90},
    {740, {"Idle", "Moving1", "Moving2"}, 40, 150, "Scene1"},
    {1113, {}, 141, 200, "Tutorial"},
    {1115, {}, 180, 225, "PauseLayer"},
    {621, {"Animation 0", "Animation 1"}, 364, 160, "Scene1"},
    {1201, {"Animation 0", "Animation 1"}, 60, 200, "Trees"},
    {311, {}, 250, 20, "Scene3"},
    {266, {"Normal", "Evil"}, 223, 91, "Scene1"},
    {314, {"Animation 0", "Creepy"}, 300, 90, "Scene1"},
    {1223, {"1", "2", "3", "4"}, 354, 137, "Text"},
    {1225, {"1", "2", "3"}, 74, 148, "Text"},
    {1091, {}, 162, 73, "Scene3"},
    {227, {}, 420, 20, "Scene3"},
    {279, {}, 5, 5, "HUD3"},
    {370, {}, 440, 60, "Scene2"},
    {116, {}, 20, 100, "Scene2"},
    {243, {}, 60, 100, "Scene2"},
    {245, {}, 400, 200, "Scene2"},
};

SpriteDesc& spriteOf(GameDescription& g, int typeId) {
  for (auto& t : g.actorTypes) {
    if (t.id != typeId) continue;
    for (auto& sp : g.sprites)
      if (sp.id == t.sprite) return sp;
  }
  throw std::logic_error("no sprite for actor type " + std::to_string(typeId));
}

// The sprite's colour lightened a quarter of the way to white for each step, so that
// every animation a script switches to shows on the screen.
uint32_t lighter(uint32_t color, int steps) {
  uint32_t out = color & 0xFF000000;
  for (int shift : {0, 8, 16}) {
    const uint32_t c = (color >> shift) & 0xFF;
    const uint32_t lit = 0xFF - static_cast<uint32_t>((0xFF - c) * std::pow(0.75, steps));
    out |= lit << shift;
  }
  return out;
}

// Adds the named animations the sprite lacks (drawn like its first one, each lighter
// than the one before) and makes the first name its default.
void giveAnimations(GameDescription& g, const Creature& c) {
  if (c.animations.empty()) return;
  SpriteDesc& sp = spriteOf(g, c.type);
  for (const auto& name : c.animations) {
    bool has = false;
    for (auto& a : sp.animations) has = has || a.name == name;
    if (has) continue;
    AnimationDesc a = sp.animations.front();
    a.id = static_cast<int>(sp.animations.size());
    a.name = name;
    a.color = lighter(sp.color, a.id);
    sp.animations.push_back(a);
  }
  for (auto& a : sp.animations) {
    if (a.name == c.animations.front()) sp.defaultAnimation = a.id;
    if (c.width == 0) continue;
    a.frameWidth = c.width;
    a.frameHeight = c.height;
  }
}

std::vector<LayerDesc> creatureLayers() {
  std::vector<LayerDesc> layers = roomLayers();
  for (auto& l : layers) l.order += 3;
  const int next = static_cast<int>(layers.size());
  // In front of the room layers, as on the screens that use them.
  layers.push_back({next, "Tutorial", 2});
  layers.push_back({next + 1, "Trees", 1});
  layers.push_back({next + 2, "Text", 0});
  return layers;
}

int layerId(const std::vector<LayerDesc>& layers, const std::string& name) {
  for (auto& l : layers)
    if (l.name == name) return l.id;
  throw std::logic_error("no layer " + name);
}

}  // namespace

void addCreatureScenes(GameDescription& g) {
  SceneDesc placed;
  placed.id = kCreaturesScene;
  placed.name = "Sample_Creatures";
  placed.color = 0xFF202420;
  placed.layers = creatureLayers();
  int aid = 1;
  for (const auto& c : kCreatures) {
    giveAnimations(g, c);
    placed.actors.push_back({aid++, c.type, c.x, c.y, layerId(placed.layers, c.layer)});
  }
  SceneDesc stage = placed;
  stage.id = kCreatureStageScene;
  stage.name = "Sample_CreatureStage";
  stage.actors.clear();
  g.scenes.push_back(placed);
  g.scenes.push_back(stage);
  // The monster's state, which its body reads as it starts (0 before the first
  // encounter), and the hall painting's face.
  addAttributeOnce(g, {"number", "Fogna_Status", "0"});
  addAttributeOnce(g, {"bool", "Hall1PictureCreepy", "false"});
}

}  // namespace gen

#include "StoryScenes.h"

#include <stdexcept>

namespace gen {

namespace {
constexpr int kCommonAtlas = 0;
// Behaviour ids of the scene scripts, and sprite ids of the story placeholders.
constexpr int kSceneScriptBase = 9400;
constexpr int kFirstStorySprite = 12000, kLastStorySprite = 12200;
}  // namespace

SceneDesc& storyScene(GameDescription& g, int id) {
  for (auto& s : g.scenes)
    if (s.id == id) return s;
  throw std::logic_error("no scene " + std::to_string(id) + " in the sample game");
}

void attachSceneScript(GameDescription& g, SceneDesc& s) {
  const int id = kSceneScriptBase + s.id;
  const std::string name = "SceneEvents_" + std::to_string(s.id);
  g.behaviors.push_back({id, name, "scripts." + name, "scene", true, {}});
  s.eventSnippetId = std::to_string(id);
}

void setStoryLayers(SceneDesc& s, const std::vector<std::string>& frontToBack) {
  LayerDesc label;
  for (auto& l : s.layers)
    if (l.name == "Label") label = l;
  s.layers.clear();
  int order = 0;
  for (auto& name : frontToBack) s.layers.push_back({static_cast<int>(s.layers.size()) + 2, name, order++});
  label.order = order;
  s.layers.push_back(label);
}

int storyLayer(const SceneDesc& s, const std::string& name) {
  for (auto& l : s.layers)
    if (l.name == name) return l.id;
  throw std::logic_error("no layer " + name + " in scene " + s.name);
}

void addStoryType(GameDescription& g, int typeId, const std::string& name, int width, int height, uint32_t color,
                  const std::vector<std::string>& animations, bool plain) {
  for (auto& t : g.actorTypes)
    if (t.id == typeId) return;
  int sprite = kFirstStorySprite;
  for (auto& sp : g.sprites)
    if (sp.id >= sprite && sp.id < kLastStorySprite) sprite = sp.id + 1;
  SpriteDesc sp{sprite, "Sheet" + name, kCommonAtlas, 0, color, {}, plain};
  int id = 0;
  for (auto& animationName : animations) {
    AnimationDesc a;
    a.id = id++;
    a.name = animationName;
    a.frameWidth = width;
    a.frameHeight = height;
    a.durations = {100};
    sp.animations.push_back(a);
  }
  g.sprites.push_back(sp);
  ActorTypeDesc t;
  t.id = typeId;
  t.name = name;
  t.atlas = kCommonAtlas;
  t.sprite = sprite;
  g.actorTypes.push_back(t);
}

void addStoryAttribute(GameDescription& g, const GameAttributeDesc& attribute) {
  for (auto& a : g.attributes)
    if (a.name == attribute.name) return;
  g.attributes.push_back(attribute);
}

}  // namespace gen

#include "FrontEnd.h"

#include <stdexcept>

namespace gen {

namespace {
// Sprites of the front end's placeholders, and the behaviour ids of its scripts.
constexpr int kFirstSprite = 9740, kLastSprite = 9790;
constexpr int kScriptBehaviourBase = 19000;
}  // namespace

void addFrontEndType(GameDescription& g, int typeId, const std::string& name, int width, int height,
                     uint32_t color, const std::vector<std::string>& animations, bool scripted, int atlas) {
  for (auto& t : g.actorTypes)
    if (t.id == typeId) return;
  int sprite = kFirstSprite;
  for (auto& sp : g.sprites)
    if (sp.id >= sprite && sp.id < kLastSprite) sprite = sp.id + 1;
  if (sprite >= kLastSprite) throw std::logic_error("no sprite id left for " + name);
  SpriteDesc sp{sprite, "Sheet" + name, atlas, 0, color, {}, false};
  int id = 0;
  for (auto& animationName : animations) {
    AnimationDesc a;
    a.id = id++;
    a.name = animationName;
    a.frameWidth = width;
    a.frameHeight = height;
    a.durations = {100};
    a.shapes.push_back({"poly", 0, -1000, false,
                        "4,0,0," + std::to_string(width) + ",0," + std::to_string(width) + "," +
                            std::to_string(height) + ",0," + std::to_string(height)});
    sp.animations.push_back(a);
  }
  g.sprites.push_back(sp);
  ActorTypeDesc t;
  t.id = typeId;
  t.name = name;
  t.atlas = atlas;
  t.sprite = sprite;
  if (scripted) {
    const int behaviour = kScriptBehaviourBase + typeId + 2000;
    const std::string script = "ActorEvents_" + std::to_string(typeId);
    g.behaviors.push_back({behaviour, script, "scripts." + script, "actor", true, {}});
    t.eventSnippetId = std::to_string(behaviour);
  }
  g.actorTypes.push_back(t);
}

}  // namespace gen

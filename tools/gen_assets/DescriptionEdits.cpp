/*
 * Edits a GameDescription in place: scene lookups by id, a scene script whose behaviour id comes
 * from the scene id, attributes added once by name, and placeholder actor types that take the next
 * free sprite id in a range. Each addition appends to one of the game's vectors, so a returned
 * pointer or reference may be invalidated by a later push to that vector.
 */
#include "DescriptionEdits.h"

#include <stdexcept>
#include <string>

namespace gen {

namespace {
constexpr int kSceneScriptBase = 19000;
}  // namespace

SceneDesc& sceneWithId(GameDescription& g, int id) {
  for (auto& s : g.scenes)
    if (s.id == id) return s;
  // Throws instead of returning; findScene is the variant that yields null.
  throw std::logic_error("no scene " + std::to_string(id) + " in the sample game");
}

const SceneDesc* findScene(const GameDescription& g, int id) {
  for (const auto& s : g.scenes)
    if (s.id == id) return &s;
  return nullptr;
}

void attachSceneScript(GameDescription& g, SceneDesc& s) {
  // For example, scene 42 gets behaviour 19042, and eventSnippetId becomes "19042".
  const int id = kSceneScriptBase + s.id;
  const std::string name = "SceneEvents_" + std::to_string(s.id);
  g.behaviors.push_back({id, name, "scripts." + name, "scene", true, {}});
  s.eventSnippetId = std::to_string(id);
}

void addAttributeOnce(GameDescription& g, const GameAttributeDesc& attribute) {
  // Matching is by name only; an attribute already present keeps its own type and value.
  for (const auto& a : g.attributes)
    if (a.name == attribute.name) return;
  g.attributes.push_back(attribute);
}

ActorTypeDesc* addPlaceholderType(GameDescription& g, const PlaceholderType& type, int firstSprite, int endSprite) {
  // A type id already present leaves the game untouched and yields null, so callers can skip their
  // own follow-up additions.
  for (auto& t : g.actorTypes)
    if (t.id == type.id) return nullptr;
  int sprite = firstSprite;
  // Ends one past the highest sprite id within [firstSprite, endSprite), or at firstSprite when
  // there is none, and gaps below that id are not reused. For example, sprites 9740 and 9741 in
  // the range 9740–9790 give 9742.
  for (auto& sp : g.sprites)
    if (sp.id >= sprite && sp.id < endSprite) sprite = sp.id + 1;
  if (sprite >= endSprite) throw std::logic_error("no sprite id left for " + type.name);
  SpriteDesc sp{sprite, "Sheet" + type.name, type.atlas, 0, type.color, {}, type.plain};
  const std::string w = std::to_string(type.width), h = std::to_string(type.height);
  int id = 0;
  for (auto& animationName : type.animations) {
    AnimationDesc a;
    a.id = id++;
    a.name = animationName;
    a.frameWidth = type.width;
    a.frameHeight = type.height;
    a.durations = {100};
    // A four-point polygon covering the whole frame; a 16×16 type gives "4,0,0,16,0,16,16,0,16".
    if (type.outlined) a.shapes.push_back({"poly", 0, -1000, false, "4,0,0," + w + ",0," + w + "," + h + ",0," + h});
    sp.animations.push_back(a);
  }
  // The sprite is pushed before the type that refers to it.
  g.sprites.push_back(sp);
  ActorTypeDesc t;
  t.id = type.id;
  t.name = type.name;
  t.atlas = type.atlas;
  t.sprite = sprite;
  g.actorTypes.push_back(t);
  return &g.actorTypes.back();
}

}  // namespace gen

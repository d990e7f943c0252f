/*
 * Builds one room's scene in the game description through chained calls on RoomScene. RoomScene
 * keeps only the description and the scene id and looks the scene up again at each call. Both
 * constructors end in furnish, which overwrites the layers, atlases, script and snippets. After
 * that, with appends behaviours to the four fixed ones, and behaviours replaces the whole list.
 * actor first makes sure the type exists with the wanted animations (ensureRoomType), then places
 * it on a layer found by name. ensureRoomType either makes a placeholder type or adds the missing
 * animations to the existing sprite.
 */
#include "RoomScenes.h"

#include <stdexcept>
#include <utility>

#include "ActorScripts.h"
#include "AtlasIds.h"
#include "DescriptionEdits.h"
#include "DesignedBehaviours.h"
#include "InventoryBehaviours.h"

namespace gen {

namespace {

// Sprite ids of the rooms' placeholder types.
constexpr int kFirstRoomSprite = 16000, kEndRoomSprite = 18000;

ActorTypeDesc* typeWithId(GameDescription& g, int id) {
  for (auto& t : g.actorTypes)
    if (t.id == id) return &t;
  return nullptr;
}

SpriteDesc* spriteWithId(GameDescription& g, int id) {
  for (auto& s : g.sprites)
    if (s.id == id) return &s;
  return nullptr;
}

}  // namespace

RoomScene::RoomScene(GameDescription& g, int sceneId) : g_(g), sceneId_(sceneId) { furnish(); }

RoomScene::RoomScene(GameDescription& g, int sceneId, const std::string& name, uint32_t color)
    : g_(g), sceneId_(sceneId) {
  SceneDesc s;
  s.id = sceneId;
  s.name = name;
  s.color = color;
  g.scenes.push_back(s);
  furnish();
}

SceneDesc& RoomScene::scene() { return sceneWithId(g_, sceneId_); }

void RoomScene::furnish() {
  SceneDesc& s = scene();
  // The room's picture names the room on its plaque: the scene's name tag goes.
  s.layers = roomLayers();
  s.atlases = {kRoomsAtlas};
  attachSceneScript(g_, s);
  s.snippets = {attach(kDialogBehaviour), attach(kInventoryBehaviour),
                attach(kCustomCursorBehaviour, {{"4", "Custom"}}), attach(kHeartbeatBehaviour)};
}

RoomScene& RoomScene::extraLayers(const std::vector<std::string>& frontToBack) {
  SceneDesc& s = scene();
  const int count = static_cast<int>(frontToBack.size());
  // The existing layers move back by the number of new ones, and the new ones take orders 0
  // upward. With {"A", "B"}, A gets order 0, B gets order 1, and "Back" moves back by 2.
  for (auto& l : s.layers) l.order += count;
  int id = 100;
  for (int i = 0; i < count; ++i) s.layers.push_back({id++, frontToBack[static_cast<size_t>(i)], i});
  return *this;
}

RoomScene& RoomScene::region(int id, const std::string& name, double x, double y, double w, double h) {
  scene().regions.push_back({id, name, "box", x, y, w, h});
  return *this;
}

RoomScene& RoomScene::polygon(int id, const std::string& name, double x, double y, double w, double h,
                              const std::string& pts) {
  scene().regions.push_back({id, name, "poly", x, y, w, h, pts});
  return *this;
}

RoomScene& RoomScene::actor(const Placed& p) {
  // The type's name is what its placeholder art shows: a new type needs one, its own or
  // the one the actor scripts' table gives it.
  const std::string name = p.name.empty() ? placeholderName(p.type, "") : p.name;
  // Throws only when the name is empty and the game does not already hold the type; an existing
  // type keeps its own name.
  if (name.empty() && !typeWithId(g_, p.type))
    throw std::logic_error("actor " + std::to_string(p.aid) + " of scene " + std::to_string(sceneId_) +
                           " places the new type " + std::to_string(p.type) + " without a name");
  ensureRoomType(g_, p.type, name, p.animations, p.width, p.height);
  // roomLayerOf throws for a layer name the scene lacks, so a misspelt layer fails at build time.
  scene().actors.push_back({p.aid, p.type, p.x, p.y, roomLayerOf(scene(), p.layer)});
  return *this;
}

RoomScene& RoomScene::inventoryBar(int aid) {
  // Uses the Placed defaults: the "Animation 0" animation and a 24 by 24 size.
  actor({aid, kHudBuilderType, 0, kInventoryBarTop, "HUD1"});
  // The bar's pause button (and Escape) open the pause menu: the room carries the pause
  // behaviour, whose save menu lays its frames in tiles of 15 pixels on "PauseLayer".
  scene().tileWidth = scene().tileHeight = kPauseMenuTile;
  // The pause behaviour is appended after every behaviour added so far, so its place in the list
  // depends on when inventoryBar is called.
  return with(kPauseBehaviour2);
}

RoomScene& RoomScene::with(int behaviour, std::vector<ValueDesc> values) {
  scene().snippets.push_back(attach(behaviour, std::move(values)));
  return *this;
}

RoomScene& RoomScene::behaviours(std::vector<SnippetDesc> inOrder) {
  scene().snippets = std::move(inOrder);
  return *this;
}

RoomScene& RoomScene::attribute(const GameAttributeDesc& a) {
  addAttributeOnce(g_, a);
  return *this;
}

int roomLayerOf(const SceneDesc& s, const std::string& name) {
  for (auto& l : s.layers)
    if (l.name == name) return l.id;
  throw std::logic_error("no layer \"" + name + "\" in scene " + s.name);
}

void ensureRoomType(GameDescription& g, int type, const std::string& name, const std::vector<std::string>& animations,
                    int width, int height) {
  ActorTypeDesc* t = typeWithId(g, type);
  if (!t) {
    // A new placeholder type takes its sprite id from the range 16000 up to 18000.
    addPlaceholderType(g, {type, name, width, height, 0xFF807060, animations, kRoomsAtlas}, kFirstRoomSprite,
                       kEndRoomSprite);
    return;
  }
  SpriteDesc* sprite = spriteWithId(g, t->sprite);
  // An existing type whose sprite id matches no sprite is an error, because there would be no
  // sprite to extend.
  if (!sprite) throw std::logic_error("actor type " + std::to_string(type) + " has no sprite");
  // For each wanted animation, one scan both checks whether it is present and finds the next free
  // id, one past the largest: ids 0 and 1 give 2.
  for (auto& wanted : animations) {
    bool present = false;
    int next = 0;
    for (auto& a : sprite->animations) {
      present = present || a.name == wanted;
      next = std::max(next, a.id + 1);
    }
    if (present) continue;
    // Copies the sprite's first animation to keep its other fields, then overrides them to a
    // single looping frame with one duration of 100. An empty sprite starts from a default
    // AnimationDesc.
    AnimationDesc a = sprite->animations.empty() ? AnimationDesc{} : sprite->animations.front();
    a.id = next;
    a.name = wanted;
    a.frames = a.across = 1;
    a.durations = {100};
    a.loop = true;
    a.sync = false;
    sprite->animations.push_back(a);
  }
}

}  // namespace gen

/*
 * Checks a game description for ids used twice. Each id space gets its own IdSpace, and an IdSpace
 * throws on the first id it sees again. Fonts, sprites, backgrounds, tilesets, sounds and actor
 * types all go into one shared resource space. Scenes, behaviours and atlases each get a space of
 * their own. Layers and placed actors get a fresh space for each scene, so two scenes may use the
 * same layer or actor id.
 */
#include "IdCheck.h"

#include <map>
#include <stdexcept>
#include <string>

namespace gen {

namespace {

// One id space: the first definition seen for each id, by a readable description.
class IdSpace {
 public:
  explicit IdSpace(std::string what) : what_(std::move(what)) {}

  void add(int id, const std::string& definition) {
    // emplace keeps the first definition when the id is already there, so it->second names the
    // earlier definition in the message and the argument names the new one.
    auto [it, inserted] = seen_.emplace(id, definition);
    if (!inserted)
      throw std::logic_error(what_ + " id " + std::to_string(id) + " is defined twice: " + it->second + " and " +
                             definition);
  }

 private:
  std::string what_;
  std::map<int, std::string> seen_;
};

template <class T>
void addAll(IdSpace& space, const std::vector<T>& items, const char* kind) {
  for (const auto& item : items) space.add(item.id, std::string(kind) + " \"" + item.name + "\"");
}

}  // namespace

void checkUniqueIds(const GameDescription& g) {
  IdSpace resources("resource");
  addAll(resources, g.fonts, "font");
  addAll(resources, g.sprites, "sprite");
  addAll(resources, g.backgrounds, "background");
  addAll(resources, g.tilesets, "tileset");
  addAll(resources, g.sounds, "sound");
  addAll(resources, g.actorTypes, "actor type");

  IdSpace scenes("scene");
  addAll(scenes, g.scenes, "scene");
  IdSpace behaviours("behaviour");
  addAll(behaviours, g.behaviors, "behaviour");
  IdSpace atlases("atlas");
  addAll(atlases, g.atlases, "atlas");

  for (const auto& s : g.scenes) {
    IdSpace layers("layer of scene \"" + s.name + "\"");
    addAll(layers, s.layers, "layer");
    IdSpace actors("placed actor of scene \"" + s.name + "\"");
    for (const auto& a : s.actors) actors.add(a.aid, "actor of type " + std::to_string(a.type));
  }
}

}  // namespace gen

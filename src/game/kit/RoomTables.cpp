/*
 * Walks every table of a room and gathers the ids and names its rows refer to into the sets of
 * RoomNames, so each one is kept once. namesOf feeds each kind of table to one Collector, which
 * dispatches every Do row by its op and follows exits and finales into their own sounds and
 * scenes. The timed chains come from chainsOf, which flattens timelines, the chains of cut-scene
 * steps and death variants into one list. operator+= merges the tables of a room spread over
 * several files by appending each list.
 */
#include "game/kit/RoomTables.h"

#include <string_view>

#include "game/ids/Sounds.h"
#include "game/kit/RoomExit.h"

namespace scripts::kit {

namespace {

// Holds a reference to the RoomNames being filled, so it must not outlive the local that namesOf
// returns.
class Collector {
 public:
  explicit Collector(RoomNames& names) : n_(names) {}

  void sound(int32_t id) {
    // Zero means no sound and is skipped; every other id lands in the set once.
    if (id) n_.sounds.insert(id);
  }
  void layer(const char* name) {
    if (name) n_.layers.insert(name);
  }
  void actor(const ActorRef& ref) {
    // Only a fixed scene actor counts: a negative sceneActor or a ref with field set adds nothing.
    if (ref.sceneActor >= 0 && !ref.field) n_.actors.insert(ref.sceneActor);
  }

  void row(const Do& d) {
    actor(d->actor);
    switch (d->op) {
      case Op::Play:
      case Op::PlayFree:
      case Op::Effect:
      case Op::Loop: sound(d->id); break;
      case Op::SetText:
        // Only a text assignment to Next_Scene names a scene, with text2 as the value; for example
        // SetText of Next_Scene to Scene_Hall02 adds Scene_Hall02.
        if (d->text && d->text2 && std::string_view(d->text) == "Next_Scene") n_.scenes.insert(d->text2);
        break;
      case Op::SwitchTo: n_.sceneIds.insert(d->id); break;
      case Op::Create:
        n_.types.insert(d->id);
        layer(d->text);
        break;
      case Op::ToLayer: layer(d->text); break;
      case Op::Posed:
        layer(d->text);
        sound(d->id);
        break;
      // A removed pose names the layer Scene3, though the row itself carries no layer.
      case Op::KillPose: layer("Scene3"); break;
      case Op::RemoveRegion: n_.regions.insert(d->id); break;
      case Op::Leave:
        // Null exit and finale pointers are skipped.
        if (d->exit) exit(*d->exit);
        break;
      case Op::RunFinale:
        if (d->finale) finale(*d->finale);
        break;
      default: break;
    }
  }

  void exit(const RoomExit& e) {
    n_.scenes.insert(e.target);
    // Every exit names the quick-load scene id as well as its target's scene name.
    n_.sceneIds.insert(QUICK_LOAD_SCENE);
    sound(e.sound);
    sound(e.soundLater);
  }

  // The finale's own rows (Chases.h): the catch, the sting and the game-over music when
  // it has them, the counted death's sound and the game-over scene.
  void finale(const Finale& f) {
    sound(f.catchSound);
    sound(f.countedSound);
    if (f.gameOverMusic) {
      sound(sound::DeathEffect);
      sound(sound::GameOverMusic);
    }
    // The game-over row goes through row(), so its scene and sounds are gathered like those of any
    // other row.
    row(gameOver());
  }

  void rows(std::span<const Do> table) {
    for (const auto& d : table) row(d);
  }
  void steps(std::span<const Step> table) {
    for (const auto& s : table) row(s.action);
  }
  void hotspot(const Hotspot& h) {
    // A DirectActor hotspot answers on a scene actor and every other protocol on a region; each id
    // also lands in the general set.
    if (h.protocol == Protocol::DirectActor) {
      n_.actors.insert(h.id);
      n_.hotspotActors.insert(h.id);
    } else {
      n_.regions.insert(h.id);
      n_.hotspotRegions.insert(h.id);
    }
    row(h.action);
    row(h.refusal);
    // The action, the refusal and each reply's action are all gathered.
    for (const auto& reply : h.replies) row(reply.action);
  }
  void region(int32_t id) {
    n_.regions.insert(id);
    n_.hotspotRegions.insert(id);
  }

 private:
  RoomNames& n_;
};

}  // namespace

RoomNames namesOf(const RoomTables& t) {
  RoomNames names;
  Collector c(names);
  // Hover and lens rows name only their regions, which count as hotspot regions too.
  for (auto table : t.hover)
    for (const auto& row : table) c.region(row.region);
  for (auto table : t.lens)
    for (const auto& row : table) c.region(row.region);
  for (auto table : t.hotspots)
    for (const auto& h : table) c.hotspot(h);
  for (auto table : t.restore)
    for (const auto& r : table) c.row(r.action);
  // Cut-scene steps add only their effect's sound here; their follow-up chains come in through
  // chainsOf below.
  for (auto table : t.cutscenes)
    for (const auto& s : table) c.sound(s.effect.id);
  for (auto chain : chainsOf(t)) c.steps(chain);
  for (auto table : t.actions) c.rows(table);

  // Bare ids go straight into the sets, except that sounds and layers pass the collector's zero
  // and null filters and null scene names are skipped.
  for (const NamedInCode& code : t.code) {
    names.regions.insert(code.regions.begin(), code.regions.end());
    names.actors.insert(code.actors.begin(), code.actors.end());
    names.types.insert(code.types.begin(), code.types.end());
    for (int32_t id : code.sounds) c.sound(id);
    names.sceneIds.insert(code.sceneIds.begin(), code.sceneIds.end());
    for (const char* layer : code.layers) c.layer(layer);
    for (const char* scene : code.scenes)
      if (scene) names.scenes.insert(scene);
  }
  return names;
}

namespace {
// Appends in order; the spans copied over still point at the other tables' rows, which must
// outlive the merged tables.
template <class T>
void appendAll(std::vector<T>& to, const std::vector<T>& from) {
  to.insert(to.end(), from.begin(), from.end());
}
}  // namespace

// Appends every list of more to t, field by field, and returns t so that merges can be chained.
RoomTables& operator+=(RoomTables& t, const RoomTables& more) {
  appendAll(t.hover, more.hover);
  appendAll(t.hotspots, more.hotspots);
  appendAll(t.lens, more.lens);
  appendAll(t.restore, more.restore);
  appendAll(t.cutscenes, more.cutscenes);
  appendAll(t.timelines, more.timelines);
  appendAll(t.deaths, more.deaths);
  appendAll(t.actions, more.actions);
  appendAll(t.code, more.code);
  return t;
}

// Timelines come first, then each non-empty then-chain of the cut-scene steps, then the variants
// of each non-null death plan.
std::vector<std::span<const Step>> chainsOf(const RoomTables& t) {
  std::vector<std::span<const Step>> chains(t.timelines.begin(), t.timelines.end());
  for (auto table : t.cutscenes)
    for (const auto& s : table)
      if (!s.then.empty()) chains.push_back(s.then);
  for (const DeathPlan* plan : t.deaths)
    if (plan)
      for (auto variant : plan->variants) chains.push_back(variant);
  return chains;
}

}  // namespace scripts::kit

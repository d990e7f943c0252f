/*
 * Looks up game-data resources by id as one kind through resourceOfKind, turning a text error or
 * an empty result into a null pointer after a one-time trace. The actor, sound and channel helpers
 * are built on those lookups. Every public function here goes through resourceOf, so a bad id
 * yields null or no effect instead of an exception reaching the script.
 */
#include "game/kit/Resources.h"

#include <set>
#include <utility>

#include "engine/behavior/Script.h"
#include "engine/behavior/ScriptResources.h"
#include "engine/models/Actor.h"
#include "engine/models/Font.h"
#include "engine/models/Sound.h"
#include "engine/models/actor/ActorType.h"
#include "runtime/Trace.h"

namespace scripts::kit {

using com::quentyl::behavior::Script;
namespace models = com::quentyl::models;

namespace {

// The resource of that id as a T; a miss (no resource, or one of another kind) is
// traced the first time for each kind and id.
template <class T>
std::shared_ptr<T> resourceOf(int32_t id, const char* kind) {
  std::shared_ptr<T> found;
  try {
    found = com::quentyl::behavior::resourceOfKind<T>(id);
  } catch (const rt::Error& e) {
    // Only a text error counts as a miss; any other error propagates to the caller unchanged.
    if (!e.isText()) throw;
  }
  if (!found) {
    // A function-local static is distinct for each T, so an id is traced once per kind: the same
    // bad id looked up as a Sound and as a Font traces twice.
    static std::set<int32_t> reported;
    if (reported.insert(id).second) RT_TRACE(std::string(kind) + " does not exist: " + std::to_string(id));
  }
  return found;
}

}  // namespace

std::shared_ptr<models::actor::ActorType> actorType(int32_t id) {
  return resourceOf<models::actor::ActorType>(id, "Actor type");
}

std::shared_ptr<models::Sound> sound(int32_t id) { return resourceOf<models::Sound>(id, "Sound"); }

std::shared_ptr<models::Font> font(int32_t id) { return resourceOf<models::Font>(id, "Font"); }

std::shared_ptr<models::Actor> createOnLayer(int32_t typeId, double x, double y, const std::string& layerName) {
  auto type = actorType(typeId);
  // An unknown type returns null before any actor is made, and resourceOf has already traced the
  // miss.
  if (!type) return nullptr;
  return Script::createRecycledActorOnLayer(type, x, y, 1, layerName);
}

void playOnChannel(int32_t soundId, int32_t channel) {
  if (auto s = sound(soundId)) Script::playSoundOnChannel(s, channel);
}

void loopOnChannel(int32_t soundId, int32_t channel) {
  if (auto s = sound(soundId)) Script::loopSoundOnChannel(s, channel);
}

}  // namespace scripts::kit

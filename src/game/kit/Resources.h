#pragma once
// The game data's resources by id, guarded: an id the game data does not hold (or holds
// as another kind of resource) is traced once per id and then answered with nothing,
// so a script goes on without the actor, sound or font instead of failing. Actors are
// created on scene layers found by name.

#include <cstdint>
#include <memory>
#include <string>

namespace com::quentyl::models {
class Actor;
class Font;
class Sound;
namespace actor {
class ActorType;
}
}  // namespace com::quentyl::models

namespace scripts::kit {

std::shared_ptr<com::quentyl::models::actor::ActorType> actorType(int32_t id);
std::shared_ptr<com::quentyl::models::Sound> sound(int32_t id);
std::shared_ptr<com::quentyl::models::Font> font(int32_t id);

// A recycled or new actor of the type with its top-left corner at (x, y) on the layer
// of that name, its creation code run; null (traced) for an unknown type or layer.
std::shared_ptr<com::quentyl::models::Actor> createOnLayer(int32_t typeId, double x, double y,
                                                           const std::string& layerName);

// The sound of that id on the channel, once or looping; an unknown sound changes
// nothing on the channel.
void playOnChannel(int32_t soundId, int32_t channel);
void loopOnChannel(int32_t soundId, int32_t channel);

}  // namespace scripts::kit

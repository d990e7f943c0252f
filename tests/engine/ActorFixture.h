#pragma once
// Actor types made by a test, beside the sample game's: a sprite whose animations have
// frames of solid, known colours (frame f of an animation filled with colours[f]), so
// that tests can tell frames apart by their pixels, and an actor type showing it. Both
// are entered in the loaded game data under the ids given (ids 9950 and up, which the
// sample data never uses) and forgotten with the data.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Data.h"
#include "engine/models/GameModel.h"
#include "engine/models/actor/ActorType.h"
#include "engine/models/actor/Animation.h"
#include "engine/models/actor/Sprite.h"
#include "engine/models/collision/Hitbox.h"
#include "platform/display/BitmapData.h"

namespace engine_testing {

struct AnimSpec {
  int32_t id = 0;
  std::string name;
  std::vector<uint32_t> colors = {0xFFFF0000};  // one per frame, ARGB
  std::vector<int32_t> durations = {100};
  int32_t frameWidth = 16, frameHeight = 16;
  int32_t across = 1;  // frames per row; rows follow
  bool looping = true;
  bool sync = false;
  double originX = 8, originY = 8;
  bool withHitbox = true;
  // The hitbox (the whole frame): solid or not, and its group (the actor's by default).
  bool solidHitbox = true;
  int32_t hitboxGroup = com::quentyl::models::GameModel::INHERIT_ID;
  // The fixtures of an actor with a body (physics mode 0).
  com::quentyl::models::actor::Animation::PhysicsShapes physicsShapes{};
};

struct TypeSpec {
  int32_t typeID = 9950;
  int32_t spriteID = 9960;
  std::string name = "Fixture";
  int32_t groupID = 3;
  int32_t physicsMode = 1;
  bool pausable = true;
  int32_t defaultAnimation = 0;
  std::vector<AnimSpec> animations = {AnimSpec{0, "Idle"}};
  // The body definition of an actor of physics mode 0 (none: a box of the frame).
  com::quentyl::physics::B2BodyDefPtr bodyDef{};
};

// The frame sheet: frames left to right, then top to bottom.
inline platform::BitmapDataPtr frameSheet(const AnimSpec& a) {
  int32_t frames = static_cast<int32_t>(a.colors.size());
  int32_t across = std::max(1, std::min(a.across, frames));
  int32_t down = (frames + across - 1) / across;
  auto image = platform::BitmapData::create(a.frameWidth * across, a.frameHeight * down, true, 0);
  for (int32_t f = 0; f < frames; ++f)
    image->fillRect(
        platform::Rectangle((f % across) * a.frameWidth, (f / across) * a.frameHeight, a.frameWidth, a.frameHeight),
        a.colors[static_cast<size_t>(f)]);
  return image;
}

inline com::quentyl::models::actor::ActorTypePtr addFixtureType(const TypeSpec& spec) {
  using namespace com::quentyl::models::actor;
  auto data = com::quentyl::Data::get();
  auto sprite = std::make_shared<Sprite>(spec.spriteID, -1, spec.name + "Sprite", 0, 0, spec.defaultAnimation);
  for (auto& a : spec.animations) {
    auto image = frameSheet(a);
    int32_t frames = static_cast<int32_t>(a.colors.size());
    int32_t across = std::max(1, std::min(a.across, frames));
    Animation::SimpleShapes simple;
    if (a.withHitbox)
      simple[0] = std::make_shared<com::quentyl::models::collision::Hitbox>(a.frameWidth, a.frameHeight, 0, 0,
                                                                            a.solidHitbox, a.hitboxGroup);
    auto anim = Animation::create(a.id, a.name, spec.spriteID, simple, a.physicsShapes, a.looping, a.sync,
                                  image->width(), image->height(), a.originX, a.originY, a.durations, frames, across,
                                  image->height() / a.frameHeight, -1);
    anim->imgData = rt::Value(image);
    sprite->animations[a.id] = anim;
    if (a.id == spec.defaultAnimation) {
      sprite->width = a.frameWidth;
      sprite->height = a.frameHeight;
    }
  }
  auto type = std::make_shared<ActorType>(spec.typeID, -1, spec.name, spec.groupID, spec.spriteID, nullptr,
                                          spec.bodyDef, spec.physicsMode, true, spec.pausable, true);
  data->resources->set(spec.spriteID, rt::Value(sprite));
  data->resources->set(spec.typeID, rt::Value(type));
  return type;
}

// A type of the sample game data by id.
inline com::quentyl::models::actor::ActorTypePtr sampleType(int32_t id) {
  return com::quentyl::Data::get()->resources->get(id).as<com::quentyl::models::actor::ActorType>();
}

}  // namespace engine_testing

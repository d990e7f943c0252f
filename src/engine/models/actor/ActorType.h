#pragma once
// An actor type resource: the sprite and group its actors use, their physics body
// definition and mode, and the behaviours attached to the type with their values.

#include <cstdint>

#include "engine/models/Resource.h"
#include "engine/physics/PhysicsForward.h"
#include "runtime/OrderedMap.h"

namespace com::quentyl::models::actor {

class ActorType : public Resource {
  RT_OBJECT(ActorType)
 public:
  ActorType() = default;
  ActorType(int32_t ID, int32_t atlasID, std::string name, int32_t groupID, int32_t spriteID,
            rt::StringMapPtr behaviorValues, physics::B2BodyDefPtr bodyDef, int32_t physicsMode, bool autoScale,
            bool pausable, bool ignoreGravity)
      : Resource(ID, std::move(name), atlasID),
        groupID(groupID),
        spriteID(spriteID),
        behaviorValues(std::move(behaviorValues)),
        bodyDef(std::move(bodyDef)),
        physicsMode(physicsMode),
        autoScale(autoScale),
        pausable(pausable),
        ignoreGravity(ignoreGravity) {}

  // The graphics of its sprite.
  void loadGraphics() override;
  void unloadGraphics() override;
  std::string toString() const override { return name; }

  int32_t groupID = 0;
  int32_t spriteID = 0;
  // Behaviour id text -> BehaviorInstance.
  rt::StringMapPtr behaviorValues;
  physics::B2BodyDefPtr bodyDef;
  int32_t physicsMode = 0;
  bool autoScale = false;
  bool pausable = false;
  bool ignoreGravity = false;
};

using ActorTypePtr = std::shared_ptr<ActorType>;

}  // namespace com::quentyl::models::actor

#pragma once
// The placement of one actor in a scene: where, on which layer, turned and scaled how,
// of which actor type, and the placement's own behaviour values when it has them.

#include <cstdint>

#include "engine/models/actor/ActorType.h"
#include "runtime/OrderedMap.h"
#include "runtime/Reflect.h"

namespace com::quentyl::models::scene {

class ActorInstance : public rt::Object {
  RT_OBJECT(ActorInstance)
 public:
  ActorInstance() = default;
  // Resolves actorType from the loaded game data: null when actorID names no resource
  // or one that is not an actor type.
  ActorInstance(int32_t elementID, int32_t x, int32_t y, double scaleX, double scaleY, int32_t layerID, int32_t angle,
                int32_t groupID, int32_t actorID, rt::StringMapPtr behaviorValues, bool isCustomized);

  int32_t elementID = 0;
  int32_t x = 0;
  int32_t y = 0;
  double scaleX = 0;
  double scaleY = 0;
  int32_t layerID = 0;
  int32_t angle = 0;
  int32_t groupID = 0;
  int32_t actorID = 0;
  bool isCustomized = false;
  rt::StringMapPtr behaviorValues;
  actor::ActorTypePtr actorType;
};

using ActorInstancePtr = std::shared_ptr<ActorInstance>;

}  // namespace com::quentyl::models::scene

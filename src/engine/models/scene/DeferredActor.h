#pragma once
// An actor asked for in the next scene: its type, position and layer, created when
// that scene loads.

#include <cstdint>

#include "engine/models/actor/ActorType.h"
#include "runtime/Reflect.h"

namespace com::quentyl::models::scene {

class DeferredActor : public rt::Object {
  RT_OBJECT(DeferredActor)
 public:
  DeferredActor() = default;
  DeferredActor(actor::ActorTypePtr type_, double x_, double y_, int32_t layer_)
      : type(std::move(type_)), x(x_), y(y_), layer(layer_) {}

  actor::ActorTypePtr type;
  double x = 0;
  double y = 0;
  int32_t layer = 0;
};

using DeferredActorPtr = std::shared_ptr<DeferredActor>;

}  // namespace com::quentyl::models::scene

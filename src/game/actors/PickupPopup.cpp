#include "game/actors/PickupPopup.h"

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "platform/tween/EasingValue.h"
#include "game/kit/Behaviours.h"

namespace scripts {

void PickupPopup::init() { actor->makeAlwaysSimulate(true); }

void PickupPopup::push(double direction) {
  auto self = actor;
  if (!self) return;
  self->applyImpulseInDirection(direction, PUSH_FORCE);
  std::weak_ptr<com::quentyl::models::Actor> weak = self;
  kit::later(
      STOP_MS,
      [weak] {
        if (auto a = weak.lock()) a->setVelocity(0, 0);
      },
      self);
  kit::later(
      FADE_AFTER_MS,
      [weak] {
        auto a = weak.lock();
        if (!a) return;
        a->fadeTo(0, FADE_SECONDS, platform::easingValue(platform::Ease::Linear));
        kit::later(
            RECYCLE_AFTER_FADE_MS,
            [weak] {
              if (auto gone = weak.lock()) Script::recycleActor(gone);
            },
            a);
      },
      self);
}

}  // namespace scripts

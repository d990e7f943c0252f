/*
 * Slides one pop-up actor in from a screen edge and clears it away on timers, each task handed the
 * actor as its owner.
 */
#include "game/actors/PickupPopup.h"

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "game/kit/Behaviours.h"
#include "platform/tween/EasingValue.h"

namespace scripts {

void PickupPopup::init() { actor->makeAlwaysSimulate(true); }

void PickupPopup::push(double direction) {
  auto self = actor;
  // Without an actor, nothing is pushed or scheduled.
  if (!self) return;
  self->applyImpulseInDirection(direction, PUSH_FORCE);
  kit::later(
      *this, STOP_MS,
      [](PickupPopup& popup) {
        if (popup.actor) popup.actor->setVelocity(0, 0);
      },
      self);
  kit::later(
      *this, FADE_AFTER_MS,
      [](PickupPopup& popup) {
        if (!popup.actor) return;
        popup.actor->fadeTo(0, FADE_SECONDS, platform::easingValue(platform::Ease::Linear));
        // This task is nested so the recycle counts from the fade's start: 3000 + 2000 = 5000 ms
        // after the push.
        kit::later(
            popup, RECYCLE_AFTER_FADE_MS,
            [](PickupPopup& fading) {
              if (fading.actor) Script::recycleActor(fading.actor);
            },
            popup.actor);
      },
      self);
}

}  // namespace scripts

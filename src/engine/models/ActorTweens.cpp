// Actor: tweens of its position, angle, scale and opacity. Position and angle tweens
// drive two holder objects (tweenLoc, tweenAngle); every step the holders' values are
// carried over to the actor as its physics mode demands, while such a tween counts as
// running. Scale and opacity tweens write the actor directly.

#include <box2d/box2d.h>

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/utils/Mathematics.h"
#include "platform/tween/EasingValue.h"
#include "platform/tween/Tweener.h"

namespace com::quentyl::models {

// Builds the tween on the shared Tweener, sets each field's end value and falls back to linear
// easing when easingOf yields no known ease. Only calls that pass a counter (the spin and move
// tweens) get completion and stop handlers; fade and grow tweens write the actor with no
// bookkeeping.
void Actor::startTween(rt::Object& target, std::initializer_list<std::pair<const char*, double>> ends, double duration,
                       const rt::Value& easing, int32_t Actor::*counter, void (Actor::*onDone)()) {
  auto tween = platform::Tweener::shared().tween(target, duration);
  for (auto& [field, end] : ends) tween.to(field, end);
  tween.ease(platform::easingOf(easing).value_or(platform::Ease::Linear));
  // A tween of zero or negative duration is not counted through handlers; the counter is raised
  // after start and onDone runs at once, so the holder's value is carried over while the tween
  // still counts as running.
  const bool counted = counter && duration > 0;
  if (counted) {
    // The handlers hold only a weak reference, so a tween that ends after the actor is gone does
    // nothing.
    std::weak_ptr<rt::Object> weak = weak_from_this();
    this->*counter += 1;
    tween.onComplete([weak, onDone] {
      if (auto a = std::static_pointer_cast<Actor>(weak.lock())) ((*a).*onDone)();
    });
    tween.onStop([weak, counter](platform::TweenStop) {
      if (auto a = std::static_pointer_cast<Actor>(weak.lock())) (*a).*counter -= 1;
    });
  }
  tween.start();
  if (counter && !counted) {
    this->*counter += 1;
    (this->*onDone)();
  }
}

// Scale and opacity tweens are stopped by field name on the actor itself, while position and angle
// tweens are stopped through their holder objects.
void Actor::cancelTweens() {
  auto& tweens = platform::Tweener::shared();
  tweens.stop(*this, {"alpha", "realScaleX", "realScaleY"});
  if (tweenAngle) tweens.stop(tweenAngle);
  if (tweenLoc) tweens.stop(tweenLoc);
  // The counters are zeroed directly, so updateTweenProperties stops copying holder values from
  // the next step on.
  activePositionTweens = 0;
  activeAngleTweens = 0;
}

void Actor::fadeTo(double value, double duration, const rt::Value& easing) {
  startTween(*this, {{"alpha", value}}, duration, easing);
}

void Actor::growTo(double scaleX, double scaleY, double duration, const rt::Value& easing) {
  startTween(*this, {{"realScaleX", scaleX}, {"realScaleY", scaleY}}, duration, easing);
}

void Actor::spinTo(double angle, double duration, const rt::Value& easing) {
  // The holder starts from the actor's current angle, so the tween runs from where the actor is.
  tweenAngle->angle = realAngle;
  startTween(*tweenAngle, {{"angle", angle}}, duration, easing, &Actor::activeAngleTweens,
             &Actor::onTweenAngleComplete);
}

void Actor::spinBy(double angle, double duration, const rt::Value& easing) {
  // Relative to the current angle: with realAngle 30 and angle 45, this spins to 75.
  spinTo(realAngle + angle, duration, easing);
}

void Actor::moveTo(double x, double y, double duration, const rt::Value& easing) {
  // The holder starts at the actor's current position, so the tween begins without a jump.
  tweenLoc->setTo(getX(), getY());
  startTween(*tweenLoc, {{"x", x}, {"y", y}}, duration, easing, &Actor::activePositionTweens,
             &Actor::onTweenPositionComplete);
}

void Actor::moveBy(double dx, double dy, double duration, const rt::Value& easing) {
  moveTo(getX() + dx, getY() + dy, duration, easing);
}

void Actor::onTweenAngleComplete() {
  updateTweenProperties();
  // The counter is lowered only after the final copy, so that copy still sees the tween as
  // running.
  activeAngleTweens -= 1;
}

void Actor::onTweenPositionComplete() {
  updateTweenProperties();
  activePositionTweens -= 1;
  // With a current offset, resetReal is run again on the final position.
  if (currOffset) resetReal(realX, realY);
}

void Actor::updateTweenProperties() {
  // The body is rescaled only when autoScale is on, its scale differs from the actor's, no scale
  // is zero and the body is not static.
  if (autoScale && physicsMode == 0 && body && (bodyScaleX != realScaleX || bodyScaleY != realScaleY) &&
      bodyScaleX != 0 && realScaleX != 0 && realScaleY != 0 && body->GetType() != b2_staticBody)
    scaleBody(realScaleX, realScaleY);

  // With both tweens running, a body gets one SetTransform carrying both values. Its position is
  // the top-left corner plus half the cached size (floored) plus currOffset, in physics units:
  // realX 100, cacheWidth 33, offset 0 and physicsScale 10 give (100 + 16) / 10 = 11.6.
  if (activeAngleTweens > 0 && activePositionTweens > 0) {
    if (physicsMode == 0) {
      realX = tweenLoc->x;
      realY = tweenLoc->y;
      realAngle = tweenAngle->angle;
      if (body) {
        dummy.Set(physics::PhysicsLimits::position((realX + std::floor(cacheWidth * 0.5) + currOffset->x) /
                                                   Engine::physicsScale),
                  physics::PhysicsLimits::position((realY + std::floor(cacheHeight * 0.5) + currOffset->y) /
                                                   Engine::physicsScale));
        body->SetTransform(dummy, physics::PhysicsLimits::magnitude(realAngle * utils::DEG_TO_RAD));
      }
    } else {
      // Actors without a Box2D body move by the difference, so the move goes through moveActorBy
      // with groupsToCollideWith.
      moveActorBy(tweenLoc->x - getX(), tweenLoc->y - getY(), groupsToCollideWith);
      setAngle(tweenAngle->angle, false);
    }
    updateMatrix = true;
    return;
  }
  if (activePositionTweens > 0) {
    if (physicsMode == 0) {
      setX(tweenLoc->x);
      setY(tweenLoc->y);
    } else {
      moveActorBy(tweenLoc->x - getX(), tweenLoc->y - getY(), groupsToCollideWith);
      updateMatrix = true;
    }
  }
  if (activeAngleTweens > 0) setAngle(tweenAngle->angle, false);
}

}  // namespace com::quentyl::models

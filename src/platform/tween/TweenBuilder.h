#pragma once
// Describes one tween before it starts:
//
//   tweener.tween(sprite, 0.5).to("alpha", 0).ease(Ease::Linear).onComplete(done).start();
//   tweener.tween(&channel, 2.0).to("volume", channel.volume(), 1.0, [&](double v) { ... }).start();
//
// A tween starts only when start() is called. Overwrite is on unless switched off;
// the easing is exponential ease-out unless chosen.

#include <string_view>

#include "platform/tween/TweenSlot.h"

namespace platform {

class Tweener;

class TweenBuilder {
 public:
  TweenBuilder(const TweenBuilder&) = delete;
  TweenBuilder& operator=(const TweenBuilder&) = delete;
  TweenBuilder(TweenBuilder&&) = default;

  // A reflected field of the target object, from its value at start to `end`.
  TweenBuilder& to(std::string_view field, double end);
  // A value written through a setter, from `from` to `end`; `name` identifies it
  // for overwriting and stopping.
  TweenBuilder& to(std::string_view name, double from, double end, TweenSetter set);

  TweenBuilder& ease(Ease e);
  TweenBuilder& ease(EaseFunction f);  // null: the default easing
  // On (the default): starting stops the running tweens of the same properties of
  // the same target.
  TweenBuilder& overwrite(bool on);
  // After every application of values (also the single one of a tween of duration
  // 0 or less).
  TweenBuilder& onUpdate(TweenCallback f);
  // Once, after the end values were applied; never for a duration of 0 or less.
  TweenBuilder& onComplete(TweenCallback f);
  // Once, when the tween ends without completing (overwritten, stopped, target gone).
  TweenBuilder& onStop(TweenStopCallback f);

  // Starts the tween. A duration of 0 or less applies the end values at once and
  // returns an empty id. Fails with a text error when the target object lacks a
  // tweened field. A second call does nothing.
  TweenId start();

 private:
  friend class Tweener;
  TweenBuilder(Tweener& owner, rt::Object* object, const void* key, double seconds);

  Tweener& owner_;
  TweenSpec spec_;
  bool started_ = false;
};

}  // namespace platform

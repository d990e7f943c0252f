#pragma once
// An actor that is a looping slideshow of its animations "1" to "4": it fades in once
// when it is initialised, and every 5500 ms (while its behaviour is enabled) it starts a
// pass that waits, then shows its animations in the order of its table, each held for
// its time, and comes back to "1". Each change of a pass is a step made by the one
// before it; only the tick tests the enabled flag, so a pass once started runs to its
// end. Every task belongs to the actor.

#include <span>

#include "engine/behavior/ActorScript.h"
#include "engine/behavior/ScriptClass.h"

namespace scripts {

struct SlideChange {
  const char* animation;
  double holdMs;  // until the next change (0 after the last)
};

struct SlidePlan {
  double firstChangeMs;  // from the tick
  std::span<const SlideChange> changes;
};

class Slideshow : public com::quentyl::behavior::ActorScript {
 public:
  static constexpr double PASS_EVERY_MS = 5500, FADE_IN_SECONDS = 1;

  explicit Slideshow(const SlidePlan& plan) : plan_(plan) {}
  void init() override;

 private:
  void change(size_t index);

  SlidePlan plan_;
};

}  // namespace scripts

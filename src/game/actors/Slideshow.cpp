/*
 * Fades the actor in once, then on each enabled 5500 ms tick starts a pass of chained animation
 * changes.
 */
#include "game/actors/Slideshow.h"

#include "engine/models/Actor.h"
#include "game/actors/ActorSteps.h"
#include "game/actors/Easings.h"
#include "game/kit/Behaviours.h"

namespace scripts {

void Slideshow::init() {
  actor->fadeTo(0, 0, easing::linear());
  actor->fadeTo(1, FADE_IN_SECONDS, easing::linear());
  kit::everyWhileEnabled(
      *this, PASS_EVERY_MS,
      [](Slideshow& show, auto&) {
        stepLater(show, show.plan_.firstChangeMs, [](Slideshow& self) { self.change(0); });
      },
      actor);
}

void Slideshow::change(size_t index) {
  // The plan needs at least one change, because every pass reads changes[0].
  const SlideChange& c = plan_.changes[index];
  actor->setAnimation(c.animation);
  // The last change schedules nothing, which ends the pass.
  if (index + 1 < plan_.changes.size())
    stepLater(*this, c.holdMs, [index](Slideshow& self) { self.change(index + 1); });
}

}  // namespace scripts

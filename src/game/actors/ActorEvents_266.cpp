// The west corridor's family portrait, the one that becomes the killer portrait: while
// it shows "Evil" its opacity breathes, fading down to a new depth from 0.50 to 0.70
// over 1.7 s at one check and back up at the next, one check every 2 s; showing any
// other picture it is made fully opaque at once.

#include "engine/behavior/ActorScript.h"
#include "engine/behavior/Script.h"
#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "game/actors/Easings.h"
#include "game/kit/Behaviours.h"

namespace scripts {

using com::quentyl::behavior::Script;

class ActorEvents_266 : public com::quentyl::behavior::ActorScript {
  RT_OBJECT(ActorEvents_266)
 public:
  static constexpr double CHECK_EVERY_MS = 2000, BREATH_SECONDS = 1.7;

  void init() override {
    kit::everyWhileEnabled(
        *this, CHECK_EVERY_MS, [](ActorEvents_266& self, auto&) { self.breathe(); }, actor);
  }

 private:
  void breathe() {
    const double a = actor->alpha() * 100;
    if (actor->getAnimation() == "Evil") {
      if (a > 99)
        actor->fadeTo(Script::randomInt(50, 70) / 100.0, BREATH_SECONDS, easing::linear());
      else
        actor->fadeTo(1, BREATH_SECONDS, easing::linear());
    } else if (a != 100) {
      actor->fadeTo(1, 0, easing::linear());
    }
  }
};

RT_SCRIPT(ActorEvents_266, "scripts.ActorEvents_266", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

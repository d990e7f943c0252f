// Scenery that flickers and pulses as long as it exists: every 200 ms it takes a new
// opacity from 0.60 to 1.10 (above 1 is drawn as 1), and every 500 ms it may swell to
// 110 % and settle back within the same half second.

#include "engine/behavior/ActorScript.h"
#include "engine/behavior/Script.h"
#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "game/actors/ActorSteps.h"
#include "game/actors/Easings.h"
#include "game/kit/Behaviours.h"

namespace scripts {

using com::quentyl::behavior::Script;

class ActorEvents_311 : public com::quentyl::behavior::ActorScript {
  RT_OBJECT(ActorEvents_311)
 public:
  static constexpr double FLICKER_EVERY_MS = 200, PULSE_EVERY_MS = 500;
  static constexpr double SWELL = 1.1, PULSE_SECONDS = 0.5;

  double _Random3 = 0;
  double _Random2 = 0;

  void init() override {
    pulse();
    kit::everyWhileEnabled(
        *this, FLICKER_EVERY_MS, [](ActorEvents_311& self, auto&) { self.flicker(); }, actor);
    kit::everyWhileEnabled(
        *this, PULSE_EVERY_MS, [](ActorEvents_311& self, auto&) { self.pulse(); }, actor);
  }

 private:
  void flicker() {
    kit::assign(*this, "_Random2", _Random2, Script::randomInt(60, 110));
    actor->setAlpha(_Random2 / 100);
  }

  // A pulse of strength R (0 to 4) grows for R tenths of a second and shrinks for the
  // rest of the half second; R 0 is no pulse. The shrink runs even when the behaviour
  // has been disabled meanwhile, so the actor always gets back to its size.
  void pulse() {
    kit::assign(*this, "_Random3", _Random3, Script::randomInt(0, 4));
    if (_Random3 <= 0) return;
    actor->growTo(SWELL, SWELL, _Random3 / 10, easing::elasticInOut());
    stepLater(*this, _Random3 / 10 * 1000, [](ActorEvents_311& self) {
      self.actor->growTo(1, 1, PULSE_SECONDS - self._Random3 / 10, easing::elasticInOut());
    });
  }
};

RT_SCRIPT(ActorEvents_311, "scripts.ActorEvents_311", com::quentyl::behavior::ActorScript) {
  c.attribute("Random3", &ActorEvents_311::_Random3).attribute("Random2", &ActorEvents_311::_Random2);
}

}  // namespace scripts

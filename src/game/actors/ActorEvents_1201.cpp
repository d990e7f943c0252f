// A tree sprite of the title screen, which the title creates now and then on its layer
// "Trees": it takes a random size and facing, shows "Animation 0" almost at once,
// "Animation 1" half a second to four seconds later, then vanishes and goes back to the
// pool of recycled actors, from which the title's next creation takes it again.

#include <memory>

#include "engine/behavior/ActorScript.h"
#include "engine/behavior/Script.h"
#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "game/actors/ActorSteps.h"
#include "game/actors/Easings.h"
#include "game/kit/NumberText.h"
#include "runtime/Trace.h"

namespace scripts {

using com::quentyl::behavior::Script;

class ActorEvents_1201 : public com::quentyl::behavior::ActorScript {
  RT_OBJECT(ActorEvents_1201)
 public:
  static constexpr double GONE_FOR_MS = 300;

  double _Width = 0;
  double _random1 = 0;
  double _random2 = 0;
  double _random3 = 0;

  void init() override {
    kit::assign(*this, "_Width", _Width, Script::randomInt(50, 100));
    kit::assign(*this, "_random1", _random1, Script::randomInt(1, 3));
    kit::assign(*this, "_random2", _random2, Script::randomFloatBetween(0.05, 0.02));
    kit::assign(*this, "_random3", _random3, Script::randomFloatBetween(0.5, 4));
    RT_TRACE("width = " + kit::numberText(_Width));
    RT_TRACE("1 = " + kit::numberText(_random1));
    RT_TRACE("2 = " + kit::numberText(_random2));
    RT_TRACE("3 = " + kit::numberText(_random3));
    const double size = _Width / 100;
    actor->growTo(_random1 == 1 ? -size : size, size, 0, easing::linear());
    stepLater(*this, _random2 * 1000, [](ActorEvents_1201& self) { self.actor->setAnimation("Animation 0"); });
    stepLater(*this, _random3 * 1000, [](ActorEvents_1201& self) {
      self.actor->setAnimation("Animation 1");
      stepLater(self, self._random2 * 1000, [](ActorEvents_1201& self) {
        self.actor->setAlpha(0);
        stepLater(self, GONE_FOR_MS, [](ActorEvents_1201& self) { Script::recycleActor(self.actor); });
      });
    });
  }
};

RT_SCRIPT(ActorEvents_1201, "scripts.ActorEvents_1201", com::quentyl::behavior::ActorScript) {
  c.attribute("Width", &ActorEvents_1201::_Width)
      .attribute("random1", &ActorEvents_1201::_random1)
      .attribute("random2", &ActorEvents_1201::_random2)
      .attribute("random3", &ActorEvents_1201::_random3);
}

}  // namespace scripts

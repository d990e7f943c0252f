// The tutorial's dripping hand: it fades in while it settles from one and a half times
// its size, and while dripping is enabled every second it lets a burst of none to three
// drops (type 1115, on the layer "PauseLayer") fall just below and right of it, either
// at once or a second later.

#include <memory>

#include "engine/behavior/ActorScript.h"
#include "engine/behavior/Script.h"
#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "game/actors/ActorSteps.h"
#include "game/actors/Easings.h"
#include "game/kit/Behaviours.h"
#include "game/kit/Resources.h"

namespace scripts {

using com::quentyl::behavior::Script;

class ActorEvents_1113 : public com::quentyl::behavior::ActorScript {
  RT_OBJECT(ActorEvents_1113)
 public:
  static constexpr int32_t DROP_TYPE = 1115;
  static constexpr double TICK_MS = 1000;

  double _RandomNumber = 0;
  bool _DrippingEnabled = false;

  void init() override {
    actor->setAlpha(0);
    actor->fadeTo(1, 1, easing::quadInOut());
    actor->growTo(1.5, 1.5, 0, easing::quadInOut());
    actor->growTo(1, 1, 1, easing::quadInOut());
    actor->makeAlwaysSimulate(true);
    kit::everyWhileEnabled(
        *this, TICK_MS, [](ActorEvents_1113& self, auto&) { self.tick(); }, actor);
  }

  void _customEvent_EnableDripping() { kit::assign(*this, "_DrippingEnabled", _DrippingEnabled, true); }
  void _customEvent_DisableDripping() { kit::assign(*this, "_DrippingEnabled", _DrippingEnabled, false); }

 private:
  // One burst, now or a second later. A burst already on its way still falls after
  // the dripping is disabled.
  void tick() {
    if (!_DrippingEnabled) return;
    stepLater(*this, Script::randomInt(0, 1) * 1000.0, [](ActorEvents_1113& self) { self.burst(); });
  }

  void burst() {
    kit::assign(*this, "_RandomNumber", _RandomNumber, Script::randomInt(1, 5));
    static constexpr int DROPS_BY_DRAW[] = {0, 1, 2, 2, 3, 0};
    const int drops = DROPS_BY_DRAW[static_cast<int>(_RandomNumber)];
    for (int i = 0; i < drops; ++i) {
      const double x = actor->getX(), y = actor->getY();
      const int32_t dx = Script::randomInt(36, 44);
      const int32_t dy = Script::randomInt(23, 29);
      kit::createOnLayer(DROP_TYPE, x + dx, y + dy, "PauseLayer");
    }
  }
};

RT_SCRIPT(ActorEvents_1113, "scripts.ActorEvents_1113", com::quentyl::behavior::ActorScript) {
  c.attribute("RandomNumber", &ActorEvents_1113::_RandomNumber)
      .attribute("DrippingEnabled", &ActorEvents_1113::_DrippingEnabled)
      .event("EnableDripping", &ActorEvents_1113::_customEvent_EnableDripping)
      .event("DisableDripping", &ActorEvents_1113::_customEvent_DisableDripping)
      // The tutorial bedroom spells the message so when it closes a hint; the hand
      // stops dripping by either name.
      .event("DisalbeDripping", &ActorEvents_1113::_customEvent_DisableDripping);
}

}  // namespace scripts

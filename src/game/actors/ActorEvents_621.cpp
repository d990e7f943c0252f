// The toy soldier of the second living room: while it is moving it steps by showing
// "Animation 0" and "Animation 1" in turn, one change every 500 ms. The room moves and
// turns it; the script never does.

#include "engine/behavior/ActorScript.h"
#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "game/kit/Behaviours.h"

namespace scripts {

class ActorEvents_621 : public com::quentyl::behavior::ActorScript {
  RT_OBJECT(ActorEvents_621)
 public:
  static constexpr double STEP_EVERY_MS = 500;

  bool _Moving = false;
  bool _Step = false;

  void init() override {
    kit::everyWhileEnabled(
        *this, STEP_EVERY_MS, [](ActorEvents_621& self, auto&) { self.step(); }, actor);
  }

  void _customEvent_StartMoving() { kit::assign(*this, "_Moving", _Moving, true); }
  // The soldier keeps the frame it showed last.
  void _customEvent_StopMoving() { kit::assign(*this, "_Moving", _Moving, false); }

 private:
  void step() {
    if (!_Moving) return;
    actor->setAnimation(_Step ? "Animation 0" : "Animation 1");
    kit::assign(*this, "_Step", _Step, !_Step);
  }
};

RT_SCRIPT(ActorEvents_621, "scripts.ActorEvents_621", com::quentyl::behavior::ActorScript) {
  c.attribute("Moving", &ActorEvents_621::_Moving)
      .attribute("Step", &ActorEvents_621::_Step)
      .event("StartMoving", &ActorEvents_621::_customEvent_StartMoving)
      .event("StopMoving", &ActorEvents_621::_customEvent_StopMoving);
}

}  // namespace scripts

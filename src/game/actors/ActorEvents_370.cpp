// A delayed fade-in: invisible for 2 s, then opaque over 3 s, and it stays.

#include "engine/behavior/ActorScript.h"
#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "game/actors/ActorSteps.h"
#include "game/actors/Easings.h"

namespace scripts {

class ActorEvents_370 : public com::quentyl::behavior::ActorScript {
  RT_OBJECT(ActorEvents_370)
 public:
  void init() override {
    actor->fadeTo(0, 0, easing::linear());
    stepLater(*this, 2000, [](ActorEvents_370& self) { self.actor->fadeTo(1, 3, easing::linear()); });
  }
};

RT_SCRIPT(ActorEvents_370, "scripts.ActorEvents_370", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

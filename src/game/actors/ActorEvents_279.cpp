// The save indicator, which the inventory shows after a save: fixed to the screen, it
// fades in to 0.8 over half a second, fades out from 1.5 s and leaves play at 2 s.

#include "engine/behavior/ActorScript.h"
#include "engine/behavior/Script.h"
#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "game/actors/ActorSteps.h"
#include "game/actors/Easings.h"

namespace scripts {

using com::quentyl::behavior::Script;

class ActorEvents_279 : public com::quentyl::behavior::ActorScript {
  RT_OBJECT(ActorEvents_279)
 public:
  void init() override {
    actor->anchorToScreen();
    actor->setAlpha(0);
    actor->fadeTo(0.8, 0.5, easing::linear());
    stepLater(*this, 1500, [](ActorEvents_279& self) {
      self.actor->fadeTo(0, 0.5, easing::linear());
      stepLater(self, 500, [](ActorEvents_279& self) { Script::recycleActor(self.actor); });
    });
  }
};

RT_SCRIPT(ActorEvents_279, "scripts.ActorEvents_279", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

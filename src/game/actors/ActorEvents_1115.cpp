// A drop of the tutorial's dripping hand: it sinks 50 pixels over 5 to 10 s while it
// fades out over 4 to 7 s, and leaves play at 7 s, cut off in its fall if need be.

#include "engine/behavior/ActorScript.h"
#include "engine/behavior/Script.h"
#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "game/actors/ActorSteps.h"
#include "game/actors/Easings.h"

namespace scripts {

using com::quentyl::behavior::Script;

class ActorEvents_1115 : public com::quentyl::behavior::ActorScript {
  RT_OBJECT(ActorEvents_1115)
 public:
  void init() override {
    actor->makeAlwaysSimulate();
    const double fall = Script::randomInt(5, 10);
    const double fade = Script::randomInt(4, 7);
    actor->moveBy(0, 50, fall, easing::linear());
    actor->fadeTo(0, fade, easing::linear());
    stepLater(*this, 7000, [](ActorEvents_1115& self) { Script::recycleActor(self.actor); });
  }
};

RT_SCRIPT(ActorEvents_1115, "scripts.ActorEvents_1115", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

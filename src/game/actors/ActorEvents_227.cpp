// A short flash: it fades out over 0.1 s from 300 ms and leaves play at 400 ms.

#include "engine/behavior/ActorScript.h"
#include "engine/behavior/Script.h"
#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "game/actors/ActorSteps.h"
#include "game/actors/Easings.h"

namespace scripts {

using com::quentyl::behavior::Script;

class ActorEvents_227 : public com::quentyl::behavior::ActorScript {
  RT_OBJECT(ActorEvents_227)
 public:
  void init() override {
    stepLater(*this, 300, [](ActorEvents_227& self) { self.actor->fadeTo(0, 0.1, easing::linear()); });
    stepLater(*this, 400, [](ActorEvents_227& self) { Script::recycleActor(self.actor); });
  }
};

RT_SCRIPT(ActorEvents_227, "scripts.ActorEvents_227", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

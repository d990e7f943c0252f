// The dining room's pulsing phone text: it fades to 0.7, then swings between 0.75 and
// full opacity, one second each way, for as long as it is in the room.

#include "engine/behavior/ActorScript.h"
#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "game/actors/Easings.h"
#include "game/kit/Behaviours.h"

namespace scripts {

class ActorEvents_1091 : public com::quentyl::behavior::ActorScript {
  RT_OBJECT(ActorEvents_1091)
 public:
  void init() override {
    actor->makeAlwaysSimulate();
    actor->fadeTo(0.7, 0.9, easing::linear());
    kit::everyWhileEnabled(
        *this, 1000, [](ActorEvents_1091& self, auto&) { self.pulse(); }, actor);
  }

 private:
  // Up while below 0.95, else down; a fade up not quite at 1 turns too.
  void pulse() { actor->fadeTo(actor->alpha() * 100 < 95 ? 1 : 0.75, 1, easing::linear()); }
};

RT_SCRIPT(ActorEvents_1091, "scripts.ActorEvents_1091", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

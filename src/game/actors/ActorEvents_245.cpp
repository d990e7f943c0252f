// An actor that comes in with a zoom and a fade (from six times its size to twice, up to
// half opacity, in 0.4 s) and is then kept right of x -250 and below y -144.

#include "engine/models/Actor.h"
#include "game/actors/Easings.h"
#include "game/actors/PositionClamp.h"

namespace scripts {

class ActorEvents_245 : public PositionClamp {
  RT_OBJECT(ActorEvents_245)
 public:
  ActorEvents_245() : PositionClamp({-250, -144, -144}) {}

 protected:
  void enter() override {
    actor->setAlpha(0);
    actor->growTo(6, 6, 0, easing::linear());
    actor->fadeTo(0.5, 0.4, easing::linear());
    actor->growTo(2, 2, 0.4, easing::linear());
  }
};

RT_SCRIPT(ActorEvents_245, "scripts.ActorEvents_245", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

// An always-simulated actor kept right of x -498 and, once it reaches y -242, put back
// at y -241.

#include "engine/models/Actor.h"
#include "game/actors/PositionClamp.h"

namespace scripts {

class ActorEvents_116 : public PositionClamp {
  RT_OBJECT(ActorEvents_116)
 public:
  ActorEvents_116() : PositionClamp({-498, -242, -241}) {}

 protected:
  void enter() override { actor->makeAlwaysSimulate(); }
};

RT_SCRIPT(ActorEvents_116, "scripts.ActorEvents_116", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

// The hover probe that rooms wait for in their hotspot regions, kept right of x -36 and
// below y -36.

#include "game/actors/PositionClamp.h"

namespace scripts {

class ActorEvents_243 : public PositionClamp {
  RT_OBJECT(ActorEvents_243)
 public:
  ActorEvents_243() : PositionClamp({-36, -36, -36}) {}
};

RT_SCRIPT(ActorEvents_243, "scripts.ActorEvents_243", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

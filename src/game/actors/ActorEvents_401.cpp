// The hammer lying in a room.

#include "game/actors/ScenePickup.h"

namespace scripts {

class ActorEvents_401 : public ScenePickup {
  RT_OBJECT(ActorEvents_401)
 public:
  ActorEvents_401() : ScenePickup("Hammer") {}
};

RT_SCRIPT(ActorEvents_401, "scripts.ActorEvents_401", com::quentyl::behavior::ActorScript) { ScenePickup::members(c); }

}  // namespace scripts

// The screwdriver lying in a room.

#include "game/actors/ScenePickup.h"

namespace scripts {

class ActorEvents_407 : public ScenePickup {
  RT_OBJECT(ActorEvents_407)
 public:
  ActorEvents_407() : ScenePickup("Screwdriver") {}
};

RT_SCRIPT(ActorEvents_407, "scripts.ActorEvents_407", com::quentyl::behavior::ActorScript) { ScenePickup::members(c); }

}  // namespace scripts

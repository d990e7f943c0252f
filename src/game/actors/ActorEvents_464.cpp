// The inventory icon of the door handle.

#include "engine/behavior/ScriptClass.h"
#include "game/actors/ItemIcon.h"

namespace scripts {

class ActorEvents_464 : public ItemIcon {
  RT_OBJECT(ActorEvents_464)
 public:
  ActorEvents_464() : ItemIcon("DoorHandle") {}
};

RT_SCRIPT(ActorEvents_464, "scripts.ActorEvents_464", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

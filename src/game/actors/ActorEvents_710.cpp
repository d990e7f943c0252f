// The inventory icon of the sock.

#include "engine/behavior/ScriptClass.h"
#include "game/actors/ItemIcon.h"

namespace scripts {

class ActorEvents_710 : public ItemIcon {
  RT_OBJECT(ActorEvents_710)
 public:
  ActorEvents_710() : ItemIcon("Sock") {}
};

RT_SCRIPT(ActorEvents_710, "scripts.ActorEvents_710", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

// The inventory icon of the batteries.

#include "engine/behavior/ScriptClass.h"
#include "game/actors/ItemIcon.h"

namespace scripts {

class ActorEvents_455 : public ItemIcon {
  RT_OBJECT(ActorEvents_455)
 public:
  ActorEvents_455() : ItemIcon("Batteries") {}
};

RT_SCRIPT(ActorEvents_455, "scripts.ActorEvents_455", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

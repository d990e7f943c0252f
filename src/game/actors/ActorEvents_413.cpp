// The inventory icon of the studio drawer's key.

#include "engine/behavior/ScriptClass.h"
#include "game/actors/ItemIcon.h"

namespace scripts {

class ActorEvents_413 : public ItemIcon {
  RT_OBJECT(ActorEvents_413)
 public:
  ActorEvents_413() : ItemIcon("StudioDrawerKey") {}
};

RT_SCRIPT(ActorEvents_413, "scripts.ActorEvents_413", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

// The inventory icon of the hammer.

#include "engine/behavior/ScriptClass.h"
#include "game/actors/ItemIcon.h"

namespace scripts {

class ActorEvents_387 : public ItemIcon {
  RT_OBJECT(ActorEvents_387)
 public:
  ActorEvents_387() : ItemIcon("Hammer") {}
};

RT_SCRIPT(ActorEvents_387, "scripts.ActorEvents_387", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

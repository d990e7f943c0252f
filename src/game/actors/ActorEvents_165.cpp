// The inventory icon of the studio door's key.

#include "engine/behavior/ScriptClass.h"
#include "game/actors/ItemIcon.h"

namespace scripts {

class ActorEvents_165 : public ItemIcon {
  RT_OBJECT(ActorEvents_165)
 public:
  ActorEvents_165() : ItemIcon("StudioDoorKey") {}
};

RT_SCRIPT(ActorEvents_165, "scripts.ActorEvents_165", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

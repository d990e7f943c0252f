// The inventory icon of the nails.

#include "engine/behavior/ScriptClass.h"
#include "game/actors/ItemIcon.h"

namespace scripts {

class ActorEvents_585 : public ItemIcon {
  RT_OBJECT(ActorEvents_585)
 public:
  ActorEvents_585() : ItemIcon("Nails") {}
};

RT_SCRIPT(ActorEvents_585, "scripts.ActorEvents_585", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

// The inventory icon of the paperweight.

#include "engine/behavior/ScriptClass.h"
#include "game/actors/ItemIcon.h"

namespace scripts {

class ActorEvents_395 : public ItemIcon {
  RT_OBJECT(ActorEvents_395)
 public:
  ActorEvents_395() : ItemIcon("Paperweight") {}
};

RT_SCRIPT(ActorEvents_395, "scripts.ActorEvents_395", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

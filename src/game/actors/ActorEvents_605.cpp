// The inventory icon of the coal.

#include "engine/behavior/ScriptClass.h"
#include "game/actors/ItemIcon.h"

namespace scripts {

class ActorEvents_605 : public ItemIcon {
  RT_OBJECT(ActorEvents_605)
 public:
  ActorEvents_605() : ItemIcon("Coal") {}
};

RT_SCRIPT(ActorEvents_605, "scripts.ActorEvents_605", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

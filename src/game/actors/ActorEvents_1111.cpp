// The inventory icon of the cutter.

#include "engine/behavior/ScriptClass.h"
#include "game/actors/ItemIcon.h"

namespace scripts {

class ActorEvents_1111 : public ItemIcon {
  RT_OBJECT(ActorEvents_1111)
 public:
  ActorEvents_1111() : ItemIcon("Cutter") {}
};

RT_SCRIPT(ActorEvents_1111, "scripts.ActorEvents_1111", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

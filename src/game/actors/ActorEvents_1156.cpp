// The inventory icon of the phone.

#include "engine/behavior/ScriptClass.h"
#include "game/actors/ItemIcon.h"

namespace scripts {

class ActorEvents_1156 : public ItemIcon {
  RT_OBJECT(ActorEvents_1156)
 public:
  ActorEvents_1156() : ItemIcon("Phone") {}
};

RT_SCRIPT(ActorEvents_1156, "scripts.ActorEvents_1156", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

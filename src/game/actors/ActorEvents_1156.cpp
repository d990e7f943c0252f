// The inventory icon of the phone.

#include "game/actors/ItemIcon.h"
#include "engine/behavior/ScriptClass.h"

namespace scripts {

class ActorEvents_1156 : public ItemIcon {
  RT_OBJECT(ActorEvents_1156)
 public:
  ActorEvents_1156() : ItemIcon("Phone") {}
};

RT_SCRIPT(ActorEvents_1156, "scripts.ActorEvents_1156", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

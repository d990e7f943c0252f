// The inventory icon of the cut lotion bottle.

#include "engine/behavior/ScriptClass.h"
#include "game/actors/ItemIcon.h"

namespace scripts {

class ActorEvents_1109 : public ItemIcon {
  RT_OBJECT(ActorEvents_1109)
 public:
  ActorEvents_1109() : ItemIcon("Lotion2") {}
};

RT_SCRIPT(ActorEvents_1109, "scripts.ActorEvents_1109", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

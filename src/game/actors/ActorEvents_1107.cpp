// The inventory icon of the full lotion bottle.

#include "engine/behavior/ScriptClass.h"
#include "game/actors/ItemIcon.h"

namespace scripts {

class ActorEvents_1107 : public ItemIcon {
  RT_OBJECT(ActorEvents_1107)
 public:
  ActorEvents_1107() : ItemIcon("Lotion1") {}
};

RT_SCRIPT(ActorEvents_1107, "scripts.ActorEvents_1107", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

// The inventory icon of the wooden boards.

#include "engine/behavior/ScriptClass.h"
#include "game/actors/ItemIcon.h"

namespace scripts {

class ActorEvents_581 : public ItemIcon {
  RT_OBJECT(ActorEvents_581)
 public:
  ActorEvents_581() : ItemIcon("WoodenBoards") {}
};

RT_SCRIPT(ActorEvents_581, "scripts.ActorEvents_581", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

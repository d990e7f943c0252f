// The inventory icon of the blank paper.

#include "engine/behavior/ScriptClass.h"
#include "game/actors/ItemIcon.h"

namespace scripts {

class ActorEvents_383 : public ItemIcon {
  RT_OBJECT(ActorEvents_383)
 public:
  ActorEvents_383() : ItemIcon("BlankPaper") {}
};

RT_SCRIPT(ActorEvents_383, "scripts.ActorEvents_383", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

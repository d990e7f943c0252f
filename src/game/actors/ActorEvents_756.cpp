// The inventory icon of the glue.

#include "engine/behavior/ScriptClass.h"
#include "game/actors/ItemIcon.h"

namespace scripts {

class ActorEvents_756 : public ItemIcon {
  RT_OBJECT(ActorEvents_756)
 public:
  ActorEvents_756() : ItemIcon("Glue") {}
};

RT_SCRIPT(ActorEvents_756, "scripts.ActorEvents_756", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

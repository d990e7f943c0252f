// The inventory icon of the poison.

#include "engine/behavior/ScriptClass.h"
#include "game/actors/ItemIcon.h"

namespace scripts {

class ActorEvents_718 : public ItemIcon {
  RT_OBJECT(ActorEvents_718)
 public:
  ActorEvents_718() : ItemIcon("Poison") {}
};

RT_SCRIPT(ActorEvents_718, "scripts.ActorEvents_718", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

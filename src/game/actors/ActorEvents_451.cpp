// The inventory icon of the radio.

#include "engine/behavior/ScriptClass.h"
#include "game/actors/ItemIcon.h"

namespace scripts {

class ActorEvents_451 : public ItemIcon {
  RT_OBJECT(ActorEvents_451)
 public:
  ActorEvents_451() : ItemIcon("Radio") {}
};

RT_SCRIPT(ActorEvents_451, "scripts.ActorEvents_451", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

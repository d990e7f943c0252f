// The inventory icon of the screwdriver.

#include "engine/behavior/ScriptClass.h"
#include "game/actors/ItemIcon.h"

namespace scripts {

class ActorEvents_393 : public ItemIcon {
  RT_OBJECT(ActorEvents_393)
 public:
  ActorEvents_393() : ItemIcon("Screwdriver") {}
};

RT_SCRIPT(ActorEvents_393, "scripts.ActorEvents_393", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

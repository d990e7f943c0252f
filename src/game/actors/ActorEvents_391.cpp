// The inventory icon of the paint.

#include "engine/behavior/ScriptClass.h"
#include "game/actors/ItemIcon.h"

namespace scripts {

class ActorEvents_391 : public ItemIcon {
  RT_OBJECT(ActorEvents_391)
 public:
  ActorEvents_391() : ItemIcon("Paint") {}
};

RT_SCRIPT(ActorEvents_391, "scripts.ActorEvents_391", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

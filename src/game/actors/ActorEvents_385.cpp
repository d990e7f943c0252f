// The inventory icon of the brush.

#include "engine/behavior/ScriptClass.h"
#include "game/actors/ItemIcon.h"

namespace scripts {

class ActorEvents_385 : public ItemIcon {
  RT_OBJECT(ActorEvents_385)
 public:
  ActorEvents_385() : ItemIcon("Brush") {}
};

RT_SCRIPT(ActorEvents_385, "scripts.ActorEvents_385", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

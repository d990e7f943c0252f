// The inventory icon of the brush with paint.

#include "engine/behavior/ScriptClass.h"
#include "game/actors/ItemIcon.h"

namespace scripts {

class ActorEvents_525 : public ItemIcon {
  RT_OBJECT(ActorEvents_525)
 public:
  ActorEvents_525() : ItemIcon("BrushWithPaint") {}
};

RT_SCRIPT(ActorEvents_525, "scripts.ActorEvents_525", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

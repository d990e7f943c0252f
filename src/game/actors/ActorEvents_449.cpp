// The inventory icon of the candle holder.

#include "engine/behavior/ScriptClass.h"
#include "game/actors/ItemIcon.h"

namespace scripts {

class ActorEvents_449 : public ItemIcon {
  RT_OBJECT(ActorEvents_449)
 public:
  ActorEvents_449() : ItemIcon("CandleHolder") {}
};

RT_SCRIPT(ActorEvents_449, "scripts.ActorEvents_449", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

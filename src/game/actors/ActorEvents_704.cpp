// The inventory icon of the thread.

#include "game/actors/ItemIcon.h"
#include "engine/behavior/ScriptClass.h"

namespace scripts {

class ActorEvents_704 : public ItemIcon {
  RT_OBJECT(ActorEvents_704)
 public:
  ActorEvents_704() : ItemIcon("Thread") {}
};

RT_SCRIPT(ActorEvents_704, "scripts.ActorEvents_704", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

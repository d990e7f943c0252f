// The inventory icon of the thread.

#include "engine/behavior/ScriptClass.h"
#include "game/actors/ItemIcon.h"

namespace scripts {

class ActorEvents_704 : public ItemIcon {
  RT_OBJECT(ActorEvents_704)
 public:
  ActorEvents_704() : ItemIcon("Thread") {}
};

RT_SCRIPT(ActorEvents_704, "scripts.ActorEvents_704", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

// The inventory icon of the matches.

#include "engine/behavior/ScriptClass.h"
#include "game/actors/ItemIcon.h"

namespace scripts {

class ActorEvents_583 : public ItemIcon {
  RT_OBJECT(ActorEvents_583)
 public:
  ActorEvents_583() : ItemIcon("Matches") {}
};

RT_SCRIPT(ActorEvents_583, "scripts.ActorEvents_583", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

// The inventory icon of the letter opener.

#include "engine/behavior/ScriptClass.h"
#include "game/actors/ItemIcon.h"

namespace scripts {

class ActorEvents_389 : public ItemIcon {
  RT_OBJECT(ActorEvents_389)
 public:
  ActorEvents_389() : ItemIcon("LetterOpener") {}
};

RT_SCRIPT(ActorEvents_389, "scripts.ActorEvents_389", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts

// The panel of a pick-up pop-up.

#include "game/actors/PickupPopup.h"

namespace scripts {

class ActorEvents_845 : public PickupPopup {
  RT_OBJECT(ActorEvents_845)
};

RT_SCRIPT(ActorEvents_845, "scripts.ActorEvents_845", com::quentyl::behavior::ActorScript) { PickupPopup::events(c); }

}  // namespace scripts

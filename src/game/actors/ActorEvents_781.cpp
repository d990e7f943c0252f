#include "game/actors/ActorEvents_781.h"

namespace scripts {

using A = ActorEvents_781;
RT_SCRIPT(A, "scripts.ActorEvents_781", com::quentyl::behavior::ActorScript) { PanelButton::attributes(c); }

}  // namespace scripts

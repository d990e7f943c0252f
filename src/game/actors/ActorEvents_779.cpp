#include "game/actors/ActorEvents_779.h"

namespace scripts {

using A = ActorEvents_779;
RT_SCRIPT(A, "scripts.ActorEvents_779", com::quentyl::behavior::ActorScript) { PanelButton::attributes(c); }

}  // namespace scripts

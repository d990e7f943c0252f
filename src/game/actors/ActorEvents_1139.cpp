#include "game/actors/ActorEvents_1139.h"

namespace scripts {

using A = ActorEvents_1139;
RT_SCRIPT(A, "scripts.ActorEvents_1139", com::quentyl::behavior::ActorScript) { TitleMenuButton::attributes(c); }

}  // namespace scripts

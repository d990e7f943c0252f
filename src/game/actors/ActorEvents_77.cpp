#include "game/actors/ActorEvents_77.h"

namespace scripts {

using A = ActorEvents_77;
RT_SCRIPT(A, "scripts.ActorEvents_77", com::quentyl::behavior::ActorScript) { TitleMenuButton::attributes(c); }

}  // namespace scripts

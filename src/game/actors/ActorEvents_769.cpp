#include "game/actors/ActorEvents_769.h"

namespace scripts {

using A = ActorEvents_769;
RT_SCRIPT(A, "scripts.ActorEvents_769", com::quentyl::behavior::ActorScript) { TitleMenuButton::attributes(c); }

}  // namespace scripts

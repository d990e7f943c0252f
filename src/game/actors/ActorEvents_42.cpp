#include "game/actors/ActorEvents_42.h"

namespace scripts {

using A = ActorEvents_42;
RT_SCRIPT(A, "scripts.ActorEvents_42", com::quentyl::behavior::ActorScript) { TitleMenuButton::attributes(c); }

}  // namespace scripts

#include "game/actors/ActorEvents_771.h"

namespace scripts {

using A = ActorEvents_771;
RT_SCRIPT(A, "scripts.ActorEvents_771", com::quentyl::behavior::ActorScript) { TitleMenuButton::attributes(c); }

}  // namespace scripts

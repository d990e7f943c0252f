#include "game/actors/ActorEvents_595.h"

namespace scripts {

using A = ActorEvents_595;
RT_SCRIPT(A, "scripts.ActorEvents_595", com::quentyl::behavior::ActorScript) { DigitButton::members(c); }

}  // namespace scripts

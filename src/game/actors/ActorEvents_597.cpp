#include "game/actors/ActorEvents_597.h"

namespace scripts {

using A = ActorEvents_597;
RT_SCRIPT(A, "scripts.ActorEvents_597", com::quentyl::behavior::ActorScript) { DigitButton::members(c); }

}  // namespace scripts

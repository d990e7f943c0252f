#include "game/actors/ActorEvents_433.h"

namespace scripts {

using A = ActorEvents_433;
RT_SCRIPT(A, "scripts.ActorEvents_433", com::quentyl::behavior::ActorScript) { AnswerButton::attributes(c); }

}  // namespace scripts

#include "game/actors/ActorEvents_435.h"

namespace scripts {

using A = ActorEvents_435;
RT_SCRIPT(A, "scripts.ActorEvents_435", com::quentyl::behavior::ActorScript) { AnswerButton::attributes(c); }

}  // namespace scripts

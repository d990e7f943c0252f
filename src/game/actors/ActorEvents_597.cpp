/*
 * Registers the decrease button with the shared digit-button members.
 */
#include "game/actors/ActorEvents_597.h"

namespace scripts {

RT_SCRIPT(ActorEvents_597, "scripts.ActorEvents_597", com::quentyl::behavior::ActorScript) { DigitButton::members(c); }

}  // namespace scripts

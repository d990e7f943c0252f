/*
 * Registers the increase button with the shared digit-button members.
 */
#include "game/actors/ActorEvents_595.h"

namespace scripts {

RT_SCRIPT(ActorEvents_595, "scripts.ActorEvents_595", com::quentyl::behavior::ActorScript) { DigitButton::members(c); }

}  // namespace scripts

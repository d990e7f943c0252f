/*
 * Registers only the PanelButton's attributes; the header supplies the click message.
 */
#include "game/actors/ActorEvents_781.h"

namespace scripts {

RT_SCRIPT(ActorEvents_781, "scripts.ActorEvents_781", com::quentyl::behavior::ActorScript) {
  PanelButton::attributes(c);
}

}  // namespace scripts

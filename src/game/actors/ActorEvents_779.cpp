/*
 * Registers only the PanelButton's attributes; the header supplies the click message.
 */
#include "game/actors/ActorEvents_779.h"

namespace scripts {

RT_SCRIPT(ActorEvents_779, "scripts.ActorEvents_779", com::quentyl::behavior::ActorScript) {
  PanelButton::attributes(c);
}

}  // namespace scripts

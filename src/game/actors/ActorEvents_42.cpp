/*
 * Registers the continue button with the shared title-menu button attributes.
 */
#include "game/actors/ActorEvents_42.h"

namespace scripts {

RT_SCRIPT(ActorEvents_42, "scripts.ActorEvents_42", com::quentyl::behavior::ActorScript) {
  TitleMenuButton::attributes(c);
}

}  // namespace scripts

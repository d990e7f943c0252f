/*
 * Registers the settings button with the shared title-menu button attributes.
 */
#include "game/actors/ActorEvents_769.h"

namespace scripts {

RT_SCRIPT(ActorEvents_769, "scripts.ActorEvents_769", com::quentyl::behavior::ActorScript) {
  TitleMenuButton::attributes(c);
}

}  // namespace scripts

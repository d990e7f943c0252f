/*
 * Registers the quit button with the shared title-menu button attributes.
 */
#include "game/actors/ActorEvents_771.h"

namespace scripts {

RT_SCRIPT(ActorEvents_771, "scripts.ActorEvents_771", com::quentyl::behavior::ActorScript) {
  TitleMenuButton::attributes(c);
}

}  // namespace scripts

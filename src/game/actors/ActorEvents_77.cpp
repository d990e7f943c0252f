/*
 * Registers the new-game button with the shared title-menu button attributes.
 */
#include "game/actors/ActorEvents_77.h"

namespace scripts {

RT_SCRIPT(ActorEvents_77, "scripts.ActorEvents_77", com::quentyl::behavior::ActorScript) {
  TitleMenuButton::attributes(c);
}

}  // namespace scripts

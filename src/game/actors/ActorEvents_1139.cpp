/*
 * Registers the credits button with the attributes TitleMenuButton declares.
 */
#include "game/actors/ActorEvents_1139.h"

namespace scripts {

RT_SCRIPT(ActorEvents_1139, "scripts.ActorEvents_1139", com::quentyl::behavior::ActorScript) {
  TitleMenuButton::attributes(c);
}

}  // namespace scripts

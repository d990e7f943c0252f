/*
 * Pause menu resume button. It accepts clicks 300 ms after init and is set to always simulate. A
 * click says "_customEvent_PausePressed" to the pause behaviour.
 */
#include "game/actors/ActorEvents_90.h"

#include "engine/models/Actor.h"
#include "game/ids/Sounds.h"

namespace scripts {

namespace {
const kit::ButtonLook kLook{.hover = {sound::ButtonHover, 12},
                            .press = {sound::ButtonPress, 15},
                            .hoverAnimation = "Animation 1",
                            .restAnimation = "Animation 0",
                            .pressScale = 1.1};
}

void ActorEvents_90::init() {
  // The delay and the always-simulate setting are applied before the base set-up runs.
  clickableAfter(300);
  actor->makeAlwaysSimulate(true);
  MenuButton::init();
}

const kit::ButtonLook& ActorEvents_90::look() const { return kLook; }

void ActorEvents_90::clicked() { sayToScene("Pause_Behaviour2", "_customEvent_PausePressed"); }

// The three attributes are registered under the game data's names, so the data's values land in
// these fields.
RT_SCRIPT(ActorEvents_90, "scripts.ActorEvents_90", com::quentyl::behavior::ActorScript) {
  c.attribute("IsClickable", &ActorEvents_90::_IsClickable)
      .attribute("Pressed", &ActorEvents_90::_Pressed)
      .attribute("Self_Region", &ActorEvents_90::_SelfRegion);
}

}  // namespace scripts

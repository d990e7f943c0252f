/*
 * Closes the slot list by scene: on the title screen it shouts one message, and in any other scene
 * it says two messages to the pause behaviour. The look plays fixed press and release sounds and
 * rests again on release.
 */
#include "game/actors/ActorEvents_777.h"
#include "game/ids/Sounds.h"

namespace scripts {

namespace {
const kit::ButtonLook kLook{.press = {sound::ButtonPress, 15},
                            .release = {sound::MenuClick, 16},
                            .pressAnimation = "Pressed",
                            .restAnimation = "Inactive",
                            .restOnRelease = true};
}

const kit::ButtonLook& ActorEvents_777::look() const { return kLook; }

void ActorEvents_777::clicked() {
  if (getCurrentSceneName() == "Title_Screen01") {
    shoutToScene("_customEvent_Close");
    return;
  }
  // Said in this order: the save menu is closed before the pause menu's buttons are made again.
  sayToScene("Pause_Behaviour2", "_customEvent_CloseSaveMenu");
  sayToScene("Pause_Behaviour2", "_customEvent_CreatePauseMenuButtons");
}

RT_SCRIPT(ActorEvents_777, "scripts.ActorEvents_777", com::quentyl::behavior::ActorScript) {
  c.attribute("Pressed", &ActorEvents_777::_Pressed);
}

}  // namespace scripts

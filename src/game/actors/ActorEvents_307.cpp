/*
 * Fills in MenuButton's hooks for the pause button; a click sends the pause event to the scene's
 * pause behaviour.
 */
#include "game/actors/ActorEvents_307.h"

#include "game/kit/ClickGates.h"
#include "game/kit/GameValues.h"

namespace scripts {

const kit::ButtonLook& ActorEvents_307::look() const { return kit::HUD_BUTTON_LOOK; }

// Pressing adds the zoom check to the release gate, so a release is accepted even while zooming.
bool ActorEvents_307::pressAccepted() const { return releaseAccepted() && !kit::attributeIsTrue("Zooming"); }

bool ActorEvents_307::releaseAccepted() const { return !kit::sceneTransitioning() && !kit::enginePaused(); }

void ActorEvents_307::clicked() { sayToScene("Pause_Behaviour2", "_customEvent_PausePressed"); }

RT_SCRIPT(ActorEvents_307, "scripts.ActorEvents_307", com::quentyl::behavior::ActorScript) {
  c.attribute("Pressed", &ActorEvents_307::_Pressed);
}

}  // namespace scripts

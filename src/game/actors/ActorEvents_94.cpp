/*
 * Return-to-title button that accepts clicks 300 ms after init and is set to always simulate. A
 * click stops every sound, resets both dialog attributes to "none", unpauses the engine, and
 * switches to TITLE_SCENE.
 */
#include "game/actors/ActorEvents_94.h"

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "game/ids/Sounds.h"
#include "game/kit/GameValues.h"
#include "game/kit/SceneLookup.h"

namespace scripts {

namespace {
const kit::ButtonLook kLook{.hover = {sound::ButtonHover, 14},
                            .press = {sound::ButtonPress, 15},
                            .hoverAnimation = "Animation 1",
                            .restAnimation = "Animation 0",
                            .pressScale = 1.1};
}

void ActorEvents_94::init() {
  clickableAfter(300);
  actor->makeAlwaysSimulate(true);
  MenuButton::init();
}

const kit::ButtonLook& ActorEvents_94::look() const { return kLook; }

void ActorEvents_94::clicked() {
  // Sound and dialog are cleared before the scene switch starts.
  stopAllSounds();
  kit::setAttribute("Dialog", "none");
  kit::setAttribute("Dialog2", "none");
  // The click comes from the pause menu, so the engine is unpaused before the switch.
  com::quentyl::Engine::engine->unpause();
  // The fade out of this scene and the fade in of the title each last half a second.
  kit::switchToScene(TITLE_SCENE, createFadeOut(0.5, 0), createFadeIn(0.5, 0));
}

RT_SCRIPT(ActorEvents_94, "scripts.ActorEvents_94", com::quentyl::behavior::ActorScript) {
  c.attribute("Pressed", &ActorEvents_94::_Pressed)
      .attribute("IsClickable", &ActorEvents_94::_IsClickable)
      .attribute("Self_Region", &ActorEvents_94::_SelfRegion);
}

}  // namespace scripts

/*
 * Save button that works like the resume button but is gated by Can_Save, which is read again at
 * every test. Hover and press need Can_Save and _IsClickable, while release and leave need only
 * Can_Save. A click says "_customEvent_OpenSaveMenu" to the pause behaviour.
 */
#include "game/actors/ActorEvents_92.h"

#include "engine/models/Actor.h"
#include "game/ids/Sounds.h"
#include "game/kit/GameValues.h"

namespace scripts {

namespace {
const kit::ButtonLook kLook{.hover = {sound::ButtonHover, 13},
                            .press = {sound::ButtonPress, 15},
                            .hoverAnimation = "Animation 2",
                            .restAnimation = "Animation 0",
                            .pressScale = 1.1};

bool canSave() { return kit::attributeIsTrue("Can_Save"); }
}  // namespace

void ActorEvents_92::init() {
  clickableAfter(300);
  actor->makeAlwaysSimulate(true);
  // The unavailable look "Animation 1" is chosen only here, once at init, when saving is not
  // allowed.
  if (!canSave()) actor->setAnimation("Animation 1");
  MenuButton::init();
}

const kit::ButtonLook& ActorEvents_92::look() const { return kLook; }
// _IsClickable stays false until 300 ms after init; release and leave skip this test, so a press
// that has already begun can still complete.
bool ActorEvents_92::hoverShows() const { return canSave() && _IsClickable; }
bool ActorEvents_92::pressAccepted() const { return canSave() && _IsClickable; }
bool ActorEvents_92::releaseAccepted() const { return canSave(); }
bool ActorEvents_92::leaveRestores() const { return canSave(); }

void ActorEvents_92::clicked() { sayToScene("Pause_Behaviour2", "_customEvent_OpenSaveMenu"); }

RT_SCRIPT(ActorEvents_92, "scripts.ActorEvents_92", com::quentyl::behavior::ActorScript) {
  c.attribute("IsClickable", &ActorEvents_92::_IsClickable)
      .attribute("Pressed", &ActorEvents_92::_Pressed)
      .attribute("Self_Region", &ActorEvents_92::_SelfRegion);
}

}  // namespace scripts

/*
 * Supplies the close button's look, its press gate and its click. A press counts only while the
 * game is idle and the scene is not Journal_Scene, and a click shouts Close.
 */
#include "game/actors/ActorEvents_625.h"

#include "game/kit/ClickGates.h"

namespace scripts {

namespace {
// There is no hover animation, and the button returns to Inactive on release.
const kit::ButtonLook kLook{.pressAnimation = "Pressed", .restAnimation = "Inactive", .restOnRelease = true};
}

const kit::ButtonLook& ActorEvents_625::look() const { return kLook; }

bool ActorEvents_625::pressAccepted() const { return kit::gameIdle() && getCurrentSceneName() != "Journal_Scene"; }

void ActorEvents_625::clicked() { shoutToScene("_customEvent_Close"); }

RT_SCRIPT(ActorEvents_625, "scripts.ActorEvents_625", com::quentyl::behavior::ActorScript) {
  c.attribute("Pressed", &ActorEvents_625::_Pressed);
}

}  // namespace scripts

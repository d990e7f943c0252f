/*
 * Delete button that is bound to a slot by a MakeSlot event. A click shouts that slot's delete
 * message to the scene. _CurrentSlot starts at 5, so until a MakeSlot event runs, a click matches
 * no slot and sends nothing.
 */
#include "game/actors/ActorEvents_937.h"

#include "game/ids/Sounds.h"
#include "game/kit/Behaviours.h"

namespace scripts {

namespace {
const kit::ButtonLook kLook{.press = {sound::ButtonPress, 15},
                            .release = {sound::MenuClick, 16},
                            .hoverAnimation = "Hover",
                            .restAnimation = "Animation 0",
                            .pressScale = 1.05};
// Indexed by slot minus one: slot 1 uses index 0 and slot 3 uses index 2.
constexpr const char* kDeleteMessages[] = {"_customEvent_DeleteSlot1Pressed", "_customEvent_DeleteSlot2Pressed",
                                           "_customEvent_DeleteSlot3Pressed"};
}  // namespace

// Each event stores a whole number through the "_CurrentSlot" attribute, so the exact comparison
// in clicked can match it.
void ActorEvents_937::_customEvent_MakeSlot1() { kit::assign(*this, "_CurrentSlot", _CurrentSlot, 1.0); }
void ActorEvents_937::_customEvent_MakeSlot2() { kit::assign(*this, "_CurrentSlot", _CurrentSlot, 2.0); }
void ActorEvents_937::_customEvent_MakeSlot3() { kit::assign(*this, "_CurrentSlot", _CurrentSlot, 3.0); }

const kit::ButtonLook& ActorEvents_937::look() const { return kLook; }

void ActorEvents_937::clicked() {
  // The double is compared with 1, 2 and 3 in turn; for slot 2 only n = 2 matches and
  // kDeleteMessages[1] is shouted. Values such as 5 or 2.5 match nothing.
  for (int n = 1; n <= 3; ++n)
    if (_CurrentSlot == n) shoutToScene(kDeleteMessages[n - 1]);
}

// The MakeSlot events and CurrentSlot attribute are exposed so the creator can bind the slot.
RT_SCRIPT(ActorEvents_937, "scripts.ActorEvents_937", com::quentyl::behavior::ActorScript) {
  c.attribute("Pressed", &ActorEvents_937::_Pressed)
      .attribute("IsClickable", &ActorEvents_937::_IsClickable)
      .attribute("CurrentSlot", &ActorEvents_937::_CurrentSlot)
      .event("MakeSlot1", &ActorEvents_937::_customEvent_MakeSlot1)
      .event("MakeSlot2", &ActorEvents_937::_customEvent_MakeSlot2)
      .event("MakeSlot3", &ActorEvents_937::_customEvent_MakeSlot3);
}

}  // namespace scripts

/*
 * Implements a save or load slot button. Setup messages store its slot number (0 to 3) and its box
 * type (Load or Save), and a click uses whichever values were set last. Load boxes shout their
 * message to the whole scene, while save boxes say theirs only to Pause_Behaviour2. Press and
 * release play sounds on channels 15 and 16, with separate hover, press and rest animations.
 */
#include "game/actors/ActorEvents_773.h"

#include "game/ids/Sounds.h"
#include "game/kit/Behaviours.h"

namespace scripts {

namespace {
const kit::ButtonLook kLook{.press = {sound::ButtonPress, 15},
                            .release = {sound::MenuClick, 16},
                            .hoverAnimation = "Hover",
                            .pressAnimation = "Animation 1",
                            .restAnimation = "Animation 0",
                            .restOnRelease = true};

// Indexed by slot number; slot 0's message is named differently from those of slots 1 to 3.
constexpr const char* kLoadMessages[] = {"_customEvent_LoadSlot0", "_customEvent_LoadSlot1Pressed",
                                         "_customEvent_LoadSlot2Pressed", "_customEvent_LoadSlot3Pressed"};
// Slot 0 has a null entry, so clicking a save box bound to slot 0 sends nothing.
constexpr const char* kSaveMessages[] = {nullptr, "_customEvent_SaveGame1", "_customEvent_SaveGame2",
                                         "_customEvent_SaveGame3"};

// The message of a slot number 0 to 3 in the table (null for any other value).
const char* messageFor(const char* const (&table)[4], double slot) {
  // The double is compared exactly, so a slot such as 1.5 or 4 finds no entry and nothing is sent.
  for (int n = 0; n < 4; ++n)
    if (slot == n) return table[n];
  return nullptr;
}
}  // namespace

void ActorEvents_773::_customEvent_MakeNotClickable() { setClickable(false); }
void ActorEvents_773::_customEvent_MakeClickable() { setClickable(true); }
void ActorEvents_773::_customEvent_MakeSlot0() { makeSlot(0); }
void ActorEvents_773::_customEvent_MakeSlot1() { makeSlot(1); }
void ActorEvents_773::_customEvent_MakeSlot2() { makeSlot(2); }
void ActorEvents_773::_customEvent_MakeSlot3() { makeSlot(3); }
void ActorEvents_773::_customEvent_MakeLoadBox() { makeBox("Load"); }
void ActorEvents_773::_customEvent_MakeSaveBox() { makeBox("Save"); }

// The slot is stored as a double; only the values 0 to 3 map to a message in clicked.
void ActorEvents_773::makeSlot(double slot) { kit::assign(*this, "_CurrentSlot", _CurrentSlot, slot); }
void ActorEvents_773::makeBox(const char* type) { kit::assign(*this, "_BoxType", _BoxType, std::string(type)); }

const kit::ButtonLook& ActorEvents_773::look() const { return kLook; }

void ActorEvents_773::clicked() {
  // Any box type other than "Load" or "Save" makes the click do nothing.
  if (_BoxType == "Load") {
    if (const char* message = messageFor(kLoadMessages, _CurrentSlot)) shoutToScene(message);
  } else if (_BoxType == "Save") {
    if (const char* message = messageFor(kSaveMessages, _CurrentSlot)) sayToScene("Pause_Behaviour2", message);
  }
}

RT_SCRIPT(ActorEvents_773, "scripts.ActorEvents_773", com::quentyl::behavior::ActorScript) {
  // Exposes the button state, slot and box type as attributes, and the eight setup messages as
  // events.
  c.attribute("Pressed", &ActorEvents_773::_Pressed)
      .attribute("IsClickable", &ActorEvents_773::_IsClickable)
      .attribute("CurrentSlot", &ActorEvents_773::_CurrentSlot)
      .attribute("BoxType", &ActorEvents_773::_BoxType)
      .event("MakeNotClickable", &ActorEvents_773::_customEvent_MakeNotClickable)
      .event("MakeClickable", &ActorEvents_773::_customEvent_MakeClickable)
      .event("MakeSlot0", &ActorEvents_773::_customEvent_MakeSlot0)
      .event("MakeSlot1", &ActorEvents_773::_customEvent_MakeSlot1)
      .event("MakeSlot2", &ActorEvents_773::_customEvent_MakeSlot2)
      .event("MakeSlot3", &ActorEvents_773::_customEvent_MakeSlot3)
      .event("MakeLoadBox", &ActorEvents_773::_customEvent_MakeLoadBox)
      .event("MakeSaveBox", &ActorEvents_773::_customEvent_MakeSaveBox);
}

}  // namespace scripts

/*
 * Maps the box's _Property text to one of the three OPTIONS entries with a linear search, and uses
 * that entry both for the click message and for the state it shows. init fades the actor in,
 * schedules EvalState 100 ms later on the actor, then runs the base button set-up. EvalState reads
 * the option's game attribute and plays "On" or "Off". A SetProperty event must run before
 * EvalState, because an unset or unknown property finds no option.
 */
#include "game/actors/ActorEvents_775.h"

#include "engine/models/Actor.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "platform/tween/EasingValue.h"

namespace scripts {

// In the order in which _Property is compared.
const ActorEvents_775::Option ActorEvents_775::OPTIONS[3] = {
    {"BGM", "OPT_BGMEnabled", "_customEvent_BGMBoxPressed"},
    {"Path", "OPT_Path", "_customEvent_PathBoxPressed"},
    {"SFX", "OPT_SFXEnabled", "_customEvent_SFXBoxPressed"},
};

void ActorEvents_775::init() {
  if (actor) {
    // Alpha starts at 0 so the 0.1 s linear fade to 1 is visible; without an actor the delayed
    // evaluation is still scheduled.
    actor->setAlpha(0);
    actor->fadeTo(1.0, 0.1, platform::easingValue(platform::Ease::Linear));
  }
  kit::later(
      *this, 100, [](ActorEvents_775& self) { self._customEvent_EvalState(); }, actor);
  MenuButton::init();
}

// Returns the first entry whose property equals _Property, or nullptr when none matches; then
// clicks send "" and EvalState changes nothing.
const ActorEvents_775::Option* ActorEvents_775::option() const {
  for (const auto& o : OPTIONS)
    if (_Property == o.property) return &o;
  return nullptr;
}

std::string ActorEvents_775::clickMessage() const {
  const Option* o = option();
  return o ? o->message : "";
}

void ActorEvents_775::_customEvent_EvalState() {
  const Option* o = option();
  if (!o) return;
  if (kit::attributeIsTrue(o->attribute))
    _customEvent_On();
  else
    _customEvent_Off();
}

void ActorEvents_775::_customEvent_On() { animate("On"); }
void ActorEvents_775::_customEvent_Off() { animate("Off"); }

// Each SetProperty event stores one of the three table keys, so a later EvalState or click finds
// that option.
void ActorEvents_775::setProperty(const char* property) { kit::assign(*this, "_Property", _Property, property); }
void ActorEvents_775::_customEvent_SetPropertySFX() { setProperty("SFX"); }
void ActorEvents_775::_customEvent_SetPropertyPath() { setProperty("Path"); }
void ActorEvents_775::_customEvent_SetPropertyBGM() { setProperty("BGM"); }

// The PanelButton's attributes are registered first, then the six events under the names that are
// sent to them.
RT_SCRIPT(ActorEvents_775, "scripts.ActorEvents_775", com::quentyl::behavior::ActorScript) {
  PanelButton::attributes(c)
      .event("EvalState", &ActorEvents_775::_customEvent_EvalState)
      .event("On", &ActorEvents_775::_customEvent_On)
      .event("Off", &ActorEvents_775::_customEvent_Off)
      .event("SetPropertySFX", &ActorEvents_775::_customEvent_SetPropertySFX)
      .event("SetPropertyPath", &ActorEvents_775::_customEvent_SetPropertyPath)
      .event("SetPropertyBGM", &ActorEvents_775::_customEvent_SetPropertyBGM);
}

}  // namespace scripts

// The study's typewriter: still, striking a key now and then (with a sound), typing at
// a medium rhythm or typing fast, as the study's messages select. It only switches
// between its animations "Idle", "Moving1" and "Moving2".

#include <memory>

#include "engine/behavior/ActorScript.h"
#include "engine/behavior/Script.h"
#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "game/actors/ActorSteps.h"
#include "game/ids/Sounds.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/Resources.h"

namespace scripts {

using com::quentyl::behavior::Script;

// Three timers run for as long as the actor is enabled, and each checks its own mode flag. The
// study's messages therefore only flip flags, and the next timer tick acts on them.
class ActorEvents_740 : public com::quentyl::behavior::ActorScript {
  RT_OBJECT(ActorEvents_740)
 public:
  // Fast typing never returns to Idle by itself, so at 300 ms it only alternates the two moving
  // frames.
  static constexpr double STRIKE_EVERY_MS = 4000, MEDIUM_EVERY_MS = 800, FAST_EVERY_MS = 300;
  // A medium frame shows for 300 ms of each 800 ms tick, and the rest of the tick is Idle.
  static constexpr double STRIKE_SHOWS_MS = 200, MEDIUM_SHOWS_MS = 300;
  static constexpr int32_t STRIKE_SOUND = sound::MatchStrike, STRIKE_CHANNEL = 17;

  bool _RandMov = false;
  double _RandMovNumber = 0;
  bool _ImageStateIdle = false;
  bool _ImageStateMoving = false;
  bool _MoveMed = false;
  bool _MoveFast = false;

  void init() override {
    kit::everyWhileEnabled(
        *this, STRIKE_EVERY_MS, [](ActorEvents_740& self, auto&) { self.strike(); }, actor);
    kit::everyWhileEnabled(
        *this, MEDIUM_EVERY_MS, [](ActorEvents_740& self, auto&) { self.typeMedium(); }, actor);
    kit::everyWhileEnabled(
        *this, FAST_EVERY_MS, [](ActorEvents_740& self, auto&) { self.typeFast(); }, actor);
  }

  void _customEvent_Stop() {
    // The idle image is set at once because a stopped fast mode would otherwise leave the last
    // moving frame on screen.
    setModes(false, false, false);
    actor->setAnimation("Idle");
  }
  // Only random strikes are switched on; a medium or fast mode already running stays on alongside
  // them.
  void _customEvent_MoveIdle() { kit::assign(*this, "_RandMov", _RandMov, true); }
  // Medium typing replaces random strikes and fast typing.
  void _customEvent_MoveMed() { setModes(false, false, true); }
  void _customEvent_MoveFast() { setModes(false, true, false); }

 private:
  // The argument order is random, fast, medium, so setModes(false, false, true) selects medium.
  void setModes(bool random, bool fast, bool medium) {
    kit::assign(*this, "_RandMov", _RandMov, random);
    kit::assign(*this, "_MoveFast", _MoveFast, fast);
    kit::assign(*this, "_MoveMed", _MoveMed, medium);
  }

  // One draw in eight strikes each moving frame for a moment.
  void strike() {
    if (!_RandMov) return;
    kit::assign(*this, "_RandMovNumber", _RandMovNumber, Script::randomInt(1, 8));
    // For example, a draw of 7 plays the sound (if effects are on), shows Moving2 and returns to
    // Idle 200 ms later; draws 1 to 5 and 8 leave the typewriter still.
    if (_RandMovNumber != 6 && _RandMovNumber != 7) return;
    if (kit::attributeIsTrue("OPT_SFXEnabled")) kit::playOnChannel(STRIKE_SOUND, STRIKE_CHANNEL);
    actor->setAnimation(_RandMovNumber == 6 ? "Moving1" : "Moving2");
    idleAfter(STRIKE_SHOWS_MS);
  }

  void typeMedium() {
    if (!_MoveMed) return;
    // The flag starts false, so the first frame shown is Moving2, then Moving1, and so on across
    // ticks.
    showNextMovingFrame();
    idleAfter(MEDIUM_SHOWS_MS);
  }

  void typeFast() {
    if (_MoveFast) showNextMovingFrame();
  }

  void showNextMovingFrame() {
    actor->setAnimation(_ImageStateMoving ? "Moving1" : "Moving2");
    kit::assign(*this, "_ImageStateMoving", _ImageStateMoving, !_ImageStateMoving);
  }

  // Back to "Idle", whatever the mode is by then.
  void idleAfter(double ms) {
    // A pending return still fires after a switch to fast typing, so Idle can flash briefly
    // between its frames.
    stepLater(*this, ms, [](ActorEvents_740& self) { self.actor->setAnimation("Idle"); });
  }
};

// Exposes every flag and the last draw as attributes, and the four mode messages as events.
RT_SCRIPT(ActorEvents_740, "scripts.ActorEvents_740", com::quentyl::behavior::ActorScript) {
  c.attribute("RandMov", &ActorEvents_740::_RandMov)
      .attribute("RandMovNumber", &ActorEvents_740::_RandMovNumber)
      .attribute("ImageStateIdle", &ActorEvents_740::_ImageStateIdle)
      .attribute("ImageStateMoving", &ActorEvents_740::_ImageStateMoving)
      .attribute("MoveMed", &ActorEvents_740::_MoveMed)
      .attribute("MoveFast", &ActorEvents_740::_MoveFast)
      .event("Stop", &ActorEvents_740::_customEvent_Stop)
      .event("MoveIdle", &ActorEvents_740::_customEvent_MoveIdle)
      .event("MoveMed", &ActorEvents_740::_customEvent_MoveMed)
      .event("MoveFast", &ActorEvents_740::_customEvent_MoveFast);
}

}  // namespace scripts

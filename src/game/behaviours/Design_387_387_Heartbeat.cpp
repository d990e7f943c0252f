/*
 * Runs the heartbeat as a scene script. start stores the level in HeartbeatState and moves the
 * sound from the level's other channel to its own. After firstPulseMs it begins pulses of
 * _HeartBeatShadow that repeat every periodMs while HeartbeatState still equals the level. init
 * creates that shadow, resumes a stored level and starts the breathe and countDown loops. Setting
 * the state to 0 in _customEvent_StopHB or countDown ends any running pulse loop.
 */
#include "game/behaviours/Design_387_387_Heartbeat.h"

#include "engine/behavior/ScriptClass.h"
#include "engine/behavior/TimedTask.h"
#include "engine/models/Actor.h"
#include "engine/models/actor/ActorType.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/Resources.h"
#include "platform/tween/EasingValue.h"

namespace scripts {

using com::quentyl::behavior::Script;
using com::quentyl::behavior::TimedTask;

// Fields in order are state, sound, channel, otherChannel, firstPulseMs, peak, rest and periodMs.
// MEDIUM pulses to alpha 0.3 and back to 0 every 1000 ms on channel 21. HIGH and STRONG share
// channel 22 and a 700 ms period and differ only in state, peak and rest.
const Design_387_387_Heartbeat::Level Design_387_387_Heartbeat::MEDIUM{1, 364, 21, 22, 300, 0.3, 0, 1000};
const Design_387_387_Heartbeat::Level Design_387_387_Heartbeat::HIGH{2, 695, 22, 21, 100, 0.7, 0.2, 700};
const Design_387_387_Heartbeat::Level Design_387_387_Heartbeat::STRONG{3, 695, 22, 21, 100, 1, 0.3, 700};

namespace {

// The channels of MEDIUM and HIGH; StopHB and countDown silence them directly rather than through
// a Level.
constexpr int32_t kMediumChannel = 21, kHighChannel = 22;

rt::Value quadInOut() { return platform::easingValue(platform::Ease::QuadInOut); }

bool stateIs(int32_t state) { return kit::holdsNumberEqualTo(kit::attribute("HeartbeatState"), state); }

double brightness() { return kit::attributeNumber("Brightness"); }

// A null actor is skipped; the default easing is quad in-out.
void fade(const Design_387_387_Heartbeat::ActorPtr& actor, double alpha, double seconds,
          const rt::Value& easing = quadInOut()) {
  if (actor) actor->fadeTo(alpha, seconds, easing);
}

}  // namespace

void Design_387_387_Heartbeat::start(const Level& level) {
  kit::setAttribute("HeartbeatState", level.state);
  // The other level's channel fades out over 0.3 s and is stopped at the first pulse. The level's
  // own channel is first silenced, then the loop restarts on it.
  Script::fadeOutSoundOnChannel(level.otherChannel, 0.3);
  Script::fadeOutSoundOnChannel(level.channel, 0);
  kit::loopOnChannel(level.sound, level.channel);
  // With sound effects off the loop is silent rather than at the channel's volume.
  if (kit::attributeIsTrue("OPT_SFXEnabled"))
    Script::fadeInSoundOnChannel(level.channel, 0.5);
  else
    Script::fadeOutSoundOnChannel(level.channel, 0);
  // The lambda holds its own copy of level, so later pulses keep these values.
  kit::later(*this, level.firstPulseMs, [level](Design_387_387_Heartbeat& self) {
    Script::stopSoundOnChannel(level.otherChannel);
    // With _UseShadow false the sound still plays, but no pulses run.
    if (!self._UseShadow) return;
    self.pulse(level);
    kit::everyWhileEnabled(self, level.periodMs, [level](Design_387_387_Heartbeat& heart, TimedTask& task) {
      // Once HeartbeatState differs, the loop stops repeating. Example: HighHB during MEDIUM sets
      // state 2, so the MEDIUM loop ends at its next tick while HIGH starts its own loop after 100
      // ms.
      if (stateIs(level.state))
        heart.pulse(level);
      else
        task.repeats = false;
    });
  });
}

void Design_387_387_Heartbeat::pulse(const Level& level) {
  // A pulse rises to peak in 0.3 s and, 300 ms later, falls to rest in 0.3 s. The captured pointer
  // keeps the same shadow for the fall even if the field changes.
  fade(_HeartBeatShadow, level.peak, 0.3);
  auto shadow = _HeartBeatShadow;
  kit::later(300, [shadow, level] { fade(shadow, level.rest, 0.3); });
}

void Design_387_387_Heartbeat::_customEvent_StopHB() {
  // State 0 ends every pulse loop and makes countDown idle. Both heartbeat channels fade over 0.5
  // s and are stopped once the fade has run.
  kit::setAttribute("HeartbeatState", 0);
  Script::fadeOutSoundOnChannel(kMediumChannel, 0.5);
  Script::fadeOutSoundOnChannel(kHighChannel, 0.5);
  kit::later(500, [] {
    Script::stopSoundOnChannel(kMediumChannel);
    Script::stopSoundOnChannel(kHighChannel);
  });
  // The pulse shadow fades linearly to 0 over 1 s.
  fade(_HeartBeatShadow, 0, 1, platform::easingValue(platform::Ease::Linear));
}

void Design_387_387_Heartbeat::init() {
  // The pulse shadow is created hidden on HUD1 at each scene start, and assign publishes the
  // field.
  kit::assign(*this, "_HeartBeatShadow", _HeartBeatShadow, kit::createOnLayer(SHADOW_TYPE, 0, 0, "HUD1"));
  if (_HeartBeatShadow) _HeartBeatShadow->setAlpha(0);
  // State 1 resumes MEDIUM and state 2 resumes HIGH; any other stored state starts nothing here.
  if (stateIs(1))
    _customEvent_MedHB();
  else if (stateIs(2))
    _customEvent_HighHB();
  // The room shadow starts at the Brightness option as an alpha; Brightness 60 gives 0.6.
  if (_UseShadow && _Shadow) _Shadow->setAlpha(brightness() / 100);
  // In the dining room, unless Vero_Dead is true, the pulse shadow goes to the bottom of layer
  // "Back".
  if (Script::getCurrentSceneName() == "Scene_DiningRoom" && !kit::attributeIsTrue("Vero_Dead") && _HeartBeatShadow) {
    _HeartBeatShadow->moveToLayer(1, "Back");
    _HeartBeatShadow->moveToBottom();
  }
  // Both loops run only while the behaviour is enabled.
  kit::everyWhileEnabled(*this, 2000, [](Design_387_387_Heartbeat& self, auto&) { self.breathe(); });
  kit::everyWhileEnabled(*this, 1000, [](Design_387_387_Heartbeat& self, auto&) { self.countDown(); });
}

// Without a heartbeat the room's shadow swings, one way every 2 s, between the
// brightness and 20 points below it.
void Design_387_387_Heartbeat::breathe() {
  if (!_UseShadow || kit::attributeNumber("HeartbeatState") != 0) return;
  if (!_Fading) {
    // Example: Brightness 60 alternates fades to 0.4 and back to 0.6; propertyChanged publishes
    // the flipped _Fading.
    fade(_Shadow, (brightness() - 20) / 100, 2);
    _Fading = true;
  } else {
    fade(_Shadow, brightness() / 100, 2);
    _Fading = false;
  }
  propertyChanged("_Fading", _Fading);
}

void Design_387_387_Heartbeat::countDown() {
  // countDown acts only while a heartbeat plays and breathe only while none plays, so they never
  // both change the scene in one tick.
  if (!_UseShadow || kit::attributeNumber("HeartbeatState") == 0) return;
  const rt::Value counter = kit::attribute("HeartbeatCounter");
  // Each tick takes one off HeartbeatCounter. Example: HIGH with counter 3 drops to MEDIUM with
  // counter 10 on the fourth tick, and MEDIUM falls silent on the eleventh tick after that. A
  // STRONG heartbeat (state 3) is not stepped down.
  if (kit::numberOf(counter) > 0) {
    kit::setAttribute("HeartbeatCounter", kit::decremented(counter));
  } else if (stateIs(MEDIUM.state)) {
    kit::setAttribute("HeartbeatState", 0);
    Script::fadeOutSoundOnChannel(kMediumChannel, 0.5);
    // This silences only channel 21 and leaves the pulse shadow as it is.
    kit::later(500, [] { Script::stopSoundOnChannel(kMediumChannel); });
  } else if (stateIs(HIGH.state)) {
    _customEvent_MedHB();
    kit::setAttribute("HeartbeatCounter", 10);
  }
}

RT_SCRIPT(Design_387_387_Heartbeat, "scripts.Design_387_387_Heartbeat", com::quentyl::behavior::SceneScript) {
  c.attribute("Shadow", &Design_387_387_Heartbeat::_Shadow)
      .attribute("ShadowType", &Design_387_387_Heartbeat::_ShadowType)
      .attribute("Fading", &Design_387_387_Heartbeat::_Fading)
      .attribute("UseShadow", &Design_387_387_Heartbeat::_UseShadow)
      .attribute("HeartBeatShadow", &Design_387_387_Heartbeat::_HeartBeatShadow)
      .event("StopHB", &Design_387_387_Heartbeat::_customEvent_StopHB)
      .event("MedHB", &Design_387_387_Heartbeat::_customEvent_MedHB)
      .event("HighHB", &Design_387_387_Heartbeat::_customEvent_HighHB)
      .event("StrongHB", &Design_387_387_Heartbeat::_customEvent_StrongHB);
}

}  // namespace scripts

// The head of the centipede monster of the second living room. Its body (type 365)
// creates it and drives it by shouting these messages: idling (a swell with a growl
// every 3 s, a push away from and back to its rest point every 4 s), a jitter of a
// fraction of a pixel every 100 ms while it shakes, turning left and right, the kill
// (a lunge at the camera, the death effect, the game-over music and the switch to the
// game-over scene) and its own death (eating, vomiting, vanishing).

#include <cmath>
#include <memory>

#include "engine/Engine.h"
#include "engine/behavior/ActorScript.h"
#include "engine/behavior/Script.h"
#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "game/actors/ActorAttributeSets.h"
#include "game/actors/ActorSteps.h"
#include "game/actors/Easings.h"
#include "game/ids/Scenes.h"
#include "game/ids/Sounds.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/Resources.h"
#include "game/kit/SceneLookup.h"
#include "runtime/List.h"

namespace scripts {

using com::quentyl::Engine;
using com::quentyl::behavior::Script;

class ActorEvents_527 : public com::quentyl::behavior::ActorScript, public MonsterHeadAttributes {
  RT_OBJECT(ActorEvents_527)
 public:
  static constexpr double REST_X = 107, REST_Y = 35;
  static constexpr double DEGREES_PER_RADIAN = 57.29577951308402;
  static constexpr int32_t GROWL_CHANNEL = 18, GAME_OVER_SCENE = kSceneGameOver;
  static constexpr uint32_t RED = 0xFF0000;

  double _RandSound = 0;

  void init() override {
    set("_RandXGrowth", _RandXGrowth, 0);
    set("_RandYGrowth", _RandYGrowth, 0);
    kit::everyWhileEnabled(
        *this, 100, [](ActorEvents_527& self, auto&) { self.jitter(); }, actor);
    kit::everyWhileEnabled(
        *this, 3000, [](ActorEvents_527& self, auto&) { self.swell(); }, actor);
    kit::everyWhileEnabled(
        *this, 4000, [](ActorEvents_527& self, auto&) { self.drift(); }, actor);
  }

  void _customEvent_IdleHeadMovement() { set("_IdleHeadMovement", _IdleHeadMovement, true); }
  void _customEvent_StopIdleHeadMovement() {
    set("_IdleHeadMovement", _IdleHeadMovement, false);
    actor->setXVelocity(0);
    actor->setYVelocity(0);
  }
  void _customEvent_StartShaking() { set("_ShakeOn", _ShakeOn, true); }
  void _customEvent_StopShaking() { set("_ShakeOn", _ShakeOn, false); }
  void _customEvent_FollowSoldier() {}

  // Mirrored the other way at once, the left pose 100 ms later, levelled.
  void _customEvent_TurnLeft() {
    actor->spinTo(0, 0, easing::linear());
    actor->growTo(-1, 1, 0, easing::linear());
    stepLater(*this, 100, [](ActorEvents_527& self) {
      self.actor->growTo(1, 1, 0, easing::linear());
      self.actor->setX(REST_X);
      self.actor->setY(REST_Y);
    });
  }

  // Unmirrored at once, the right pose 100 ms later; the tilt stays.
  void _customEvent_TurnRight() {
    actor->spinBy(0, 0, easing::linear());
    actor->growTo(1, 1, 0, easing::linear());
    stepLater(*this, 100, [](ActorEvents_527& self) {
      self.actor->growTo(-1, 1, 0, easing::linear());
      self.actor->setX(265);
      self.actor->setY(48);
      self.actor->setXVelocity(0);
      self.actor->setYVelocity(0);
    });
  }

  void _customEvent_Death();
  void _customEvent_FognaHeadDeath();

 private:
  template <class T, class V>
  void set(const char* field, T& member, V value) {
    kit::assign(*this, field, member, value);
  }

  void jitter();
  void swell();
  void drift();
  void pushToward(double x, double y);
  void eatOrRest(int turn);
};

using H = ActorEvents_527;

namespace {

bool effectsOn() { return kit::attributeIsTrue("OPT_SFXEnabled"); }

// The growl of a draw from 1 to 7.
int32_t growlOf(double draw) {
  if (draw <= 2) return 1205;
  if (draw <= 5) return 1206 + static_cast<int32_t>(draw) - 3;
  return 1209;
}

}  // namespace

void H::jitter() {
  if (!_ShakeOn) return;
  const double scale = Engine::SCALE == 2 ? 1 : Engine::SCALE;
  set("_RandX", _RandX, Script::randomInt(-1, 1) / scale);
  set("_RandY", _RandY, Script::randomInt(-1, 1) / scale);
  actor->setX(actor->getX() + _RandX);
  actor->setY(actor->getY() + _RandY);
  stepLater(*this, 50, [](H& self) {
    self.actor->setX(self.actor->getX() - self._RandX);
    self.actor->setY(self.actor->getY() - self._RandY);
  });
}

void H::swell() {
  if (!_IdleHeadMovement) return;
  set("_RandomSpin", _RandomSpin, Script::randomInt(0, 1));
  set("_RandXGrowth", _RandXGrowth, Script::randomInt(4, 4));
  set("_RandYGrowth", _RandYGrowth, Script::randomInt(4, 4));
  if (_RandomSpin == 1) actor->spinTo(_RandYGrowth - 5, 2, easing::linear());
  actor->growTo((_RandXGrowth + 100) / 100, (_RandYGrowth + 100) / 100, 2, easing::linear());
  if (effectsOn()) {
    set("_RandSound", _RandSound, Script::randomInt(1, 7));
    kit::playOnChannel(growlOf(_RandSound), GROWL_CHANNEL);
  }
  // Settling back starts while the swell still runs and replaces it.
  stepLater(*this, 1500, [](H& self) {
    if (!self._IdleHeadMovement) return;
    if (self._RandomSpin == 1) self.actor->spinTo(0, 2, easing::linear());
    self.actor->growTo(1, 1, 2, easing::linear());
  });
}

void H::drift() {
  if (!_IdleHeadMovement) return;
  set("_RandXDestination", _RandXDestination, REST_X - Script::randomInt(3, 8));
  set("_RandYDestination", _RandYDestination, REST_Y + Script::randomInt(3, 13));
  pushToward(_RandXDestination, _RandYDestination);
  stepLater(*this, 1980, [](H& self) {
    if (self._IdleHeadMovement) self.pushToward(REST_X, REST_Y);
  });
}

void H::pushToward(double x, double y) {
  actor->setVelocity(0, 0);
  const double direction = std::atan2(y - actor->getY(), x - actor->getX()) * DEGREES_PER_RADIAN;
  actor->pushInDirection(direction, 5);
}

// The lunge at 2000 ms, the death effect at 2500, the count at 3500, the game-over
// music at 6000 and the switch at 6500, by the delays.
void H::_customEvent_Death() {
  set("_IdleHeadMovement", _IdleHeadMovement, false);
  stepLater(*this, 1000, [](H& self) {
    self.actor->growTo(-1, 1, 0, easing::linear());
    self.actor->setX(150);
    self.actor->setY(35);
    if (effectsOn()) kit::playOnChannel(1212, GROWL_CHANNEL);
  });
  stepLater(*this, 2000, [](H& self) {
    auto& a = *self.actor;
    a.setVelocity(0, 0);
    a.setAnimation("Angry");
    a.growTo(0.45, 0.45, 0, easing::linear());
    a.setX(83);
    a.setY(-46);
    a.spinTo(-5, 0, easing::linear());
    a.spinTo(0, 0.5, easing::linear());
    a.moveTo(120, -14, 0.5, easing::quadIn());
    a.growTo(1, 1, 0.5, easing::quadIn());
    if (effectsOn()) kit::playOnChannel(1211, 19);
    stepLater(self, 500, [](H& self) {
      kit::playOnChannel(sound::DeathBlow, 14);
      Script::sayToScene("Inventory_Behaviour", "_customBlock_DeathEffect", rt::makeList("Normal"));
      kit::playOnChannel(sound::DeathEffect, 3);
      Script::fadeOutSoundOnChannel(1, 3.5);
      Script::fadeOutSoundOnChannel(4, 3.5);
      stepLater(self, 3500, [](H&) {
        kit::playOnChannel(sound::GameOverMusic, 2);
        if (kit::attributeIsTrue("OPT_BGMEnabled")) Script::fadeInSoundOnChannel(2, 0.2);
        kit::setAttribute("BackgroundMusic", rt::Value("GameOver"));
      });
      Script::startShakingScreen(0.02, 1);
      Script::sayToScene("Heartbeat", "_customEvent_StopHB");
      stepLater(self, 1000, [](H&) { Script::shoutToScene("_customEvent_IncreaseDeathCounter"); });
      stepLater(self, 4000, [](H&) {
        kit::switchToScene(GAME_OVER_SCENE, Script::createFadeOut(2, rt::Value(RED)),
                           Script::createFadeIn(2, rt::Value(RED)));
      });
    });
  });
}

// Eats and rests by turns for five seconds, shakes from 6 s, vomits at 7 s, eats again at
// 9 s and vanishes at 11 s (it stays in the room, invisible).
void H::_customEvent_FognaHeadDeath() { eatOrRest(0); }

// Turn 0 eats, 1 rests, and so on, one a second; the last rest schedules the end.
void H::eatOrRest(int turn) {
  actor->setAnimation(turn % 2 == 0 ? "Eating" : "Idle");
  if (turn < 5) {
    stepLater(*this, 1000, [turn](H& self) { self.eatOrRest(turn + 1); });
    return;
  }
  stepLater(*this, 1000, [](H& self) { self.set("_ShakeOn", self._ShakeOn, true); });
  stepLater(*this, 2000, [](H& self) { self.actor->setAnimation("Vomiting"); });
  stepLater(*this, 4000, [](H& self) {
    self.actor->setAnimation("Eating");
    stepLater(self, 2000, [](H& self) {
      self.set("_ShakeOn", self._ShakeOn, false);
      self.actor->setAlpha(0);
    });
  });
}

RT_SCRIPT(H, "scripts.ActorEvents_527", com::quentyl::behavior::ActorScript) {
  MonsterHeadAttributes::members(c)
      .attribute("RandSound", &H::_RandSound)
      .event("IdleHeadMovement", &H::_customEvent_IdleHeadMovement)
      .event("Death", &H::_customEvent_Death)
      .event("FognaHeadDeath", &H::_customEvent_FognaHeadDeath)
      .event("StopIdleHeadMovement", &H::_customEvent_StopIdleHeadMovement)
      .event("TurnRight", &H::_customEvent_TurnRight)
      .event("TurnLeft", &H::_customEvent_TurnLeft)
      .event("FollowSoldier", &H::_customEvent_FollowSoldier)
      .event("StartShaking", &H::_customEvent_StartShaking)
      .event("StopShaking", &H::_customEvent_StopShaking);
}

}  // namespace scripts

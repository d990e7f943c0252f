// The body of the centipede monster of the second living room. The room sends every
// message to the body; the body creates the head (type 527) as it starts, by the game
// attribute Fogna_Status (0 leaping at the player, 1 to 3 at rest, otherwise none), and
// passes the room's requests on to it, while it breathes, mirrors itself when the
// monster turns and lies down in its dead pose.

#include <memory>

#include "engine/behavior/ActorScript.h"
#include "engine/behavior/Script.h"
#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "game/actors/ActorSteps.h"
#include "game/actors/Easings.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/Resources.h"

namespace scripts {

using com::quentyl::behavior::Script;
using com::quentyl::models::Actor;

class ActorEvents_365 : public com::quentyl::behavior::ActorScript {
  RT_OBJECT(ActorEvents_365)
 public:
  static constexpr int32_t HEAD_TYPE = 527;
  static constexpr double BREATH_EVERY_MS = 3000;

  std::shared_ptr<Actor> _Head;
  bool _IdleBodyGrowth = false;
  double _RandXGrowth = 0;
  double _RandYGrowth = 0;
  bool _IdleHeadMovement = false;

  void init() override {
    if (statusIs(0)) {
      createHead(107, 35);
      if (_Head) {
        _Head->setAnimation("Angry");
        _Head->setX(96);
        _Head->setY(-37);
        _Head->growTo(0.4, 0.4, 0, easing::linear());
        toHead("_customEvent_StartShaking");
      }
    }
    for (double status : {1, 2, 3})
      if (statusIs(status)) createHead(107, 35);
    kit::everyWhileEnabled(
        *this, BREATH_EVERY_MS, [](ActorEvents_365& self, auto&) { self.breathe(); }, actor);
  }

  void _customEvent_IdleHead() {
    toHead("_customEvent_IdleHeadMovement");
    kit::assign(*this, "_IdleBodyGrowth", _IdleBodyGrowth, true);
  }
  void _customEvent_StopIdleHead() {
    toHead("_customEvent_StopIdleHeadMovement");
    kit::assign(*this, "_IdleBodyGrowth", _IdleBodyGrowth, false);
    actor->setXVelocity(0);
    actor->setYVelocity(0);
  }
  // The body faces left unmirrored, right mirrored; in between it shows the other way.
  void _customEvent_TurnLeft() { turn("_customEvent_TurnLeft", -1, 1); }
  void _customEvent_TurnRight() { turn("_customEvent_TurnRight", 1, -1); }
  void _customEvent_ReturnToNormal() {
    toHead("_customEvent_StopShaking");
    if (!_Head) return;
    _Head->setAnimation("Idle");
    _Head->setX(107);
    _Head->setY(35);
    _Head->growTo(1, 1, 0, easing::linear());
  }
  void _customEvent_Death() {
    toHead("_customEvent_Death");
    kit::setAttribute("Cutscene", rt::Value(true));
  }
  void _customEvent_FognaDeath() {
    toHead("_customEvent_FognaHeadDeath");
    stepLater(*this, 11000, [](ActorEvents_365& self) {
      self.actor->growTo(1, 1, 0, easing::linear());
      self.actor->setAnimation("Dead");
      self.actor->setX(193);
      self.actor->setY(60);
    });
  }
  void _customEvent_CreateHead() { createHead(132, 48); }

 private:
  // Fogna_Status read afresh: a number (whole or not) equal to the status.
  static bool statusIs(double status) { return kit::holdsNumberEqualTo(kit::attribute("Fogna_Status"), status); }

  void createHead(double x, double y) {
    kit::assign(*this, "_Head", _Head, kit::createOnLayer(HEAD_TYPE, x, y, "Scene2"));
  }

  // The message runs on the head at once; without a head there is nothing to tell.
  void toHead(const char* message) {
    if (_Head) _Head->shout(message, nullptr);
  }

  void turn(const char* message, double nowX, double thenX) {
    actor->growTo(nowX, 1, 0, easing::linear());
    toHead(message);
    stepLater(*this, 100, [thenX](ActorEvents_365& self) { self.actor->growTo(thenX, 1, 0, easing::linear()); });
  }

  void breathe() {
    if (!_IdleBodyGrowth) return;
    kit::assign(*this, "_RandXGrowth", _RandXGrowth, Script::randomInt(3, 3));
    kit::assign(*this, "_RandYGrowth", _RandYGrowth, Script::randomInt(0, 0));
    actor->growTo((_RandXGrowth + 100) / 100, (_RandYGrowth + 100) / 100, 2, easing::linear());
    stepLater(*this, 1500, [](ActorEvents_365& self) {
      if (self._IdleBodyGrowth) self.actor->growTo(1, 1, 2, easing::linear());
    });
  }
};

RT_SCRIPT(ActorEvents_365, "scripts.ActorEvents_365", com::quentyl::behavior::ActorScript) {
  c.attribute("Head", &ActorEvents_365::_Head)
      .attribute("IdleBodyGrowth", &ActorEvents_365::_IdleBodyGrowth)
      .attribute("RandXGrowth", &ActorEvents_365::_RandXGrowth)
      .attribute("RandYGrowth", &ActorEvents_365::_RandYGrowth)
      .attribute("IdleHeadMovement", &ActorEvents_365::_IdleHeadMovement)
      .event("IdleHead", &ActorEvents_365::_customEvent_IdleHead)
      .event("Death", &ActorEvents_365::_customEvent_Death)
      .event("FognaDeath", &ActorEvents_365::_customEvent_FognaDeath)
      .event("CreateHead", &ActorEvents_365::_customEvent_CreateHead)
      .event("StopIdleHead", &ActorEvents_365::_customEvent_StopIdleHead)
      .event("TurnRight", &ActorEvents_365::_customEvent_TurnRight)
      .event("TurnLeft", &ActorEvents_365::_customEvent_TurnLeft)
      .event("ReturnToNormal", &ActorEvents_365::_customEvent_ReturnToNormal);
}

}  // namespace scripts

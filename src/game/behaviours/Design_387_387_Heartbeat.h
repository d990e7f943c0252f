#pragma once
// The player's heartbeat ("Heartbeat"): a looping heartbeat at one of three levels on
// channel 21 or 22, a shadow over the screen that pulses with the beats, a countdown
// in HeartbeatCounter that calms a high heartbeat to medium and a medium one to
// silence, and, while no heartbeat plays, the room's shadow breathing around the
// brightness option. The level lives in HeartbeatState, so each room resumes it. With
// sound effects off the heartbeat plays at volume 0.

#include <memory>

#include "engine/behavior/SceneScript.h"

namespace com::quentyl::models {
class Actor;
namespace actor {
class ActorType;
}
}  // namespace com::quentyl::models

namespace scripts {

class Design_387_387_Heartbeat : public com::quentyl::behavior::SceneScript {
  RT_OBJECT(Design_387_387_Heartbeat)
 public:
  using ActorPtr = std::shared_ptr<com::quentyl::models::Actor>;

  // One heartbeat level.
  struct Level {
    int32_t state;
    int32_t sound;
    int32_t channel, otherChannel;
    double firstPulseMs;
    double peak, rest;
    double periodMs;
  };
  static const Level MEDIUM, HIGH, STRONG;
  static constexpr int32_t SHADOW_TYPE = 988;

  void _customEvent_StopHB();
  void _customEvent_MedHB() { start(MEDIUM); }
  void _customEvent_HighHB() { start(HIGH); }
  void _customEvent_StrongHB() { start(STRONG); }
  void init() override;

  ActorPtr _Shadow;
  std::shared_ptr<com::quentyl::models::actor::ActorType> _ShadowType;
  bool _Fading = false;
  bool _UseShadow = true;
  ActorPtr _HeartBeatShadow;

 private:
  void start(const Level& level);
  void pulse(const Level& level);
  void breathe();
  void countDown();
};

}  // namespace scripts

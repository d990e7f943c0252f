#pragma once
// One actor of a pick-up pop-up (the panel or the picture on it): created at the edge of
// the screen by the inventory and pushed in by "_customEvent_PushRight" (from the left
// edge) or "_customEvent_PushLeft" (from the right edge). A push is an impulse of 20 in
// its direction; the actor stops 250 ms later, fades out over 2 s from 3000 ms and is
// recycled 5000 ms after the push, all by tasks the actor owns. Pop-ups run while
// off-screen (always simulated).

#include "engine/behavior/ActorScript.h"
#include "engine/behavior/ScriptClass.h"

namespace scripts {

class PickupPopup : public com::quentyl::behavior::ActorScript {
 public:
  static constexpr double PUSH_FORCE = 20;
  static constexpr double STOP_MS = 250;
  static constexpr double FADE_AFTER_MS = 3000;
  static constexpr double FADE_SECONDS = 2;
  static constexpr double RECYCLE_AFTER_FADE_MS = 2000;

  void init() override;
  void _customEvent_PushRight() { push(0); }
  void _customEvent_PushLeft() { push(180); }

  template <class D>
  static com::quentyl::behavior::ScriptBuilder<D>& events(com::quentyl::behavior::ScriptBuilder<D>& c) {
    return c.event("PushRight", &D::_customEvent_PushRight).event("PushLeft", &D::_customEvent_PushLeft);
  }

 private:
  void push(double direction);
};

}  // namespace scripts

#pragma once
// What every clickable menu actor shares: the pressed flag (a press over the actor
// until its release or until the pointer leaves), the clickable flag, listeners for
// one mouse state each on the own actor that act only while the behaviour is enabled,
// and the press pulse (a grow over 0.1 s, linear).

#include <cstdint>
#include <functional>

#include "engine/behavior/ActorScript.h"
#include "engine/behavior/ScriptClass.h"
#include "runtime/Value.h"

namespace scripts {

class PressButton : public com::quentyl::behavior::ActorScript {
 public:
  bool _Pressed = false;
  bool _IsClickable = true;

  void forwardMessage(const std::string&) override {}

  static constexpr int32_t ENTERED = 1;
  static constexpr int32_t PRESSED = 3;
  static constexpr int32_t RELEASED = 5;
  static constexpr int32_t LEFT = -1;
  // Sounds of the menus and the channels they play on.
  static constexpr int32_t HOVER_SOUND = 1169;
  static constexpr int32_t PRESS_SOUND = 767;
  static constexpr int32_t PRESS_CHANNEL = 15;
  static constexpr int32_t RELEASE_SOUND = 768;
  static constexpr int32_t RELEASE_CHANNEL = 16;

 protected:
  // Calls body whenever the own actor reports that mouse state.
  void onState(int32_t state, std::function<void()> body);
  // Grows the own actor to scale on both axes over 0.1 s, linear.
  void grow(double scale);
  // _Pressed := pressed, reported.
  void setPressed(bool pressed);
  void setAnimation(const char* name);
};

}  // namespace scripts

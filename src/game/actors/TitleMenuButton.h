#pragma once
// A button of the title screen's main menu: hover and press feedback while clickable
// (sound 1169 on its hover channel and its hover look on entering, sound 767 on a
// press), the pulse on every press, and its message shouted to the scene when a press
// that began on it is released on it while it is clickable. The title screen switches
// it between clickable and not clickable.

#include <cstdint>

#include "game/kit/MenuButton.h"
#include "runtime/Value.h"

namespace scripts {

class TitleMenuButton : public kit::MenuButton {
 public:
  struct Look {
    const char* message;
    int32_t hoverChannel;
    const char* hoverAnimation;
  };

  rt::Value _SelfRegion;

  void _customEvent_MakeNotClickable() { setClickable(false); }
  void _customEvent_MakeClickable() { setClickable(true); }

  template <class D>
  static com::quentyl::behavior::ScriptBuilder<D>& attributes(com::quentyl::behavior::ScriptBuilder<D>& c) {
    return c.attribute("Pressed", &D::_Pressed)
        .attribute("IsClickable", &D::_IsClickable)
        .attribute("Self_Region", "_SelfRegion", &D::_SelfRegion)
        .event("MakeNotClickable", &D::_customEvent_MakeNotClickable)
        .event("MakeClickable", &D::_customEvent_MakeClickable);
  }

 protected:
  explicit TitleMenuButton(Look look);

  const kit::ButtonLook& look() const override { return look_; }
  // Every press counts and pulses; only a clickable button sounds it, and only a
  // clickable button's release is a click (any release ends the press).
  bool pressAccepted() const override { return true; }
  bool pressSounds() const override { return _IsClickable; }
  bool releaseAccepted() const override { return _IsClickable; }
  bool releaseAlwaysEnds() const override { return true; }
  void clicked() override;

 private:
  const char* message_;
  kit::ButtonLook look_;
};

}  // namespace scripts

#pragma once
// A button of the code lock's close-up that moves one digit one step: bound to its
// position (1 to 6) by its creator, a click while the game runs shouts the step of that
// position ("_customEvent_IncreaseDigit3", "_customEvent_DecreaseDigit6", ...) to the
// scene. Unbound (0) or out of range, it still answers the pointer but sends nothing.

#include <string>

#include "game/kit/MenuButton.h"

namespace scripts {

class DigitButton : public kit::MenuButton {
 public:
  void _customEvent_SetDigitTo1() { bind(1); }
  void _customEvent_SetDigitTo2() { bind(2); }
  void _customEvent_SetDigitTo3() { bind(3); }
  void _customEvent_SetDigitTo4() { bind(4); }
  void _customEvent_SetDigitTo5() { bind(5); }
  void _customEvent_SetDigitTo6() { bind(6); }

  double _Digit = 0;

  // The attributes and events both digit buttons declare, in their order.
  template <class D>
  static com::quentyl::behavior::ScriptBuilder<D>& members(com::quentyl::behavior::ScriptBuilder<D>& c) {
    return c.attribute("Pressed", &D::_Pressed)
        .attribute("Digit", &D::_Digit)
        .event("SetDigitTo1", &D::_customEvent_SetDigitTo1)
        .event("SetDigitTo2", &D::_customEvent_SetDigitTo2)
        .event("SetDigitTo3", &D::_customEvent_SetDigitTo3)
        .event("SetDigitTo4", &D::_customEvent_SetDigitTo4)
        .event("SetDigitTo5", &D::_customEvent_SetDigitTo5)
        .event("SetDigitTo6", &D::_customEvent_SetDigitTo6);
  }

 protected:
  // "Increase" or "Decrease".
  virtual const char* step() const = 0;
  const kit::ButtonLook& look() const override;
  bool hoverShows() const override { return false; }
  bool pressAccepted() const override;
  bool releaseAccepted() const override { return pressAccepted(); }
  void clicked() override;

 private:
  void bind(double digit);
};

}  // namespace scripts

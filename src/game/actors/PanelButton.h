#pragma once
// A button of the title's settings panel: sound 767 and the pulse on every press;
// sound 768, the pulse back and the button's message when a press that began on it is
// released on it; leaving it undoes the press. No hover feedback.

#include <string>

#include "game/kit/MenuButton.h"

namespace scripts {

class PanelButton : public kit::MenuButton {
 public:
  std::string _Property = "none";

  template <class D>
  static com::quentyl::behavior::ScriptBuilder<D>& attributes(com::quentyl::behavior::ScriptBuilder<D>& c) {
    return c.attribute("Pressed", &D::_Pressed)
        .attribute("IsClickable", &D::_IsClickable)
        .attribute("Property", &D::_Property);
  }

 protected:
  // The message shouted to the scene at a click ("" for none).
  virtual std::string clickMessage() const = 0;

  const kit::ButtonLook& look() const override;
  bool pressAccepted() const override { return true; }
  void clicked() override;
};

}  // namespace scripts

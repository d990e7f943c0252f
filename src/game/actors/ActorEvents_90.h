#pragma once
// The pause menu's resume button: answers the pointer 300 ms after it is created (the
// menu slides in meanwhile), and a click toggles the pause off.

#include "game/kit/MenuButton.h"
#include "runtime/Value.h"

namespace scripts {

class ActorEvents_90 : public kit::MenuButton {
  RT_OBJECT(ActorEvents_90)
 public:
  ActorEvents_90() { _IsClickable = false; }
  void init() override;

  rt::Value _SelfRegion;

 protected:
  const kit::ButtonLook& look() const override;
  void clicked() override;
};

}  // namespace scripts

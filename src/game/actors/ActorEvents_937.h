#pragma once
// The delete-slot button beside a filled manual slot of the title screen's load list:
// a click shouts the delete message of its slot (1 to 3) to the scene.

#include "game/kit/MenuButton.h"

namespace scripts {

class ActorEvents_937 : public kit::MenuButton {
  RT_OBJECT(ActorEvents_937)
 public:
  void _customEvent_MakeSlot1();
  void _customEvent_MakeSlot2();
  void _customEvent_MakeSlot3();

  // 5 stands for no slot.
  double _CurrentSlot = 5;

 protected:
  const kit::ButtonLook& look() const override;
  void clicked() override;
};

}  // namespace scripts

#pragma once
// A save-slot box of the title screen's load list or of the pause menu's save list.
// It starts unusable; its creator then tells it its slot, whether it loads or saves,
// and to answer the pointer. A "Load" box shouts its slot's load message to the scene,
// a "Save" box says its slot's save message to the pause behaviour.

#include <string>

#include "game/kit/MenuButton.h"

namespace scripts {

class ActorEvents_773 : public kit::MenuButton {
  RT_OBJECT(ActorEvents_773)
 public:
  ActorEvents_773() { _IsClickable = false; }

  void _customEvent_MakeNotClickable();
  void _customEvent_MakeClickable();
  void _customEvent_MakeSlot0();
  void _customEvent_MakeSlot1();
  void _customEvent_MakeSlot2();
  void _customEvent_MakeSlot3();
  void _customEvent_MakeLoadBox();
  void _customEvent_MakeSaveBox();

  // 5 stands for no slot.
  double _CurrentSlot = 5;
  std::string _BoxType;

 protected:
  const kit::ButtonLook& look() const override;
  void clicked() override;

 private:
  void makeSlot(double slot);
  void makeBox(const char* type);
};

}  // namespace scripts

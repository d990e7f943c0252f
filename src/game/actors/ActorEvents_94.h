#pragma once
// The pause menu's return-to-title button: answers the pointer 300 ms after it is
// created; a click stops every sound, clears the dialog lines, ends the pause and
// fades to the title screen (scene 42).

#include "game/ids/Scenes.h"
#include "game/kit/MenuButton.h"
#include "runtime/Value.h"

namespace scripts {

class ActorEvents_94 : public kit::MenuButton {
  RT_OBJECT(ActorEvents_94)
 public:
  ActorEvents_94() { _IsClickable = false; }
  void init() override;

  rt::Value _SelfRegion;
  static constexpr int32_t TITLE_SCENE = kSceneTitle;

 protected:
  const kit::ButtonLook& look() const override;
  void clicked() override;
};

}  // namespace scripts

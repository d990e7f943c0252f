#pragma once
// A yes or no button of a prompt: the hover sound and look on entering, sound 767 and
// a pulse to 1.15 on a press. It does not know the question: its answer goes, by the
// current scene's name, as a shout to the title screen, the rat puzzle or the tutorial
// bedroom, and elsewhere to the pause behaviour "Pause_Behaviour2".

#include <cstdint>

#include "game/kit/MenuButton.h"
#include "runtime/Value.h"

namespace scripts {

class AnswerButton : public kit::MenuButton {
 public:
  struct Answer {
    const char* message;          // shouted or said
    const char* tutorialMessage;  // shouted in "Scene_Bedroom_Tutorial"
    int32_t hoverChannel;
  };

  rt::Value _SelfRegion;

  template <class D>
  static com::quentyl::behavior::ScriptBuilder<D>& attributes(com::quentyl::behavior::ScriptBuilder<D>& c) {
    return c.attribute("Pressed", &D::_Pressed)
        .attribute("Self_Region", "_SelfRegion", &D::_SelfRegion)
        .attribute("IsClickable", &D::_IsClickable);
  }

 protected:
  explicit AnswerButton(Answer answer);

  const kit::ButtonLook& look() const override { return look_; }
  bool hoverShows() const override { return true; }
  bool pressAccepted() const override { return true; }
  void clicked() override;

 private:
  Answer answer_;
  kit::ButtonLook look_;
};

}  // namespace scripts

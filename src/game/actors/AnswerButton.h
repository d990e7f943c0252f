#pragma once
// A yes or no button of a prompt. It does not know the question: its answer goes, by
// the current scene's name, as a shout to the title screen, the rat puzzle or the
// tutorial bedroom, and elsewhere to the pause behaviour "Pause_Behaviour2".

#include <cstdint>

#include "game/actors/PressButton.h"

namespace scripts {

class AnswerButton : public PressButton {
 public:
  struct Answer {
    const char* message;          // shouted or said
    const char* tutorialMessage;  // shouted in "Scene_Bedroom_Tutorial"
    int32_t hoverChannel;
  };

  rt::Value _SelfRegion;

  void init() override;

  template <class D>
  static com::quentyl::behavior::ScriptBuilder<D>& attributes(com::quentyl::behavior::ScriptBuilder<D>& c) {
    return c.attribute("Pressed", &D::_Pressed)
        .attribute("Self_Region", "_SelfRegion", &D::_SelfRegion)
        .attribute("IsClickable", &D::_IsClickable);
  }

 protected:
  explicit AnswerButton(Answer answer) : answer_(answer) {}

 private:
  void sendAnswer();
  Answer answer_;
};

}  // namespace scripts

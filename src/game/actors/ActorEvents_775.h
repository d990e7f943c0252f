#pragma once
// The option box of the settings panel: stands for one option (music, sound effects or
// the path option, chosen by a set-up event after creation), shows it "On" or "Off"
// from its game attribute, and reports a click on it with the option's message. It
// fades in over 0.1 s and shows its option's state 100 ms after its creation.

#include "game/actors/PanelButton.h"

namespace scripts {

class ActorEvents_775 : public PanelButton {
  RT_OBJECT(ActorEvents_775)
 public:
  void init() override;
  void _customEvent_EvalState();
  void _customEvent_On();
  void _customEvent_Off();
  void _customEvent_SetPropertySFX();
  void _customEvent_SetPropertyPath();
  void _customEvent_SetPropertyBGM();

  // An option: the text of _Property, its game attribute and its click message.
  struct Option {
    const char* property;
    const char* attribute;
    const char* message;
  };
  static const Option OPTIONS[3];

 protected:
  std::string clickMessage() const override;

 private:
  const Option* option() const;
  void setProperty(const char* property);
};

}  // namespace scripts

#pragma once
// The settings panel's brightness-up button.

#include "game/actors/PanelButton.h"

namespace scripts {

class ActorEvents_779 : public PanelButton {
  RT_OBJECT(ActorEvents_779)

 protected:
  std::string clickMessage() const override { return "_customEvent_IncreaseBrightness"; }
};

}  // namespace scripts

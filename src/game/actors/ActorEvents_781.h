#pragma once
// The settings panel's brightness-down button.

#include "game/actors/PanelButton.h"

namespace scripts {

class ActorEvents_781 : public PanelButton {
  RT_OBJECT(ActorEvents_781)

 protected:
  std::string clickMessage() const override { return "_customEvent_DecreaseBrightness"; }
};

}  // namespace scripts

#pragma once
// The title menu's settings button.

#include "game/actors/TitleMenuButton.h"

namespace scripts {

class ActorEvents_769 : public TitleMenuButton {
  RT_OBJECT(ActorEvents_769)
 public:
  ActorEvents_769() : TitleMenuButton({"_customEvent_SettingsPressed", 12, "Hover"}) {}
};

}  // namespace scripts

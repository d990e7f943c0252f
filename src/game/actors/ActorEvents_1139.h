#pragma once
// The title menu's credits button.

#include "game/actors/TitleMenuButton.h"

namespace scripts {

class ActorEvents_1139 : public TitleMenuButton {
  RT_OBJECT(ActorEvents_1139)
 public:
  ActorEvents_1139() : TitleMenuButton({"_customEvent_CreditsPressed", 13, "Hover"}) {}
};

}  // namespace scripts

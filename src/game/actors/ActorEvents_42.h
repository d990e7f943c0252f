#pragma once
// The title menu's continue button.

#include "game/actors/TitleMenuButton.h"

namespace scripts {

class ActorEvents_42 : public TitleMenuButton {
  RT_OBJECT(ActorEvents_42)
 public:
  ActorEvents_42() : TitleMenuButton({"_customEvent_ContinuePressed", 13, "Animation 1"}) {}
};

}  // namespace scripts

#pragma once
// The title menu's quit button.

#include "game/actors/TitleMenuButton.h"

namespace scripts {

class ActorEvents_771 : public TitleMenuButton {
  RT_OBJECT(ActorEvents_771)
 public:
  ActorEvents_771() : TitleMenuButton({"_customEvent_QuitPressed", 14, "Animation 1"}) {}
};

}  // namespace scripts

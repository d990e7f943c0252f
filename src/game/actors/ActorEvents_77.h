#pragma once
// The title menu's new-game button.

#include "game/actors/TitleMenuButton.h"

namespace scripts {

class ActorEvents_77 : public TitleMenuButton {
  RT_OBJECT(ActorEvents_77)
 public:
  ActorEvents_77() : TitleMenuButton({"_customEvent_NewGamePressed", 12, "Animation 1"}) {}
};

}  // namespace scripts

#pragma once
// The yes button of every prompt.

#include "game/actors/AnswerButton.h"

namespace scripts {

class ActorEvents_433 : public AnswerButton {
  RT_OBJECT(ActorEvents_433)
 public:
  ActorEvents_433() : AnswerButton({"_customEvent_YesPressed", "_customEvent_YesPressed", 14}) {}
};

}  // namespace scripts

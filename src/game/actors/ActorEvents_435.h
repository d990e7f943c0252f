#pragma once
// The no button of every prompt.

#include "game/actors/AnswerButton.h"

namespace scripts {

class ActorEvents_435 : public AnswerButton {
  RT_OBJECT(ActorEvents_435)
 public:
  ActorEvents_435() : AnswerButton({"_customEvent_NoPressed", "_customEvent_TutNoPressed", 13}) {}
};

}  // namespace scripts

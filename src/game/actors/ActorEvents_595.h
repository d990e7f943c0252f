#pragma once
// The code lock's increase button: one step up of the digit it is bound to.

#include "game/actors/DigitButton.h"

namespace scripts {

class ActorEvents_595 : public DigitButton {
  RT_OBJECT(ActorEvents_595)
 protected:
  const char* step() const override { return "Increase"; }
};

}  // namespace scripts

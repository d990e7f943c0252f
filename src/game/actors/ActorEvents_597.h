#pragma once
// The code lock's decrease button: one step down of the digit it is bound to.

#include "game/actors/DigitButton.h"

namespace scripts {

class ActorEvents_597 : public DigitButton {
  RT_OBJECT(ActorEvents_597)
 protected:
  const char* step() const override { return "Decrease"; }
};

}  // namespace scripts

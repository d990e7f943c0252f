#pragma once
// The close button of the digit lock's close-up: a click while the game runs (and
// outside the journal) shouts "_customEvent_Close" to the scene.

#include "game/kit/MenuButton.h"

namespace scripts {

class ActorEvents_625 : public kit::MenuButton {
  RT_OBJECT(ActorEvents_625)
 protected:
  const kit::ButtonLook& look() const override;
  bool hoverShows() const override { return false; }
  bool pressAccepted() const override;
  bool releaseAccepted() const override { return pressAccepted(); }
  void clicked() override;
};

}  // namespace scripts

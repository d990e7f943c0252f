#pragma once
// The close button of the two slot lists: on the title screen a click shouts
// "_customEvent_Close"; in a room it closes the pause menu's save menu and has the
// pause menu's buttons made again.

#include "game/kit/MenuButton.h"

namespace scripts {

class ActorEvents_777 : public kit::MenuButton {
  RT_OBJECT(ActorEvents_777)
 protected:
  const kit::ButtonLook& look() const override;
  bool hoverShows() const override { return false; }
  bool pressAccepted() const override { return true; }
  void clicked() override;
};

}  // namespace scripts

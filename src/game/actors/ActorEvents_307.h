#pragma once
// The rooms' pause button: a click, while the game runs and no zoom plays, toggles the
// pause. Its sounds follow the sound-effects option.

#include "game/kit/MenuButton.h"

namespace scripts {

class ActorEvents_307 : public kit::MenuButton {
  RT_OBJECT(ActorEvents_307)
 protected:
  const kit::ButtonLook& look() const override;
  bool hoverShows() const override { return false; }
  bool pressAccepted() const override;
  bool releaseAccepted() const override;
  void clicked() override;
};

}  // namespace scripts

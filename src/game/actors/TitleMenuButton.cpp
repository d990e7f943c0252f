#include "game/actors/TitleMenuButton.h"

#include "engine/behavior/Script.h"
#include "game/kit/Behaviours.h"
#include "game/kit/Resources.h"

namespace scripts {

void TitleMenuButton::init() {
  onState(ENTERED, [this] {
    if (!_IsClickable) return;
    kit::playOnChannel(HOVER_SOUND, look_.hoverChannel);
    setAnimation(look_.hoverAnimation);
  });
  onState(PRESSED, [this] {
    if (_IsClickable) kit::playOnChannel(PRESS_SOUND, PRESS_CHANNEL);
    setPressed(true);
    grow(1.1);
  });
  onState(RELEASED, [this] {
    if (!_Pressed) return;
    grow(1.0);
    setPressed(false);
    Script::shoutToScene(look_.message);
  });
  onState(LEFT, [this] {
    grow(1.0);
    setAnimation("Animation 0");
    setPressed(false);
  });
}

void TitleMenuButton::_customEvent_MakeNotClickable() { kit::assign(*this, "_IsClickable", _IsClickable, false); }

void TitleMenuButton::_customEvent_MakeClickable() { kit::assign(*this, "_IsClickable", _IsClickable, true); }

}  // namespace scripts

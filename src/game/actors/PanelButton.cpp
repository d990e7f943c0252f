#include "game/actors/PanelButton.h"

#include "engine/behavior/Script.h"
#include "game/kit/Resources.h"

namespace scripts {

void PanelButton::init() { listenToPointer(); }

void PanelButton::listenToPointer() {
  onState(PRESSED, [this] {
    kit::playOnChannel(PRESS_SOUND, PRESS_CHANNEL);
    setPressed(true);
    grow(1.1);
  });
  onState(RELEASED, [this] {
    if (!_Pressed) return;
    kit::playOnChannel(RELEASE_SOUND, RELEASE_CHANNEL);
    grow(1.0);
    setPressed(false);
    const std::string message = clickMessage();
    if (!message.empty()) Script::shoutToScene(message);
  });
  onState(LEFT, [this] {
    grow(1.0);
    setPressed(false);
  });
}

}  // namespace scripts

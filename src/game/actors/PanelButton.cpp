/*
 * Every panel button shares one look with no hover sound; a click shouts the subclass's message to
 * the scene, and an empty message shouts nothing.
 */
#include "game/actors/PanelButton.h"
#include "game/ids/Sounds.h"

namespace scripts {

namespace {
const kit::ButtonLook kLook{.press = {sound::ButtonPress, 15}, .release = {sound::MenuClick, 16}, .pressScale = 1.1};
}

const kit::ButtonLook& PanelButton::look() const { return kLook; }

void PanelButton::clicked() {
  const std::string message = clickMessage();
  if (!message.empty()) shoutToScene(message);
}

}  // namespace scripts

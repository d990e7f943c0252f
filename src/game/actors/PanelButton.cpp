#include "game/actors/PanelButton.h"

namespace scripts {

namespace {
const kit::ButtonLook kLook{.press = {767, 15}, .release = {768, 16}, .pressScale = 1.1};
}

const kit::ButtonLook& PanelButton::look() const { return kLook; }

void PanelButton::clicked() {
  const std::string message = clickMessage();
  if (!message.empty()) shoutToScene(message);
}

}  // namespace scripts

#include "game/actors/TitleMenuButton.h"

namespace scripts {

TitleMenuButton::TitleMenuButton(Look look)
    : message_(look.message),
      look_{.hover = {1169, look.hoverChannel},
            .press = {767, 15},
            .hoverAnimation = look.hoverAnimation,
            .restAnimation = "Animation 0",
            .pressScale = 1.1} {}

void TitleMenuButton::clicked() { shoutToScene(message_); }

}  // namespace scripts

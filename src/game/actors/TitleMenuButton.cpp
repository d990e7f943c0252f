/*
 * Builds each title-menu button's look from its Look: the hover sound on the given channel, its
 * hover animation, and the shared press sound and pulse. A click shouts its message with no
 * emptiness check.
 */
#include "game/actors/TitleMenuButton.h"
#include "game/ids/Sounds.h"

namespace scripts {

TitleMenuButton::TitleMenuButton(Look look)
    : message_(look.message),
      look_{.hover = {sound::ButtonHover, look.hoverChannel},
            .press = {sound::ButtonPress, 15},
            .hoverAnimation = look.hoverAnimation,
            .restAnimation = "Animation 0",
            .pressScale = 1.1} {}

void TitleMenuButton::clicked() { shoutToScene(message_); }

}  // namespace scripts

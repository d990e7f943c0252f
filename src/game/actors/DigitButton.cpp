/*
 * Digit button: press and release are accepted only while kit::gameIdle holds. A click builds its
 * message from step() and the bound digit.
 */
#include "game/actors/DigitButton.h"

#include "game/kit/Behaviours.h"
#include "game/kit/ClickGates.h"

namespace scripts {

namespace {
const kit::ButtonLook kLook{.pressAnimation = "Pressed", .restAnimation = "Inactive", .restOnRelease = true};
}

const kit::ButtonLook& DigitButton::look() const { return kLook; }

bool DigitButton::pressAccepted() const { return kit::gameIdle(); }

void DigitButton::clicked() {
  // A decrease button bound to 6 shouts "_customEvent_DecreaseDigit6"; a _Digit outside 1 to 6
  // matches no n and sends nothing.
  for (int n = 1; n <= 6; ++n)
    if (_Digit == n) shoutToScene(std::string("_customEvent_") + step() + "Digit" + std::to_string(n));
}

void DigitButton::bind(double digit) { kit::assign(*this, "_Digit", _Digit, digit); }

}  // namespace scripts

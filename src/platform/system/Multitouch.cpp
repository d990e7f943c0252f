/*
 * Touch support comes from a test override when one is set, and otherwise from SDL's touch device
 * count, which is asked only once video is initialised. The input mode is only stored, and it
 * starts at Gesture.
 */
#include "platform/system/Multitouch.h"

#include <SDL.h>

namespace platform {

namespace {
std::optional<bool> supportOverride;
MultitouchInputMode mode = MultitouchInputMode::Gesture;
}  // namespace

bool Multitouch::supportsTouchEvents() {
  if (supportOverride) return *supportOverride;
  return SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetNumTouchDevices() > 0;
}

MultitouchInputMode Multitouch::inputMode() { return mode; }

void Multitouch::setInputMode(MultitouchInputMode m) { mode = m; }

void Multitouch::setOverride(std::optional<bool> supported) { supportOverride = supported; }

}  // namespace platform

#pragma once
// Turns the window system's keys into the legacy key codes of the display framework
// (letters 65-90, digits 48-57, arrows 37-40, keypad 96-111, F1-F15 112-126, ...) and
// the character each key types. Private to the platform layer.

#include <SDL.h>

#include <cstdint>

namespace platform::keys {

// 0 for a key that has no legacy code.
int32_t legacyKeyCode(SDL_Keycode key);
// The character typed by the key with the modifiers (shift and caps lock on a US
// layout); 0 when the key types none.
int32_t charCode(SDL_Keycode key, uint16_t modifiers);
// 0 standard, 1 left, 2 right, 3 numeric pad.
int32_t keyLocation(SDL_Keycode key);

}  // namespace platform::keys

/*
 * Maps SDL keycodes to legacy key codes, character codes and key locations. Contiguous runs
 * (letters, digits, function keys, keypad 1-9) are handled by range arithmetic and the rest by
 * switch tables; keys in neither give 0. Character codes assume a US layout.
 */
#include "platform/app/KeyCodes.h"

#include <cstring>

namespace platform::keys {

int32_t legacyKeyCode(SDL_Keycode key) {
  // Example: SDLK_c is two past SDLK_a, so it gives 65 + 2 = 67 whatever the case.
  if (key >= SDLK_a && key <= SDLK_z) return 65 + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return 48 + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return 112 + (key - SDLK_F1);
  // F1-F12 give 112-123, and F13-F15 continue at 124-126 as a separate range.
  if (key >= SDLK_F13 && key <= SDLK_F15) return 124 + (key - SDLK_F13);
  // Keypad 1-9 give 97-105; keypad 0 is handled in the switch.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 97 + (key - SDLK_KP_1);
  switch (key) {
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_RETURN: return 13;
    // The left and right variants share one code; keyLocation tells them apart.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return 17;
    case SDLK_LALT:
    case SDLK_RALT: return 18;
    case SDLK_PAUSE: return 19;
    case SDLK_CAPSLOCK: return 20;
    case SDLK_ESCAPE: return 27;
    case SDLK_SPACE: return 32;
    case SDLK_PAGEUP: return 33;
    case SDLK_PAGEDOWN: return 34;
    case SDLK_END: return 35;
    case SDLK_HOME: return 36;
    case SDLK_LEFT: return 37;
    case SDLK_UP: return 38;
    case SDLK_RIGHT: return 39;
    case SDLK_DOWN: return 40;
    case SDLK_INSERT: return 45;
    case SDLK_DELETE: return 46;
    case SDLK_KP_0: return 96;
    case SDLK_KP_MULTIPLY: return 106;
    case SDLK_KP_PLUS: return 107;
    case SDLK_KP_ENTER: return 108;
    case SDLK_KP_MINUS: return 109;
    case SDLK_KP_PERIOD: return 110;
    case SDLK_KP_DIVIDE: return 111;
    case SDLK_SEMICOLON: return 186;
    case SDLK_EQUALS: return 187;
    case SDLK_COMMA: return 188;
    case SDLK_MINUS: return 189;
    case SDLK_PERIOD: return 190;
    case SDLK_SLASH: return 191;
    case SDLK_BACKQUOTE: return 192;
    case SDLK_LEFTBRACKET: return 219;
    case SDLK_BACKSLASH: return 220;
    case SDLK_RIGHTBRACKET: return 221;
    case SDLK_QUOTE: return 222;
    // Unlisted keys, the GUI keys among them, give 0.
    default: return 0;
  }
}

int32_t charCode(SDL_Keycode key, uint16_t modifiers) {
  bool shift = (modifiers & KMOD_SHIFT) != 0;
  if (key >= SDLK_a && key <= SDLK_z) {
    // Shift and caps lock cancel out: both held gives lowercase, either one alone gives uppercase.
    bool upper = shift != ((modifiers & KMOD_CAPS) != 0);
    return upper ? 'A' + (key - SDLK_a) : 'a' + (key - SDLK_a);
  }
  // Keypad digits type their digit whatever the shift state.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return '1' + (key - SDLK_KP_1);
  switch (key) {
    case SDLK_KP_0: return '0';
    case SDLK_KP_MULTIPLY: return '*';
    case SDLK_KP_PLUS: return '+';
    case SDLK_KP_MINUS: return '-';
    case SDLK_KP_PERIOD: return '.';
    case SDLK_KP_DIVIDE: return '/';
    case SDLK_KP_ENTER:
    case SDLK_RETURN: return 13;
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_ESCAPE: return 27;
    case SDLK_DELETE: return 127;
    default: break;
  }
  // From here on, a printable ASCII keycode is itself the typed character; anything outside 32-126
  // types nothing.
  if (key < 32 || key > 126) return 0;
  if (!shift) return key;
  // The shifted symbols of a US layout, for the unshifted characters in the same order.
  static const char kPlain[] = "1234567890-=[]\\;',./`";
  static const char kShifted[] = "!@#$%^&*()_+{}|:\"<>?~";
  // Example: with shift, '2' is at index 1 of kPlain, which gives '@'. A character not in the
  // table, such as space, is returned unchanged.
  const char* at = std::strchr(kPlain, static_cast<char>(key));
  return at ? kShifted[at - kPlain] : key;
}

int32_t keyLocation(SDL_Keycode key) {
  switch (key) {
    case SDLK_LSHIFT:
    case SDLK_LCTRL:
    case SDLK_LALT:
    case SDLK_LGUI: return 1;
    case SDLK_RSHIFT:
    case SDLK_RCTRL:
    case SDLK_RALT:
    case SDLK_RGUI: return 2;
    default: break;
  }
  // Keypad keys report location 3, Enter included, although Enter shares its character code with
  // Return.
  if ((key >= SDLK_KP_1 && key <= SDLK_KP_9) || key == SDLK_KP_0 || key == SDLK_KP_ENTER || key == SDLK_KP_PLUS ||
      key == SDLK_KP_MINUS || key == SDLK_KP_MULTIPLY || key == SDLK_KP_DIVIDE || key == SDLK_KP_PERIOD)
    return 3;
  return 0;
}

}  // namespace platform::keys

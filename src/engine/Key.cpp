/*
 * Turns a key code into the text shown to a player. Letters, function keys and numpad digits are
 * worked out from their code ranges; other keys with a name come from a switch table. Any other
 * code becomes the single character of its low byte. The class is registered so that scripts can
 * call nameOfKey.
 */
#include "engine/Key.h"

namespace com::quentyl {

// The class is registered without a factory and exposes only the static nameOfKey.
RT_REFLECT(Key, "com.quentyl.Key", rt::Object) { c.noFactory().staticMethod("nameOfKey", &Key::nameOfKey); }

namespace {

const char* namedKey(int32_t code) {
  switch (code) {
    case Key::BACKSPACE: return "BACKSPACE";
    case Key::TAB: return "TAB";
    case Key::ENTER: return "ENTER";
    case Key::SHIFT: return "SHIFT";
    case Key::CONTROL: return "CONTROL";
    case Key::CAPS_LOCK: return "CAPS LOCK";
    case Key::ESCAPE: return "ESCAPE";
    case Key::SPACE: return "SPACE";
    case Key::PAGE_UP: return "PAGE UP";
    case Key::PAGE_DOWN: return "PAGE DOWN";
    case Key::END: return "END";
    case Key::HOME: return "HOME";
    case Key::LEFT: return "LEFT";
    case Key::UP: return "UP";
    case Key::RIGHT: return "RIGHT";
    case Key::DOWN: return "DOWN";
    case Key::INSERT: return "INSERT";
    case Key::DELETE: return "DELETE";
    case Key::NUMPAD_MULTIPLY: return "NUMPAD MULTIPLY";
    case Key::NUMPAD_ADD: return "NUMPAD ADD";
    case Key::NUMPAD_ENTER: return "NUMPAD ENTER";
    case Key::NUMPAD_SUBTRACT: return "NUMPAD SUBTRACT";
    case Key::NUMPAD_DECIMAL: return "NUMPAD DECIMAL";
    case Key::NUMPAD_DIVIDE: return "NUMPAD DIVIDE";
    default: return nullptr;
  }
}

}  // namespace

// Text is a byte string: the code's low byte is the character.
std::string Key::nameOfKey(int32_t code) {
  // Letter codes equal the uppercase character codes, so the code itself is the text.
  if (code >= A && code <= Z) return std::string(1, static_cast<char>(code));
  // 112 - 111 gives "F1" and 126 gives "F15".
  if (code >= F1 && code <= F15) return "F" + std::to_string(code - 111);
  // 96 gives "NUMPAD 0" and 105 gives "NUMPAD 9".
  if (code >= NUMPAD_0 && code <= NUMPAD_9) return "NUMPAD " + std::to_string(code - 96);
  if (const char* name = namedKey(code)) return name;
  // Digit keys land here, 48 giving "0"; only the low byte counts, so 304 gives "0" as well.
  return std::string(1, static_cast<char>(static_cast<uint8_t>(code)));
}

}  // namespace com::quentyl

// Script statics: keys, named controls, mouse buttons and the pointer position, the
// system pointer, and character codes as text.

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/behavior/Script.h"
#include "platform/system/Mouse.h"

namespace com::quentyl::behavior {

bool Script::isCtrlDown() { return Input::check(rt::Value(Engine::INTERNAL_CTRL)); }
bool Script::isShiftDown() { return Input::check(rt::Value(Engine::INTERNAL_SHIFT)); }
void Script::simulateKeyPress(const std::string& controlName) { Input::simulateKeyPress(controlName); }
void Script::simulateKeyRelease(const std::string& controlName) { Input::simulateKeyRelease(controlName); }
bool Script::isKeyDown(const std::string& controlName) { return Input::check(rt::Value(controlName)); }
bool Script::isKeyPressed(const std::string& controlName) { return Input::pressed(rt::Value(controlName)); }
bool Script::isKeyReleased(const std::string& controlName) { return Input::released(rt::Value(controlName)); }
bool Script::isMouseDown() { return Input::mouseDown; }
bool Script::isMousePressed() { return Input::mousePressed; }
bool Script::isMouseReleased() { return Input::mouseReleased; }
double Script::getMouseX() { return Input::mouseX / Engine::SCALE; }
double Script::getMouseY() { return Input::mouseY / Engine::SCALE; }
// The pointer in scene units: its place on the stage plus the view's top-left corner.
double Script::getMouseWorldX() { return getMouseX() + getScreenX(); }
double Script::getMouseWorldY() { return getMouseY() + getScreenY(); }
double Script::getMousePressedX() { return mpx; }
double Script::getMousePressedY() { return mpy; }
double Script::getMouseReleasedX() { return mrx; }
double Script::getMouseReleasedY() { return mry; }

void Script::showCursor() {
  if (Engine::stage) platform::Mouse::show();
}

void Script::hideCursor() {
  if (Engine::stage) platform::Mouse::hide();
}

// Texts are byte strings, and typed text keeps one byte per character code, so codes
// up to 255 give that one byte; a larger code gives the character in UTF-8.
std::string Script::charFromCharCode(const rt::Value& code) {
  if (code.isNull()) return "";
  const int32_t c = code.toInt();
  if (c < 32 || (c >= 127 && c <= 159)) return "";
  if (c < 256) return std::string(1, static_cast<char>(static_cast<unsigned char>(c)));
  std::string out;
  auto byte = [&out](uint32_t b) { out += static_cast<char>(static_cast<unsigned char>(b)); };
  const auto u = static_cast<uint32_t>(std::min(c, 0x10FFFF));
  if (u < 0x800) {
    byte(0xC0 | (u >> 6));
  } else if (u < 0x10000) {
    byte(0xE0 | (u >> 12));
    byte(0x80 | ((u >> 6) & 0x3F));
  } else {
    byte(0xF0 | (u >> 18));
    byte(0x80 | ((u >> 12) & 0x3F));
    byte(0x80 | ((u >> 6) & 0x3F));
  }
  byte(0x80 | (u & 0x3F));
  return out;
}

}  // namespace com::quentyl::behavior

// Script statics: keys, named controls, mouse buttons and the pointer position, the
// system pointer, and character codes as text.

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
double Script::getMouseWorldX() { return Input::mouseX / Engine::SCALE + Engine::cameraX; }
double Script::getMouseWorldY() { return Input::mouseY / Engine::SCALE + Engine::cameraY; }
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

std::string Script::charFromCharCode(const rt::Value& code) {
  if (code.isNull()) return "";
  const int32_t c = code.toInt();
  if (c < 32 || (c >= 127 && c <= 159)) return "";
  return std::string(1, static_cast<char>(static_cast<unsigned char>(c)));
}

}  // namespace com::quentyl::behavior

// Input: keys, mouse buttons and pointer, named controls and the per-step ageing.
// Controllers are in InputJoystick.cpp, touches and swipes in InputTouch.cpp.

#include "engine/Input.h"

#include "engine/Engine.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/system/Accelerometer.h"

namespace com::quentyl {

// Registers Input's static state and methods with the runtime's reflection under this class name,
// with no factory, so code that works by name can read the fields and call the methods.
RT_REFLECT(Input, "com.quentyl.Input", rt::Object) {
  c.noFactory();
  c.staticField("_key", &Input::_key).staticField("_keyNum", &Input::_keyNum);
  c.staticField("_press", &Input::_press).staticField("_pressNum", &Input::_pressNum);
  c.staticField("_release", &Input::_release).staticField("_releaseNum", &Input::_releaseNum);
  c.staticField("lastKey", &Input::lastKey).staticField("keyString", &Input::keyString);
  c.staticField("_control", &Input::_control).staticField("_enabled", &Input::_enabled);
  c.staticField("mouseX", &Input::mouseX).staticField("mouseY", &Input::mouseY);
  c.staticField("mouseDown", &Input::mouseDown).staticField("mouseUp", &Input::mouseUp);
  c.staticField("mousePressed", &Input::mousePressed).staticField("mouseReleased", &Input::mouseReleased);
  c.staticField("rightMouseDown", &Input::rightMouseDown).staticField("rightMouseUp", &Input::rightMouseUp);
  c.staticField("rightMousePressed", &Input::rightMousePressed);
  c.staticField("rightMouseReleased", &Input::rightMouseReleased);
  c.staticField("middleMouseDown", &Input::middleMouseDown).staticField("middleMouseUp", &Input::middleMouseUp);
  c.staticField("middleMousePressed", &Input::middleMousePressed);
  c.staticField("middleMouseReleased", &Input::middleMouseReleased);
  c.staticField("mouseWheel", &Input::mouseWheel).staticField("mouseWheelDelta", &Input::mouseWheelDelta);
  c.staticField("joySensitivity", &Input::joySensitivity).staticField("_joystickEnabled", &Input::_joystickEnabled);
  c.staticField("_joyControllerReady", &Input::_joyControllerReady);
  c.staticField("_joyAxisState", &Input::_joyAxisState).staticField("_joyAxisPressure", &Input::_joyAxisPressure);
  c.staticField("_joyHatState", &Input::_joyHatState).staticField("_joyButtonState", &Input::_joyButtonState);
  c.staticField("_joyControlMap", &Input::_joyControlMap).staticField("_controlButtonMap", &Input::_controlButtonMap);
  c.staticField("joyData", &Input::joyData);
  c.staticField("multiTouchEnabled", &Input::multiTouchEnabled)
      .staticField("multiTouchPoints", &Input::multiTouchPoints);
  c.staticField("numTouches", &Input::numTouches).staticField("swipeDirection", &Input::swipeDirection);
  c.staticField("swipedLeft", &Input::swipedLeft).staticField("swipedRight", &Input::swipedRight);
  c.staticField("swipedUp", &Input::swipedUp).staticField("swipedDown", &Input::swipedDown);
  c.staticField("accelX", &Input::accelX).staticField("accelY", &Input::accelY).staticField("accelZ", &Input::accelZ);
  c.staticMethod("enable", &Input::enable).staticMethod("define", &Input::define);
  c.staticMethod("check", &Input::check).staticMethod("pressed", &Input::pressed);
  c.staticMethod("released", &Input::released).staticMethod("getControlMap", &Input::getControlMap);
  c.staticMethod("indexOf", &Input::indexOf).staticMethod("update", &Input::update);
  c.staticMethod("simulateKeyPress", &Input::simulateKeyPress);
  c.staticMethod("simulateKeyRelease", &Input::simulateKeyRelease);
  c.staticMethod("enableJoystick", &Input::enableJoystick).staticMethod("joyPress", &Input::joyPress);
  c.staticMethod("joyRelease", &Input::joyRelease).staticMethod("mapJoystickButton", &Input::mapJoystickButton);
  c.staticMethod("getButtonPressure", &Input::getButtonPressure);
  c.staticMethod("setJoySensitivity", &Input::setJoySensitivity);
  c.staticMethod("saveJoystickConfig", &Input::saveJoystickConfig);
  c.staticMethod("loadJoystickConfig", &Input::loadJoystickConfig);
  c.staticMethod("clearJoystickConfig", &Input::clearJoystickConfig);
  c.staticMethod("enableSwipeDetection", &Input::enableSwipeDetection);
  c.staticMethod("disableSwipeDetection", &Input::disableSwipeDetection);
}

namespace {

// Key codes above this are not keys of the keyboard; only lastKey records them.
constexpr int32_t kHighestKeyCode = 7000;

// The codes taken as typed text are 48–57 (digits), 65–90 (letters) and 32 (space); onKeyDown
// appends them as the character of the same value, so code 65 adds 'A'.
bool isTypedCharacter(int32_t code) { return (code >= 48 && code <= 57) || (code >= 65 && code <= 90) || code == 32; }

// Only the first count entries of a press or release list belong to the current step; entries past
// count are ignored.
bool inFirst(const rt::List& list, int32_t count, int32_t code) {
  for (int32_t i = 0; i < count; ++i)
    if (list.get(i).toInt() == code) return true;
  return false;
}

// The three tests share their walk: a code matches by `has`, and a negative code (any
// key) by `any`.
template <class Has>
bool test(const rt::Value& control, bool any, Has has) {
  // A number is a key code itself, and a negative number stands for any key, so check(-1) is true
  // while any key is held. A name is looked up in the control map and matches if any of its codes
  // matches.
  if (control.isNumber()) {
    int32_t code = control.toInt();
    return code < 0 ? any : has(code);
  }
  rt::ListPtr codes = Input::_control->get(control.toString()).list();
  // An undefined control name is never held, pressed or released.
  if (!codes) return false;
  for (int32_t i = codes->length() - 1; i >= 0; --i) {
    int32_t code = codes->get(i).toInt();
    if (code < 0) {
      if (any) return true;
    } else if (has(code)) {
      return true;
    }
  }
  return false;
}

// Overwrites the valid entries with -1.
void forget(rt::List& codes, int32_t& count) {
  // Setting the used slots back to -1 keeps the list's length, so record can later write at index
  // count without growing it.
  for (int32_t i = 0; i < count; ++i) codes.set(i, -1);
  count = 0;
}

// Appends at the count index and advances the count; forget rewinds the count at each update.
void record(rt::List& codes, int32_t& count, int32_t code) { codes.set(count++, code); }

// A scale of 0 means that screen scaling has not run yet.
double scaleOr1(double scale) { return scale == 0 ? 1 : scale; }

// A second down while the button is already down changes nothing, so pressed marks only the change
// from up to down.
void buttonDown(bool& down, bool& up, bool& pressed) {
  if (down) return;
  down = true;
  up = false;
  pressed = true;
}

void buttonUp(bool& down, bool& up, bool& released) {
  down = false;
  up = true;
  released = true;
}

// A release that arrives while its press still waits for a step is held back, so that
// a step sees the press and the next one the release: a click whose two events come
// together (a touchpad's tap, a synthetic click) reaches every mouse listener and
// actor as a press and then a release, each once. The button stays down meanwhile.
void buttonUpOrHold(bool& down, bool& up, bool& pressed, bool& released, bool& heldBack) {
  // pressed is cleared only by update, so a true value means the press has not yet been seen by a
  // step. Trace: down and up in one frame set pressed and heldBack; update clears pressed and
  // turns heldBack into released, which the next step sees.
  if (pressed) {
    heldBack = true;
    return;
  }
  buttonUp(down, up, released);
}

// After a step: the held-back release is the next step's.
void releaseHeldBack(bool& down, bool& up, bool& released, bool& heldBack) {
  // Called by update after it clears the flags, so the released flag set here survives into the
  // next step.
  if (!heldBack) return;
  heldBack = false;
  buttonUp(down, up, released);
}

// At a scene's teardown: the button is up, but the new scene is not told.
void dropHeldBack(bool& down, bool& up, bool& heldBack) {
  // Unlike releaseHeldBack this sets no released flag, so nothing in the next scene reacts to a
  // release from the old one.
  if (!heldBack) return;
  heldBack = false;
  down = false;
  up = true;
}

// Any event that is not a keyboard event reads as key code 0.
int32_t keyCodeOf(const platform::EventPtr& event) {
  auto* key = dynamic_cast<platform::KeyboardEvent*>(event.get());
  return key ? key->keyCode : 0;
}

// The control's first key code (0 when its list is empty) is fed through the real key handlers, so
// held, pressed and released state change exactly as for a real key. An undefined control does
// nothing.
void simulateKey(const std::string& controlName, bool down) {
  rt::ListPtr codes = Input::_control->get(controlName).list();
  if (!codes) return;
  int32_t code = codes->empty() ? 0 : codes->get(0).toInt();
  auto event = std::make_shared<platform::KeyboardEvent>(
      down ? platform::KeyboardEvent::KEY_DOWN : platform::KeyboardEvent::KEY_UP, code, code, true, true);
  if (down)
    Input::onKeyDown(event);
  else
    Input::onKeyUp(event);
  Engine* engine = Engine::engine.get();
  // The control's key listeners are called only once the engine has polled keys; the two flags
  // tell them whether this was a press or a release.
  if (!engine || !engine->keyPollOccurred || !engine->whenKeyPressedListeners) return;
  rt::ListPtr listeners = engine->whenKeyPressedListeners->get(controlName).list();
  if (listeners && !listeners->empty()) Engine::invokeListeners3(listeners, down, !down);
}

}  // namespace

void Input::enable() {
  // Calling this again does nothing, and calling it before a stage exists does nothing and leaves
  // it free to be called again later.
  if (_enabled || !Engine::stage) return;
  const platform::StagePtr& stage = Engine::stage;
  using platform::KeyboardEvent;
  using platform::MouseEvent;
  listeners_.add(stage, KeyboardEvent::KEY_DOWN, &onKeyDown, 2);
  listeners_.add(stage, KeyboardEvent::KEY_UP, &onKeyUp, 2);
  listeners_.add(stage, MouseEvent::MOUSE_DOWN, &onMouseDown, 2);
  listeners_.add(stage, MouseEvent::MOUSE_UP, &onMouseUp, 2);
  listeners_.add(stage, MouseEvent::MOUSE_WHEEL, &onMouseWheel, 2);
  listeners_.add(stage, MouseEvent::RIGHT_MOUSE_DOWN, &onRightMouseDown, 2);
  listeners_.add(stage, MouseEvent::RIGHT_MOUSE_UP, &onRightMouseUp, 2);
  listeners_.add(stage, MouseEvent::MIDDLE_MOUSE_DOWN, &onMiddleMouseDown, 2);
  listeners_.add(stage, MouseEvent::MIDDLE_MOUSE_UP, &onMiddleMouseUp, 2);
  setUpTouch();
  mouseX = mouseY = 0;
  accelX = accelY = accelZ = 0;
  _enabled = true;
}

// Replaces any earlier list for the name. A negative code in the list makes the control match any
// key.
void Input::define(const std::string& controlName, rt::ListPtr keyCodes) {
  _control->set(controlName, rt::Value(keyCodes));
}

bool Input::check(const rt::Value& control) {
  // The any-key case uses the count of held keys, so it needs onKeyDown and onKeyUp to keep
  // _keyNum in step with _key.
  return test(control, _keyNum > 0, [](int32_t code) { return _key->get(code).toBool(); });
}

bool Input::pressed(const rt::Value& control) {
  // Only the presses recorded since the last update count, so pressed is true for one step per
  // key-down.
  return test(control, _pressNum > 0, [](int32_t code) { return inFirst(*_press, _pressNum, code); });
}

bool Input::released(const rt::Value& control) {
  return test(control, _releaseNum > 0, [](int32_t code) { return inFirst(*_release, _releaseNum, code); });
}

rt::StringMapPtr Input::getControlMap() { return _control; }

// Compares with the runtime's equals; a null list or a value not found gives -1.
int32_t Input::indexOf(const rt::ListPtr& list, int32_t value) {
  if (!list) return -1;
  for (int32_t i = 0; i < list->length(); ++i)
    if (list->get(i).equals(value)) return i;
  return -1;
}

// Ends a step. The pointer is converted to game coordinates: stage x 200, offset 40 and scale 2
// give mouseX 80.
void Input::update() {
  handOverSwipe();
  if (platform::Accelerometer::isSupported()) {
    platform::AccelerometerReading r = platform::Accelerometer::reading();
    accelX = r.x;
    accelY = r.y;
    accelZ = r.z;
  }
  if (Engine::stage) {
    mouseX = (Engine::stage->mouseX() - Engine::screenOffsetX) / scaleOr1(Engine::screenScaleX);
    mouseY = (Engine::stage->mouseY() - Engine::screenOffsetY) / scaleOr1(Engine::screenScaleY);
  }
  // The step's records and flags are cleared before the held-back releases are applied; in the
  // other order the releases would be wiped before any step saw them.
  forget(*_press, _pressNum);
  forget(*_release, _releaseNum);
  mousePressed = mouseReleased = false;
  rightMousePressed = rightMouseReleased = false;
  middleMousePressed = middleMouseReleased = false;
  mouseWheelDelta = 0;
  releaseHeldBack(mouseDown, mouseUp, mouseReleased, mouseReleaseHeldBack_);
  releaseHeldBack(rightMouseDown, rightMouseUp, rightMouseReleased, rightMouseReleaseHeldBack_);
  releaseHeldBack(middleMouseDown, middleMouseUp, middleMouseReleased, middleMouseReleaseHeldBack_);
}

// Called at a scene's teardown so that a release held back in the old scene is not reported to the
// new one.
void Input::dropHeldBackReleases() {
  dropHeldBack(mouseDown, mouseUp, mouseReleaseHeldBack_);
  dropHeldBack(rightMouseDown, rightMouseUp, rightMouseReleaseHeldBack_);
  dropHeldBack(middleMouseDown, middleMouseUp, middleMouseReleaseHeldBack_);
}

void Input::simulateKeyPress(const std::string& controlName) { simulateKey(controlName, true); }

void Input::simulateKeyRelease(const std::string& controlName) { simulateKey(controlName, false); }

// lastKey records every code, even those above kHighestKeyCode, which then change nothing else.
void Input::onKeyDown(const platform::EventPtr& event) {
  int32_t code = keyCodeOf(event);
  lastKey = code;
  if (code > kHighestKeyCode) return;
  // Code 8 removes the last typed character. Other typed codes are appended, dropping the first
  // character while the text is longer than kKeyStringMax, so the text stops growing at
  // kKeyStringMax + 1 characters.
  if (code == 8) {
    if (!keyString.empty()) keyString.pop_back();
  } else if (isTypedCharacter(code)) {
    if (static_cast<int32_t>(keyString.size()) > kKeyStringMax) keyString.erase(0, 1);
    keyString += static_cast<char>(code);
  }
  // A negative code is no key (a control whose first entry means any key).
  if (code >= 0 && !_key->get(code).toBool()) {
    // Only the change from up to down is counted and recorded, so repeated key-down events for a
    // held key add no second press.
    _key->set(code, true);
    ++_keyNum;
    record(*_press, _pressNum, code);
  }
  // The any-key listeners get every key-down event, repeats included, as long as the code is not
  // above kHighestKeyCode.
  if (Engine::engine) Engine::invokeListeners2(Engine::engine->whenAnyKeyPressedListeners, rt::Value(event));
}

void Input::onKeyUp(const platform::EventPtr& event) {
  int32_t code = keyCodeOf(event);
  if (code > kHighestKeyCode) return;
  // A key-up for a key that was not marked held records no release, but the any-key listeners are
  // still called.
  if (code >= 0 && _key->get(code).toBool()) {
    _key->set(code, false);
    --_keyNum;
    record(*_release, _releaseNum, code);
  }
  if (Engine::engine) Engine::invokeListeners2(Engine::engine->whenAnyKeyReleasedListeners, rt::Value(event));
}

void Input::onMouseDown(const platform::EventPtr&) { buttonDown(mouseDown, mouseUp, mousePressed); }
void Input::onMouseUp(const platform::EventPtr&) {
  buttonUpOrHold(mouseDown, mouseUp, mousePressed, mouseReleased, mouseReleaseHeldBack_);
}
void Input::onRightMouseDown(const platform::EventPtr&) { buttonDown(rightMouseDown, rightMouseUp, rightMousePressed); }
void Input::onRightMouseUp(const platform::EventPtr&) {
  buttonUpOrHold(rightMouseDown, rightMouseUp, rightMousePressed, rightMouseReleased, rightMouseReleaseHeldBack_);
}
void Input::onMiddleMouseDown(const platform::EventPtr&) {
  buttonDown(middleMouseDown, middleMouseUp, middleMousePressed);
}
void Input::onMiddleMouseUp(const platform::EventPtr&) {
  buttonUpOrHold(middleMouseDown, middleMouseUp, middleMousePressed, middleMouseReleased, middleMouseReleaseHeldBack_);
}

// The delta stays until update sets it back to 0, and an event that is not a mouse event leaves
// the previous delta; mouseWheel is set here and cleared only by reset.
void Input::onMouseWheel(const platform::EventPtr& event) {
  mouseWheel = true;
  if (auto* wheel = dynamic_cast<platform::MouseEvent*>(event.get())) mouseWheelDelta = wheel->delta;
}

// Removes the stage listeners and clears _enabled so enable can register them again. Each list and
// map is a new object, so any holder of an old one keeps the old contents.
void Input::reset() {
  listeners_.removeAll();
  swipeGesture_.reset();
  _key = std::make_shared<rt::List>();
  _press = std::make_shared<rt::List>();
  _release = std::make_shared<rt::List>();
  _keyNum = _pressNum = _releaseNum = 0;
  lastKey = 0;
  keyString.clear();
  _control = rt::makeStringMap();
  _enabled = false;
  mouseX = mouseY = 0;
  mouseDown = mouseUp = mousePressed = mouseReleased = false;
  rightMouseDown = rightMouseUp = rightMousePressed = rightMouseReleased = false;
  middleMouseDown = middleMouseUp = middleMousePressed = middleMouseReleased = false;
  mouseReleaseHeldBack_ = rightMouseReleaseHeldBack_ = middleMouseReleaseHeldBack_ = false;
  mouseWheel = false;
  mouseWheelDelta = 0;
  joySensitivity = 0.12;
  _joystickEnabled = false;
  _joyControllerReady = rt::makeIntMap();
  _joyAxisState = rt::makeIntMap();
  _joyAxisPressure = rt::makeIntMap();
  _joyHatState = rt::makeIntMap();
  _joyButtonState = rt::makeIntMap();
  _joyControlMap = rt::makeStringMap();
  _controlButtonMap = rt::makeStringMap();
  joyData = nullptr;
  multiTouchEnabled = false;
  multiTouchPoints = nullptr;
  numTouches = 0;
  swipeDirection = -1;
  swipedLeft = swipedRight = swipedUp = swipedDown = false;
  accelX = accelY = accelZ = 0;
}

}  // namespace com::quentyl

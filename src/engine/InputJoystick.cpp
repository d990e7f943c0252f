// Input: game controllers, their bindings to named controls and the stored
// configuration.

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/utils/Utils.h"
#include "platform/events/JoystickEvent.h"
#include "platform/system/Joysticks.h"

namespace com::quentyl {

namespace {

// Each configuration is stored under this prefix followed by its name, so saveJoystickConfig("p1")
// and loadJoystickConfig("p1") both use the store "_jc-p1".
constexpr const char* kStorePrefix = "_jc-";
constexpr const char* kControlMapKey = "_joyControlMap";
constexpr const char* kSensitivityKey = "joySensitivity";
// This is the dead zone that clearJoystickConfig restores, and it matches the starting value of
// Input::joySensitivity.
constexpr double kDefaultSensitivity = 0.12;

// Gives null when the event is not a JoystickEvent. The callers then fall back to device 0 and
// button 0, or they return early.
platform::JoystickEvent* joystickOf(const platform::EventPtr& event) {
  return dynamic_cast<platform::JoystickEvent*>(event.get());
}

// These build the control texts that joyPress and joyRelease look up in _joyControlMap and hand to
// the gamepad listeners. For device 1 they give "1, -axis 2" for axis 2's negative side, "1, left
// hat" for a hat direction and "1, 3" for button 3.
std::string deviceText(int32_t device) { return std::to_string(device) + ", "; }
std::string axisText(int32_t device, int32_t axis, int32_t side) {
  return deviceText(device) + (side < 0 ? "-axis " : "+axis ") + std::to_string(axis);
}
std::string hatText(int32_t device, const char* direction) { return deviceText(device) + direction + " hat"; }
std::string buttonText(int32_t device, int32_t button) { return deviceText(device) + std::to_string(button); }

// -1, 0 or +1 outside the dead zone (a value on its edge is centred).
int32_t axisSide(double v) { return v < -Input::joySensitivity ? -1 : v > Input::joySensitivity ? 1 : 0; }

// The device's list in one of the per-device maps; null when the device has none.
rt::ListPtr listOf(const rt::IntMapPtr& map, int32_t device) { return map ? map->get(device).list() : nullptr; }

// Initialises the device at its first event.
int32_t readyDevice(const platform::EventPtr& event) {
  auto* e = joystickOf(event);
  int32_t device = e ? e->device : 0;
  // A device's first event of any kind creates its per-device lists, so later listOf lookups for
  // that device find them.
  if (!Input::_joyControllerReady->get(device).toBool()) Input::initJoyController(event);
  return device;
}

// Releases the control of the old position of one hat axis, then presses the new one.
void moveHat(int32_t device, int32_t oldValue, double newValue, const char* negative, const char* positive) {
  // An unchanged position presses and releases nothing. A move from -1 to 1 releases the negative
  // control and then presses the positive one, so the negative control is up before the positive
  // one goes down.
  if (newValue == oldValue) return;
  if (oldValue == -1) Input::joyRelease(hatText(device, negative));
  if (oldValue == 1) Input::joyRelease(hatText(device, positive));
  if (newValue == -1) Input::joyPress(hatText(device, negative));
  if (newValue == 1) Input::joyPress(hatText(device, positive));
}

void setButton(const platform::EventPtr& event, bool down) {
  int32_t device = readyDevice(event);
  auto* e = joystickOf(event);
  int32_t button = e ? e->id : 0;
  rt::ListPtr buttons = listOf(Input::_joyButtonState, device);
  // Stores the held flag that getButtonPressure reads for BUTTON bindings.
  if (buttons) buttons->set(button, down);
  if (down)
    Input::joyPress(buttonText(device, button));
  else
    Input::joyRelease(buttonText(device, button));
}

// joyData exists only while a configuration is saved or loaded.
struct JoyDataScope {
  // Ties joyData's lifetime to the scope: it is a fresh map during a save or load and null again
  // when the function returns.
  JoyDataScope() { Input::joyData = rt::makeStringMap(); }
  ~JoyDataScope() { Input::joyData = nullptr; }
  JoyDataScope(const JoyDataScope&) = delete;
  JoyDataScope& operator=(const JoyDataScope&) = delete;
};

void gamepadListeners(rt::ListPtr Engine::*list, const std::string& id) {
  // The member pointer picks which of the engine's listener lists is called. Without an engine, no
  // listener runs.
  if (Engine::engine) Engine::invokeListeners2((*Engine::engine).*list, rt::Value(id));
}

}  // namespace

void Input::enableJoystick() {
  // Returning before the flag is set means a call made while the stage is still missing does not
  // block a later call from installing the listeners.
  if (_joystickEnabled || !Engine::stage) return;
  _joystickEnabled = true;
  using platform::JoystickEvent;
  listeners_.add(Engine::stage, JoystickEvent::AXIS_MOVE, &onJoyAxisMove, 2);
  listeners_.add(Engine::stage, JoystickEvent::BALL_MOVE, &onJoyBallMove, 2);
  listeners_.add(Engine::stage, JoystickEvent::HAT_MOVE, &onJoyHatMove, 2);
  listeners_.add(Engine::stage, JoystickEvent::BUTTON_DOWN, &onJoyButtonDown, 2);
  listeners_.add(Engine::stage, JoystickEvent::BUTTON_UP, &onJoyButtonUp, 2);
  platform::Joysticks::start();
}

void Input::initJoyController(const platform::EventPtr& event) {
  auto* e = joystickOf(event);
  int32_t device = e ? e->device : 0;
  _joyControllerReady->set(device, true);
  auto axes = std::make_shared<rt::List>();
  // The axis list gets one 0 per axis the first event reports. The hat starts at [0, 0], and the
  // button list starts empty and is filled by setButton.
  if (e) axes->items.assign(e->axis.size(), rt::Value(0));
  _joyAxisState->set(device, axes);
  _joyHatState->set(device, rt::makeList(0, 0));
  _joyButtonState->set(device, std::make_shared<rt::List>());
}

// A swing from one side to the other releases one control and presses the other.
void Input::onJoyAxisMove(const platform::EventPtr& event) {
  int32_t device = readyDevice(event);
  auto* e = joystickOf(event);
  if (!e) return;
  rt::ListPtr state = listOf(_joyAxisState, device);
  for (size_t k = 0; k < e->axis.size(); ++k) {
    auto i = static_cast<int32_t>(k);
    // With the dead zone at 0.12, an axis going from -0.5 to 0.3 changes side from -1 to 1. That
    // releases "d, -axis k" and then presses "d, +axis k". A move from 0.05 to 0.1 stays at side 0
    // and triggers nothing.
    int32_t side = axisSide(e->axis[k]);
    int32_t old = state ? state->get(i).toInt() : 0;
    if (side != old) {
      if (old != 0) joyRelease(axisText(device, i, old));
      if (side != 0) joyPress(axisText(device, i, side));
    }
    if (state) state->set(i, side);
  }
  // The whole raw list is replaced on every event. getButtonPressure takes an axis binding's
  // magnitude from this list.
  auto pressure = std::make_shared<rt::List>();
  pressure->items.assign(e->axis.begin(), e->axis.end());
  _joyAxisPressure->set(device, pressure);
}

void Input::onJoyBallMove(const platform::EventPtr&) {}

// The horizontal axis moves first, then the vertical one.
void Input::onJoyHatMove(const platform::EventPtr& event) {
  int32_t device = readyDevice(event);
  auto* e = joystickOf(event);
  if (!e) return;
  rt::ListPtr hat = listOf(_joyHatState, device);
  int32_t oldX = hat ? hat->get(0).toInt() : 0, oldY = hat ? hat->get(1).toInt() : 0;
  moveHat(device, oldX, e->x, "left", "right");
  moveHat(device, oldY, e->y, "up", "down");
  // The stored hat position is truncated to an integer, and moveHat compares the next event
  // against it.
  _joyHatState->set(device, rt::makeList(rt::truncToInt(e->x), rt::truncToInt(e->y)));
}

void Input::onJoyButtonDown(const platform::EventPtr& event) { setButton(event, true); }

void Input::onJoyButtonUp(const platform::EventPtr& event) { setButton(event, false); }

void Input::joyPress(const std::string& id) {
  // The bound named control is pressed before the any-gamepad listeners run. An unbound control
  // text still reaches those listeners.
  if (const rt::Value* control = _joyControlMap->find(id)) simulateKeyPress(control->toString());
  gamepadListeners(&Engine::whenAnyGamepadPressedListeners, id);
}

void Input::joyRelease(const std::string& id) {
  if (const rt::Value* control = _joyControlMap->find(id)) simulateKeyRelease(control->toString());
  gamepadListeners(&Engine::whenAnyGamepadReleasedListeners, id);
}

void Input::mapJoystickButton(const std::string& id, const std::string& controlName) {
  JoystickButtonPtr b = JoystickButton::fromID(id);
  // Removes the control from the list of the named control it was bound to. Binding it again to
  // the same name therefore removes it and appends it once, which leaves no duplicate.
  if (const rt::Value* old = _joyControlMap->find(id)) {
    if (rt::ListPtr bound = _controlButtonMap->get(old->toString()).list()) {
      auto& items = bound->items;
      items.erase(std::remove_if(items.begin(), items.end(),
                                 [&](const rt::Value& v) { return b->equals(v.as<JoystickButton>()); }),
                  items.end());
    }
  }
  rt::ListPtr list = _controlButtonMap->get(controlName).list();
  if (!list) {
    list = std::make_shared<rt::List>();
    _controlButtonMap->set(controlName, list);
  }
  list->push(b);
  _joyControlMap->set(id, controlName);
}

double Input::getButtonPressure(const std::string& controlName) {
  // This becomes the result when the control has no controller bindings, or when no bound axis is
  // deflected.
  double held = check(controlName) ? 1 : 0;
  rt::ListPtr bound = _controlButtonMap->get(controlName).list();
  if (!bound) return held;
  double p = 0;
  for (const rt::Value& v : bound->items) {
    auto b = v.as<JoystickButton>();
    // Bindings whose device has not sent an event yet are skipped.
    if (!b || !b->a) continue;
    int32_t device = b->a->get(JoystickButton::DEVICE).toInt();
    if (!_joyControllerReady->exists(device)) continue;
    int32_t type = b->a->get(JoystickButton::TYPE).toInt();
    int32_t index = b->a->get(2).toInt();
    if (type == JoystickButton::AXIS) {
      rt::ListPtr state = listOf(_joyAxisState, device);
      rt::ListPtr raw = listOf(_joyAxisPressure, device);
      // An axis counts only while its current side matches the binding's side, and the largest
      // magnitude among such axes wins. A bound axis at raw -0.4 on the matching side gives 0.4,
      // even though check() reports the control held.
      if (state && state->get(index).toInt() == b->a->get(3).toInt())
        p = std::max(p, std::abs(raw ? raw->get(index).toFloat() : 0.0));
    } else if (type == JoystickButton::HAT) {
      rt::ListPtr hat = listOf(_joyHatState, device);
      // A held hat direction or button ends the search with full pressure.
      if (hat && hat->get(index).toInt() == b->a->get(3).toInt()) return 1;
    } else if (type == JoystickButton::BUTTON) {
      rt::ListPtr buttons = listOf(_joyButtonState, device);
      if (buttons && buttons->get(index).toBool()) return 1;
    }
  }
  return p != 0 ? p : held;
}

// The new dead zone applies to the sides computed from the next axis event on. Sides already
// recorded stay as they are.
void Input::setJoySensitivity(double sensitivity) { joySensitivity = sensitivity; }

void Input::saveJoystickConfig(const std::string& name) {
  JoyDataScope scope;
  // The live control map is stored with the dead zone, and both go to the store "_jc-" + name.
  joyData->set(kControlMapKey, _joyControlMap);
  joyData->set(kSensitivityKey, joySensitivity);
  utils::Utils::saveMap(joyData, kStorePrefix + name, nullptr);
}

// A store that does not exist reads as empty and changes nothing.
void Input::loadJoystickConfig(const std::string& name) {
  JoyDataScope scope;
  // The completion captures this pointer, so the loaded map stays reachable after the scope sets
  // joyData back to null, whenever loadMap calls the completion.
  rt::StringMapPtr data = joyData;
  auto complete = rt::fn([data](bool) {
    if (data->empty()) return;
    rt::StringMapPtr stored = data->get(kControlMapKey).stringMap();
    // When the store has no control map, every binding is dropped.
    _joyControlMap = stored ? stored : rt::makeStringMap();
    // Rebuilds the name-to-controls lists from the loaded text-to-name map, so the two maps agree,
    // just as mapJoystickButton keeps them.
    _controlButtonMap = rt::makeStringMap();
    for (const auto& [id, control] : *_joyControlMap) {
      std::string controlName = control.toString();
      rt::ListPtr list = _controlButtonMap->get(controlName).list();
      if (!list) {
        list = std::make_shared<rt::List>();
        _controlButtonMap->set(controlName, list);
      }
      list->push(JoystickButton::fromID(id));
    }
    joySensitivity = data->get(kSensitivityKey).toFloat();
  });
  utils::Utils::loadMap(data, kStorePrefix + name, complete);
}

void Input::clearJoystickConfig() {
  // Only the bindings and the dead zone reset. The per-device axis, hat and button state is kept.
  _joyControlMap = rt::makeStringMap();
  _controlButtonMap = rt::makeStringMap();
  joySensitivity = kDefaultSensitivity;
}

}  // namespace com::quentyl

#include "engine/Input.h"

#include "engine/Engine.h"

namespace com::quentyl {

void Input::enable() {
  if (_enabled || !Engine::stage) return;
  _enabled = true;
}

void Input::define(const std::string& controlName, rt::ListPtr keyCodes) { _control->set(controlName, rt::Value(keyCodes)); }

rt::StringMapPtr Input::getControlMap() { return _control; }

void Input::reset() {
  _enabled = false;
  _control = rt::makeStringMap();
}

}  // namespace com::quentyl

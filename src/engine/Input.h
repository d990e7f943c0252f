#pragma once
// The input's named controls. Only what the project tables and the engine's start
// use so far: switching input on and the control map (control name -> list of key
// codes). The key, mouse and joystick state join this class with the input handling.

#include <string>

#include "runtime/List.h"
#include "runtime/OrderedMap.h"

namespace com::quentyl {

class Input {
 public:
  // The first call that finds the engine's stage marks input enabled; later calls
  // return at once.
  static void enable();
  // Binds the control to the key codes, keeping the list given (not a copy) and
  // replacing an earlier binding of the name.
  static void define(const std::string& controlName, rt::ListPtr keyCodes);
  // The control map itself.
  static rt::StringMapPtr getControlMap();

  // Forgets the controls and the enabled flag (tests).
  static void reset();

  static inline bool _enabled = false;
  static inline rt::StringMapPtr _control = rt::makeStringMap();
};

}  // namespace com::quentyl

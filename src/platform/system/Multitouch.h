#pragma once
// Touch screens: whether the device reports touches, and the input mode the program
// asked for. Touch points are always delivered as TouchEvents when the device has a
// touch screen; the mode is recorded for the program. Tests can pretend that a touch
// screen is present.

#include <optional>

namespace platform {

enum class MultitouchInputMode { None, Gesture, TouchPoint };

class Multitouch {
 public:
  static bool supportsTouchEvents();
  static MultitouchInputMode inputMode();
  static void setInputMode(MultitouchInputMode mode);

  // What supportsTouchEvents reports instead of the device (tests); nullopt restores
  // the device's answer.
  static void setOverride(std::optional<bool> supported);
};

}  // namespace platform

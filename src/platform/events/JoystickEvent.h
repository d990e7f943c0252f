#pragma once
// A game controller changed: an axis, trackball or hat moved, or a button went down or
// up. Dispatched to the stage. `device` numbers the controller, `id` is the button
// (or trackball) number, `axis` holds the latest value of every axis of the device
// (-1 to 1) and `x`, `y` the hat position (each -1, 0 or +1; -1 is left and up) or a
// trackball's relative motion.

#include <vector>

#include "platform/events/Event.h"
#include "runtime/List.h"

namespace platform {

class JoystickEvent : public Event {
  RT_OBJECT(JoystickEvent)
  static constexpr const char* AXIS_MOVE = "axisMove";
  static constexpr const char* BALL_MOVE = "ballMove";
  static constexpr const char* HAT_MOVE = "hatMove";
  static constexpr const char* BUTTON_DOWN = "buttonDown";
  static constexpr const char* BUTTON_UP = "buttonUp";

  explicit JoystickEvent(std::string type_ = AXIS_MOVE, int32_t device_ = 0)
      : Event(std::move(type_)), device(device_) {}

  static std::shared_ptr<JoystickEvent> make(std::string type, int32_t device) {
    return std::make_shared<JoystickEvent>(std::move(type), device);
  }
  std::string toString() const override;
  // The axis values as a list value (for reading by name).
  rt::ListPtr axisList() const;

  int32_t device = 0;
  int32_t id = 0;
  std::vector<double> axis;
  double x = 0;
  double y = 0;
};

using JoystickEventPtr = std::shared_ptr<JoystickEvent>;

}  // namespace platform

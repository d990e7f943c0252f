#pragma once
// One control of a game controller, parsed from its text:
//
//   "0, -axis 1"   device 0, axis 1 pushed negative   a = [0, AXIS, 1, -1]
//   "0, +axis 2"   device 0, axis 2 pushed positive   a = [0, AXIS, 2, 1]
//   "1, left hat"  device 1, hat pushed left           a = [1, HAT, 0, -1]
//   "0, down hat"  device 0, hat pushed down           a = [0, HAT, 1, 1]
//   "2, 5"         device 2, button 5                  a = [2, BUTTON, 5]
//
// For a hat, position 2 is the hat axis (0 horizontal, 1 vertical) and position 3 the
// direction (-1 left or up, +1 right or down). Two controls are equal when their
// texts are.

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/List.h"
#include "runtime/Reflect.h"

namespace com::quentyl {

class JoystickButton : public rt::Object {
  RT_OBJECT(JoystickButton)
 public:
  // Positions in `a`.
  static inline int32_t DEVICE = 0;
  static inline int32_t TYPE = 1;
  // Kinds of control.
  static inline int32_t AXIS = 0;
  static inline int32_t HAT = 1;
  static inline int32_t BUTTON = 2;
  static inline int32_t BALL = 3;
  // Hat directions (declared for scripts; the parser does not use them).
  static inline int32_t UP = 0;
  static inline int32_t DOWN = 1;
  static inline int32_t LEFT = 2;
  static inline int32_t RIGHT = 3;

  JoystickButton() = default;

  // Parses a control text; a piece that is not a number counts as 0.
  static std::shared_ptr<JoystickButton> fromID(const std::string& id);

  bool equals(const std::shared_ptr<JoystickButton>& other) const;
  std::string toString() const override { return id; }

  std::string id;
  rt::ListPtr a = std::make_shared<rt::List>();
};

using JoystickButtonPtr = std::shared_ptr<JoystickButton>;

}  // namespace com::quentyl

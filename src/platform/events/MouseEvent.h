#pragma once
// A mouse button went down or up, the pointer moved, or the wheel turned. Positions
// are in stage (device) pixels; the local position is relative to the object the
// event is dispatched to.

#include "platform/events/Event.h"

namespace platform {

class MouseEvent : public Event {
  RT_OBJECT(MouseEvent)
  static constexpr const char* MOUSE_DOWN = "mouseDown";
  static constexpr const char* MOUSE_UP = "mouseUp";
  static constexpr const char* MOUSE_MOVE = "mouseMove";
  static constexpr const char* MOUSE_WHEEL = "mouseWheel";
  static constexpr const char* CLICK = "click";
  static constexpr const char* RIGHT_MOUSE_DOWN = "rightMouseDown";
  static constexpr const char* RIGHT_MOUSE_UP = "rightMouseUp";
  static constexpr const char* RIGHT_CLICK = "rightClick";
  static constexpr const char* MIDDLE_MOUSE_DOWN = "middleMouseDown";
  static constexpr const char* MIDDLE_MOUSE_UP = "middleMouseUp";
  static constexpr const char* MIDDLE_CLICK = "middleClick";

  explicit MouseEvent(std::string type_ = MOUSE_MOVE, double stageX_ = 0, double stageY_ = 0, bool bubbles_ = true)
      : Event(std::move(type_), bubbles_, false), stageX(stageX_), stageY(stageY_), localX(stageX_), localY(stageY_) {}

  static std::shared_ptr<MouseEvent> make(std::string type, double stageX, double stageY, int32_t delta = 0) {
    auto e = std::make_shared<MouseEvent>(std::move(type), stageX, stageY);
    e->delta = delta;
    return e;
  }
  std::string toString() const override;

  double stageX = 0;
  double stageY = 0;
  double localX = 0;
  double localY = 0;
  int32_t delta = 0;        // wheel lines, positive away from the user
  bool buttonDown = false;  // the primary button is held
  bool shiftKey = false;
  bool ctrlKey = false;
  bool altKey = false;
};

using MouseEventPtr = std::shared_ptr<MouseEvent>;

}  // namespace platform

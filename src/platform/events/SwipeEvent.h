#pragma once
// A swipe recognised by a SwipeGesture, dispatched to the object the recognizer is
// attached to. The direction is the finger's movement in stage pixels (x to the
// right, y down).

#include "platform/events/Event.h"
#include "platform/geom/Point.h"

namespace platform {

class SwipeEvent : public Event {
  RT_OBJECT(SwipeEvent)
  static constexpr const char* SWIPE = "swipe";

  explicit SwipeEvent(double dx = 0, double dy = 0) : Event(SWIPE), direction(makePoint(dx, dy)) {}

  static std::shared_ptr<SwipeEvent> make(double dx, double dy) { return std::make_shared<SwipeEvent>(dx, dy); }
  std::string toString() const override;

  PointPtr direction;
};

using SwipeEventPtr = std::shared_ptr<SwipeEvent>;

}  // namespace platform

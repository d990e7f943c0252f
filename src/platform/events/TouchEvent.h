#pragma once
// A finger touched the screen, moved or was lifted. Dispatched to the object under
// the touch point and bubbling to the stage, like mouse events. The touch point id
// stays the same from the begin to the end of one touch.

#include "platform/events/Event.h"

namespace platform {

class TouchEvent : public Event {
  RT_OBJECT(TouchEvent)
  static constexpr const char* TOUCH_BEGIN = "touchBegin";
  static constexpr const char* TOUCH_MOVE = "touchMove";
  static constexpr const char* TOUCH_END = "touchEnd";

  explicit TouchEvent(std::string type_ = TOUCH_BEGIN, int32_t touchPointID_ = 0, double stageX_ = 0,
                      double stageY_ = 0)
      : Event(std::move(type_), true, false),
        touchPointID(touchPointID_),
        stageX(stageX_),
        stageY(stageY_),
        localX(stageX_),
        localY(stageY_) {}

  static std::shared_ptr<TouchEvent> make(std::string type, int32_t touchPointID, double stageX, double stageY) {
    return std::make_shared<TouchEvent>(std::move(type), touchPointID, stageX, stageY);
  }
  std::string toString() const override;

  int32_t touchPointID = 0;
  double stageX = 0;
  double stageY = 0;
  double localX = 0;
  double localY = 0;
  double pressure = 0;  // 0 to 1
};

using TouchEventPtr = std::shared_ptr<TouchEvent>;

}  // namespace platform

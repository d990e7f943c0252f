// Reflection and text forms of the controller, touch and swipe events.
#include "platform/events/JoystickEvent.h"
#include "platform/events/SwipeEvent.h"
#include "platform/events/TouchEvent.h"

namespace platform {

RT_REFLECT(JoystickEvent, "platform.events.JoystickEvent", Event) {
  c.field("device", &JoystickEvent::device).field("id", &JoystickEvent::id);
  c.field("x", &JoystickEvent::x).field("y", &JoystickEvent::y);
  // The axis values are exposed as a read-only property, built anew from the vector on each read,
  // so editing the returned list leaves the event unchanged.
  c.property("axis", &JoystickEvent::axisList, nullptr);
}

RT_REFLECT(TouchEvent, "platform.events.TouchEvent", Event) {
  c.field("touchPointID", &TouchEvent::touchPointID).field("pressure", &TouchEvent::pressure);
  c.field("stageX", &TouchEvent::stageX).field("stageY", &TouchEvent::stageY);
  c.field("localX", &TouchEvent::localX).field("localY", &TouchEvent::localY);
}

// Only direction is registered; it is a shared Point, so script reads its x and y through that
// object.
RT_REFLECT(SwipeEvent, "platform.events.SwipeEvent", Event) { c.field("direction", &SwipeEvent::direction); }

rt::ListPtr JoystickEvent::axisList() const {
  auto list = std::make_shared<rt::List>();
  // Each double is copied into the new list's items.
  list->items.assign(axis.begin(), axis.end());
  return list;
}

std::string JoystickEvent::toString() const {
  return "[JoystickEvent type=\"" + type + "\" device=" + std::to_string(device) + " id=" + std::to_string(id) + "]";
}

// Local position and pressure are left out of the text form.
std::string TouchEvent::toString() const {
  return "[TouchEvent type=\"" + type + "\" touchPointID=" + std::to_string(touchPointID) +
         " stageX=" + rt::formatFloat(stageX) + " stageY=" + rt::formatFloat(stageY) + "]";
}

std::string SwipeEvent::toString() const {
  // Unlike the other forms this one omits the type and writes the direction as "x,y".
  return "[SwipeEvent direction=" + rt::formatFloat(direction->x) + "," + rt::formatFloat(direction->y) + "]";
}

}  // namespace platform

/*
 * Registers the script-visible members of the base event and of the keyboard and mouse events, and
 * builds each class's text form. Each subclass registration names Event as its parent. The text
 * forms show the type plus a few identifying fields, with doubles written by rt::formatFloat and
 * integers by std::to_string.
 */
#include "platform/events/Event.h"

#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"

namespace platform {

RT_REFLECT(Event, "platform.events.Event", rt::Object) {
  c.field("type", &Event::type).field("bubbles", &Event::bubbles).field("cancelable", &Event::cancelable);
  // Read-only properties (null setter) that lock the weak references, so they read as null once
  // the object they point to has been destroyed.
  c.property("target", &Event::getTarget, nullptr).property("currentTarget", &Event::getCurrentTarget, nullptr);
  // These forward to the event itself; preventDefault changes nothing unless the event was created
  // cancelable.
  c.method("stopPropagation", &Event::stopPropagation)
      .method("stopImmediatePropagation", &Event::stopImmediatePropagation)
      .method("preventDefault", &Event::preventDefault)
      .method("isDefaultPrevented", &Event::isDefaultPrevented);
}

RT_REFLECT(KeyboardEvent, "platform.events.KeyboardEvent", Event) {
  c.field("keyCode", &KeyboardEvent::keyCode).field("charCode", &KeyboardEvent::charCode);
  c.field("keyLocation", &KeyboardEvent::keyLocation).field("shiftKey", &KeyboardEvent::shiftKey);
  c.field("ctrlKey", &KeyboardEvent::ctrlKey).field("altKey", &KeyboardEvent::altKey);
}

RT_REFLECT(MouseEvent, "platform.events.MouseEvent", Event) {
  c.field("stageX", &MouseEvent::stageX).field("stageY", &MouseEvent::stageY);
  c.field("localX", &MouseEvent::localX).field("localY", &MouseEvent::localY);
  c.field("delta", &MouseEvent::delta).field("buttonDown", &MouseEvent::buttonDown);
  c.field("shiftKey", &MouseEvent::shiftKey)
      .field("ctrlKey", &MouseEvent::ctrlKey)
      .field("altKey", &MouseEvent::altKey);
}

std::string Event::toString() const { return "[Event type=\"" + type + "\"]"; }

std::string KeyboardEvent::toString() const {
  // Modifier keys and key location are left out of the text form.
  return "[KeyboardEvent type=\"" + type + "\" keyCode=" + std::to_string(keyCode) +
         " charCode=" + std::to_string(charCode) + "]";
}

std::string MouseEvent::toString() const {
  // Local position, button state and modifiers are left out; delta is the only integer shown.
  return "[MouseEvent type=\"" + type + "\" stageX=" + rt::formatFloat(stageX) + " stageY=" + rt::formatFloat(stageY) +
         " delta=" + std::to_string(delta) + "]";
}

}  // namespace platform

#pragma once
// A display-framework event: a type name, the object it was dispatched to and the
// object whose listeners are running, with propagation control. Events are shared
// objects so that listeners (function values) receive them as values.

#include <memory>
#include <string>

#include "runtime/Reflect.h"

namespace platform {

class EventDispatcher;

class Event : public rt::Object {
  RT_OBJECT(Event)
  // Types dispatched by the framework.
  static constexpr const char* ENTER_FRAME = "enterFrame";
  static constexpr const char* ACTIVATE = "activate";
  static constexpr const char* DEACTIVATE = "deactivate";
  static constexpr const char* ADDED = "added";
  static constexpr const char* REMOVED = "removed";
  static constexpr const char* ADDED_TO_STAGE = "addedToStage";
  static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
  static constexpr const char* RESIZE = "resize";
  static constexpr const char* FULLSCREEN = "fullScreen";

  explicit Event(std::string type_ = "", bool bubbles_ = false, bool cancelable_ = false)
      : type(std::move(type_)), bubbles(bubbles_), cancelable(cancelable_) {}

  static std::shared_ptr<Event> make(std::string type, bool bubbles = false) {
    return std::make_shared<Event>(std::move(type), bubbles);
  }

  void stopPropagation() { propagationStopped = true; }
  void stopImmediatePropagation() {
    propagationStopped = true;
    immediateStopped = true;
  }
  void preventDefault() {
    if (cancelable) defaultPrevented = true;
  }
  bool isDefaultPrevented() const { return defaultPrevented; }
  std::string toString() const override;

  // The object the event was dispatched to, and the one whose listeners run now.
  rt::ObjectPtr getTarget() const { return target.lock(); }
  rt::ObjectPtr getCurrentTarget() const { return currentTarget.lock(); }

  std::string type;
  bool bubbles = false;
  bool cancelable = false;
  // Set by the dispatcher.
  std::weak_ptr<rt::Object> target;
  std::weak_ptr<rt::Object> currentTarget;
  bool propagationStopped = false;
  bool immediateStopped = false;
  bool defaultPrevented = false;
};

using EventPtr = std::shared_ptr<Event>;

}  // namespace platform

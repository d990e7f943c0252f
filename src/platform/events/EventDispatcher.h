#pragma once
// Listener lists by event type. A listener is a function value (called with the
// event as its one argument) and is found again by identity, so the same bound
// method can be removed later. Higher priority runs first; equal priorities run in
// the order they were added. A listener added or removed while an event is being
// dispatched takes effect from the next dispatch.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events/Event.h"
#include "runtime/Reflect.h"

namespace platform {

class EventDispatcher : public rt::Object {
  RT_OBJECT(EventDispatcher)
  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // Adding a function that is already listening to the type only updates its priority.
  void addEventListener(const std::string& type, const rt::FunctionPtr& listener, bool useCapture = false,
                        int32_t priority = 0);
  // Convenience for native code: wraps the callable and returns the function value to
  // remove it with.
  rt::FunctionPtr addEventListener(const std::string& type, std::function<void(Event&)> listener, int32_t priority = 0);
  void removeEventListener(const std::string& type, const rt::FunctionPtr& listener, bool useCapture = false);
  bool hasEventListener(std::string_view type) const;
  // Number of listeners of one type (for tests and diagnostics).
  size_t listenerCount(std::string_view type) const;

  // Runs this object's listeners for the event; display objects also bubble it up
  // their parents when the event bubbles. Returns false when a cancelable event had
  // its default prevented.
  virtual bool dispatchEvent(const EventPtr& event);

 protected:
  // Runs the listeners of this object only, with currentTarget set to it.
  void invokeListeners(const EventPtr& event);

 private:
  struct Listener {
    rt::FunctionPtr fn;
    int32_t priority;
  };
  std::map<std::string, std::vector<Listener>, std::less<>> listeners_;
};

using EventDispatcherPtr = std::shared_ptr<EventDispatcher>;

}  // namespace platform

/*
 * Implements the listener registry and exposes it to script through raw methods that read
 * positional arguments and forward to the native ones. Native code may instead pass a plain
 * callable, which is wrapped into a function value. dispatchEvent sets the event's target, then
 * invokeListeners sets currentTarget and calls a snapshot of that type's list in order. listeners_
 * is the only state, and a type's entry exists only while it holds at least one listener, which is
 * what hasEventListener tests.
 */
#include "platform/events/EventDispatcher.h"

#include <algorithm>

#include "runtime/Arguments.h"

namespace platform {

RT_REFLECT(EventDispatcher, "platform.events.EventDispatcher", rt::Object) {
  c.rawMethod("addEventListener", [](EventDispatcher& self, rt::Args a) {
    // Argument 2 (useCapture) is read but the native method ignores it; argument 3 is the
    // priority.
    self.addEventListener(rt::argAt(a, 0).toString(), rt::argAt(a, 1).function(), rt::argAt(a, 2).toBool(),
                          rt::argAt(a, 3).toInt());
    return rt::Value();
  });
  c.rawMethod("removeEventListener", [](EventDispatcher& self, rt::Args a) {
    self.removeEventListener(rt::argAt(a, 0).toString(), rt::argAt(a, 1).function(), rt::argAt(a, 2).toBool());
    return rt::Value();
  });
  c.rawMethod("hasEventListener", [](EventDispatcher& self, rt::Args a) {
    return rt::Value(self.hasEventListener(rt::argAt(a, 0).toString()));
  });
  c.rawMethod("dispatchEvent", [](EventDispatcher& self, rt::Args a) {
    auto e = rt::argAt(a, 0).as<Event>();
    // A first argument that is not an Event returns false without dispatching anything.
    return rt::Value(e ? self.dispatchEvent(e) : false);
  });
}

void EventDispatcher::addEventListener(const std::string& type, const rt::FunctionPtr& listener, bool /*useCapture*/,
                                       int32_t priority) {
  if (!listener) return;
  auto& list = listeners_[type];
  auto same = [&](const Listener& l) { return rt::sameFunction(l.fn, listener); };
  // Removing any earlier registration of the same function first means re-adding it only moves it
  // to its new priority slot; one list never holds the same function twice.
  list.erase(std::remove_if(list.begin(), list.end(), same), list.end());
  // After the last listener of the same or higher priority.
  auto pos = std::find_if(list.begin(), list.end(), [&](const Listener& l) { return l.priority < priority; });
  list.insert(pos, Listener{listener, priority});
}

rt::FunctionPtr EventDispatcher::addEventListener(const std::string& type, std::function<void(Event&)> listener,
                                                  int32_t priority) {
  // Calls with no argument or a non-Event first argument are ignored.
  auto fn = rt::makeFunction([listener = std::move(listener)](rt::Args args) {
    if (!args.empty())
      if (auto e = args[0].as<Event>()) listener(*e);
    return rt::Value();
  });
  addEventListener(type, fn, false, priority);
  // The returned value is the only handle for removal, since removal matches by function identity.
  return fn;
}

void EventDispatcher::removeEventListener(const std::string& type, const rt::FunctionPtr& listener, bool) {
  auto it = listeners_.find(type);
  if (it == listeners_.end()) return;
  auto& list = it->second;
  list.erase(
      std::remove_if(list.begin(), list.end(), [&](const Listener& l) { return rt::sameFunction(l.fn, listener); }),
      list.end());
  // Dropping the empty entry makes hasEventListener report false again.
  if (list.empty()) listeners_.erase(it);
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
  return listeners_.find(type) != listeners_.end();
}

size_t EventDispatcher::listenerCount(std::string_view type) const {
  auto it = listeners_.find(type);
  return it == listeners_.end() ? 0 : it->second.size();
}

void EventDispatcher::invokeListeners(const EventPtr& event) {
  auto it = listeners_.find(event->type);
  if (it == listeners_.end()) return;
  // A snapshot: listeners added or removed by a listener count from the next dispatch.
  std::vector<rt::FunctionPtr> snapshot;
  snapshot.reserve(it->second.size());
  for (auto& l : it->second) snapshot.push_back(l.fn);
  // currentTarget is set to this object before any listener runs.
  event->currentTarget = weak_from_this();
  rt::Value arg(event);
  for (auto& fn : snapshot) {
    fn->call(rt::Args(&arg, 1));
    // stopPropagation alone lets the remaining listeners of this object run; only
    // stopImmediatePropagation ends the loop.
    if (event->immediateStopped) break;
  }
}

bool EventDispatcher::dispatchEvent(const EventPtr& event) {
  if (!event) return false;
  event->target = weak_from_this();
  invokeListeners(event);
  // True unless a listener called preventDefault on a cancelable event.
  return !event->defaultPrevented;
}

}  // namespace platform

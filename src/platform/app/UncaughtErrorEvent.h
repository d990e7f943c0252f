#pragma once
// Offered to the listeners of a loader's uncaughtErrorEvents before an error that
// escaped a callback ends the process; a listener that prevents the default keeps
// the process running.

#include "platform/events/Event.h"
#include "runtime/Value.h"

namespace platform {

class UncaughtErrorEvent : public Event {
  RT_OBJECT(UncaughtErrorEvent)
  static constexpr const char* UNCAUGHT_ERROR = "uncaughtError";

  explicit UncaughtErrorEvent(rt::Value error_ = rt::Value())
      : Event(UNCAUGHT_ERROR, true, true), error(std::move(error_)) {}

  // The value the error carried.
  rt::Value error;
};

}  // namespace platform

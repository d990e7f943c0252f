#pragma once
// A script's registration for one event code of one native service kind (advertising,
// game centre, on-screen keyboard). Nothing on this platform posts such events, so the
// registrations stay inert; a platform that has a service lets each listener check the
// queue once per frame before it is cleared.

#include <cstdint>
#include <memory>

#include "runtime/Function.h"
#include "runtime/Reflect.h"

namespace com::quentyl::event {

class EventMaster;

class NativeListener : public rt::Object {
  RT_OBJECT(NativeListener)
 public:
  NativeListener() = default;
  NativeListener(int32_t metaType_, int32_t type_, rt::FunctionPtr fn_)
      : metaType(metaType_), type(type_), fn(std::move(fn_)) {}

  // Calls the function for every queued event of the listener's kind and code, in
  // order: without an argument for advertising, with the event's text for the others.
  virtual void checkEvents(const std::shared_ptr<EventMaster>& master);

  int32_t metaType = 0;
  int32_t type = 0;
  rt::FunctionPtr fn;
};

using NativeListenerPtr = std::shared_ptr<NativeListener>;

}  // namespace com::quentyl::event

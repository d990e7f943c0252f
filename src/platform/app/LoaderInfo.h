#pragma once
// The loader-information record of the display root. The platform reports errors
// that escape its callbacks to uncaughtErrorEvents.

#include <memory>

#include "platform/events/EventDispatcher.h"

namespace platform {

class LoaderInfo : public EventDispatcher {
  RT_OBJECT(LoaderInfo)
  LoaderInfo() : uncaughtErrorEvents(std::make_shared<EventDispatcher>()) {}

  const std::shared_ptr<EventDispatcher> uncaughtErrorEvents;
};

using LoaderInfoPtr = std::shared_ptr<LoaderInfo>;

}  // namespace platform

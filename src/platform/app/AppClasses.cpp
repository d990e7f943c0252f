// The reflection tables of the application's small platform classes.

#include "platform/app/DisplayRoot.h"
#include "platform/app/LoaderInfo.h"
#include "platform/app/UncaughtErrorEvent.h"

namespace platform {

RT_REFLECT(LoaderInfo, "platform.display.LoaderInfo", EventDispatcher) {}

RT_REFLECT(DisplayRoot, "platform.display.DisplayRoot", Sprite) { c.field("loaderInfo", &DisplayRoot::loaderInfo); }

RT_REFLECT(UncaughtErrorEvent, "platform.events.UncaughtErrorEvent", Event) {
  c.field("error", &UncaughtErrorEvent::error);
}

}  // namespace platform

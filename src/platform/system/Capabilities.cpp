/*
 * Reports screen width, height and DPI from a test override when one is set, and otherwise from
 * the window's screen info. Each getter fetches the whole record afresh.
 */
#include "platform/system/Capabilities.h"

#include "platform/window/Window.h"

namespace platform {

namespace {
std::optional<ScreenCapabilities>& screenOverride() {
  static std::optional<ScreenCapabilities> o;
  return o;
}
}  // namespace

ScreenCapabilities Capabilities::screen() {
  if (screenOverride()) return *screenOverride();
  ScreenInfo info = Window::screenInfo();
  return ScreenCapabilities{info.width, info.height, info.dpi};
}

// Width and height are integer pixels, widened to double.
double Capabilities::screenResolutionX() { return screen().width; }
double Capabilities::screenResolutionY() { return screen().height; }
double Capabilities::screenDPI() { return screen().dpi; }

void Capabilities::setOverride(std::optional<ScreenCapabilities> s) { screenOverride() = s; }

}  // namespace platform

#include "platform/system/MessageBox.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/system/Process.h"

namespace platform {

namespace {

// Without a display (or a video driver that cannot show windows) SDL would still try
// helper programs; skip straight to the fallback.
bool displayAvailable() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy")) return false;
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

}  // namespace

bool MessageBox::showError(const std::string& caption, const std::string& message) {
  if (displayAvailable() &&
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), message.c_str(), nullptr) == 0)
    return true;
  Process::writeStandardError(caption + ": " + message + "\n");
  return false;
}

}  // namespace platform

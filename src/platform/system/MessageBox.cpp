#include "platform/system/MessageBox.h"

#include <SDL.h>

#include <cstdlib>
#include <utility>

#include "platform/app/Application.h"
#include "platform/system/Process.h"
#include "platform/window/WindowNative.h"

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

MessageBox::Presenter& presenter() {
  static MessageBox::Presenter p;
  return p;
}

}  // namespace

void MessageBox::setPresenter(Presenter p) { presenter() = std::move(p); }

bool MessageBox::showError(const std::string& caption, const std::string& message) {
  if (presenter()) return presenter()(caption, message);
  // The application's window, when there is one, owns the box, so that a window manager
  // keeps the box above it even when the window covers the screen.
  Application* app = Application::current();
  SDL_Window* owner = app ? app->window().native().window : nullptr;
  if (displayAvailable() &&
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), message.c_str(), owner) == 0)
    return true;
  Process::writeStandardError(caption + ": " + message + "\n");
  return false;
}

}  // namespace platform

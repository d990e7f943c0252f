#include "platform/window/DisplayLoss.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstring>

namespace platform {

namespace {

// Runs inside Xlib with the connection broken: only async-signal-safe calls, and no
// return (Xlib would call exit() then).
int onDisplayLost(Display*) {
  static const char message[] = "Error: the connection to the display was lost\n";
  ssize_t written = ::write(STDERR_FILENO, message, sizeof message - 1);
  (void)written;
  ::_exit(1);
}

}  // namespace

void DisplayLoss::watch() {
  static bool installed = false;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (installed || !driver || std::strcmp(driver, "x11") != 0) return;
  XSetIOErrorHandler(onDisplayLost);
  installed = true;
}

}  // namespace platform

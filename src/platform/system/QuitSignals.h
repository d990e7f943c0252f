#pragma once
// SIGTERM and SIGINT end the application cleanly. The first one asks the main loop to
// close, which ends the process with exit code 0 as a closed window does. From that
// signal on, the whole way out is bounded: should the process still be there a moment
// later (a start or a frame that never returns, a window system that no longer
// answers, a slow teardown of the window, GL and SDL, or slow static destructors), or
// should a second signal come, the process ends at once with exit code 0. SDL's own
// handlers, which only queue a quit event, are not used.

namespace platform {

class QuitSignals {
 public:
  // Time the process has after the first signal before it is ended.
  static constexpr int kGraceMs = 1500;

  // Installs the handlers and the watchdog thread (once per process). The application
  // installs them before it creates its window, so that a signal during the start is
  // bounded too.
  static void install();
  // Whether a quit signal came.
  static bool requested();
};

}  // namespace platform

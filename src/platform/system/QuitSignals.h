#pragma once
// SIGTERM and SIGINT end the application cleanly. The first one asks the main loop to
// close, which ends the process with exit code 0 as a closed window does. Should the
// loop not have ended a moment later (a frame that never returns, a window system
// that no longer answers), or should a second signal come, the process ends at once
// with exit code 0. SDL's own handlers, which only queue a quit event, are replaced.

namespace platform {

class QuitSignals {
 public:
  // Grace the main loop has after the first signal before the process is ended.
  static constexpr int kGraceMs = 1500;

  // Installs the handlers and the watchdog thread (once per process).
  static void install();
  // Whether a quit signal came.
  static bool requested();
  // The main loop has ended: the watchdog stands down.
  static void loopEnded();
};

}  // namespace platform

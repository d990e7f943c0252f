#pragma once
// Test-only faults of the start road, chosen by the environment variable PL_FAULT, so
// that end-to-end tests can see how the process reports an error at each stage:
//   "before-window"  an error before the window is requested (message box, exit -1)
//   "start"          an error at the end of the start callback (standard error, exit 1)
//   "frame"          an error in the first frame event (standard error, exit 1)
//   "stuck-frame"    the first frame event never returns (only a signal ends the run)
// Without the variable nothing happens.

#include "platform/display/Stage.h"

namespace app {

class FaultInjection {
 public:
  static constexpr const char* BEFORE_WINDOW = "before-window";
  static constexpr const char* IN_START = "start";
  static constexpr const char* IN_FRAME = "frame";
  static constexpr const char* STUCK_FRAME = "stuck-frame";

  // Raises a text error when PL_FAULT names this point.
  static void at(const char* point);
  // When PL_FAULT is "frame": the stage's next frame event raises a text error; when it
  // is "stuck-frame": that event never returns.
  static void armFrameFault(platform::Stage& stage);
};

}  // namespace app

#pragma once
// What happens when the window system's connection goes away (the X server ends or
// is killed): the process ends at once with exit code 1, the code of a fatal platform
// error, after one line on standard error. Xlib would otherwise end the process
// through exit(), whose static destructors close the window on the dead connection
// and wait for its answer for ever.

namespace platform {

class DisplayLoss {
 public:
  // Installs the handler when the video driver is X11; later calls do nothing.
  static void watch();
};

}  // namespace platform

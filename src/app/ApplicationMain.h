#pragma once
// The start road: registers the application, asks the platform for the main window,
// and, once the window exists, prepares the stage, makes the executable's folder the
// working folder, registers the asset library and creates the root display object
// (which creates the engine).

namespace app {

class ApplicationMain {
 public:
  // Returns when the main loop has ended, with the process's exit code: 0 after the
  // window closed, 1 after an error escaped a callback of the platform. An error
  // raised before the window exists leaves this call.
  static int main();
  // The platform's start callback, called once the window and its stage exist.
  static void start();

  static constexpr const char* TITLE = "Pale Lantern PREVIEW";
};

}  // namespace app

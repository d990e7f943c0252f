// The process entry. The runtime's classes register themselves while the program's
// statics are initialised, before this runs. An error that escapes the start road
// outside the platform's callbacks (the registration or the window request) is shown
// in a message box captioned "Error" and ends the process with exit code -1; the
// platform reports errors inside its callbacks itself.

#include <exception>

#include "app/ApplicationMain.h"
#include "platform/system/MessageBox.h"
#include "platform/system/Process.h"
#include "runtime/Error.h"

int main(int argc, char** argv) {
  platform::Process::setCommandLine(argc, argv);
  try {
    return app::ApplicationMain::main();
  } catch (const rt::Error& e) {
    platform::MessageBox::showError("Error", e.value().isNull() ? std::string() : e.value().toString());
  } catch (const std::exception& e) {
    platform::MessageBox::showError("Error", e.what());
  }
  return -1;
}

/*
 * Builds the main window request and hands start to the platform as the callback it runs once the
 * window exists; start prepares the stage, working folder and asset library, then runs
 * Universal::main between test hooks.
 */
#include "app/ApplicationMain.h"

#include "app/TestHooks.h"
#include "app/Universal.h"
#include "platform/app/Application.h"
#include "platform/assets/Assets.h"
#include "platform/system/Process.h"

namespace app {

int ApplicationMain::main() {
  platform::Application::registerApplication({"Quarnstone", TITLE, "com.quarnstone.palelantern", "1.1"});
  TestHooks::beforeWindow();
  platform::WindowRequest window;
  window.width = 1920;
  window.height = 1080;
  window.frameRate = 65.0;
  window.background = 0x000000;
  window.flags = platform::WindowFlags::HARDWARE | platform::WindowFlags::VSYNC | platform::WindowFlags::ALLOW_SHADERS;
  window.title = TITLE;
  return platform::Application::createWindow(&ApplicationMain::start, window);
}

void ApplicationMain::start() {
  auto* application = platform::Application::current();
  application->stage().setAlign(platform::StageAlign::TopLeft);
  application->stage().setScaleMode(platform::StageScaleMode::NoScale);
  application->root()->loaderInfo = std::make_shared<platform::LoaderInfo>();
  try {
    platform::Process::setWorkingDirectory(platform::Process::executableDirectory());
  } catch (...) {
    // Files are then looked up from the folder the process started in.
  }
  platform::Assets::initialize(platform::Process::arguments());
  // Runs before Universal::main so its frame listeners and its overrides of the first scene and
  // random value are in place when the game is created.
  TestHooks::beforeStart(application->stage());
  Universal::main();
  // Any injected error here comes only after the whole start has run.
  TestHooks::afterStart();
}

}  // namespace app

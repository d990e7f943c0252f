#pragma once
// What the small engine programs of the end-to-end checks share: a 480 by 270 window at
// drawing scale 1, and the engine started on the sample's furnished scene 9861 with
// physics off, reading the game data from a folder; their frames traced as the game's
// are (PL_TRACE_FRAMES).

#include <memory>
#include <string>

#include "app/TestHooks.h"
#include "engine/Engine.h"
#include "engine/GameConfig.h"
#include "platform/app/Application.h"
#include "platform/assets/Assets.h"
#include "platform/system/Process.h"

namespace e2e_probe {

// Starts the engine on the game data in `dataFolder` (from inside the window's start).
inline void startEngine(const std::string& dataFolder) {
  using com::quentyl::Engine;
  using com::quentyl::GameConfig;
  auto* application = platform::Application::current();
  application->stage().setAlign(platform::StageAlign::TopLeft);
  application->stage().setScaleMode(platform::StageScaleMode::NoScale);
  application->root()->loaderInfo = std::make_shared<platform::LoaderInfo>();
  platform::Process::setWorkingDirectory(dataFolder);
  platform::Assets::initialize(platform::Process::arguments());
  app::TestHooks::traceFrames(application->stage());

  Engine::IMG_BASE = "1x";
  Engine::SCALE = 1;
  GameConfig::setOverride("physicsMode", 1);
  GameConfig::setOverride("initSceneID", 9861);
  GameConfig::setOverride("startInFullScreen", false);
  Engine::stage = application->stagePtr();
  Engine::engine = std::make_shared<Engine>(application->root());
}

// Registers the program under its name and id and opens its window, which calls
// `start`; the game data folder is the first argument, or the build's sample data.
inline int run(int argc, char** argv, const char* name, const char* id, std::string& dataFolder, void (*start)()) {
  platform::Process::setCommandLine(argc, argv);
  dataFolder = argc > 1 ? argv[1] : PL_GAME_DATA_DIR;
  platform::Application::registerApplication({"Quarnstone", name, id, "1.0"});
  platform::WindowRequest window;
  window.width = 480;
  window.height = 270;
  window.frameRate = 65;
  window.background = 0x000000;
  window.title = name;
  return platform::Application::createWindow(start, window);
}

}  // namespace e2e_probe

// A small program on the engine (not the game): a 480 by 270 window at drawing scale 1
// showing the sample game's first scene with physics off, whose placed actors report
// their mouse state through mouse-over listeners of a scene script. It traces
//   "probe ready: actor <ID> at <x> <y>"   for each placed actor, its centre in window
//                                          pixels, once the scene is up;
//   "probe: actor <ID> state <s> in step <n>"  for every step in which an actor's state
//                                          is entered (1), pressed (3), held (4),
//                                          released (5) or left (-1).
// Usage: mouse_probe [game data folder]; the folder defaults to the build's sample data.

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameConfig.h"
#include "engine/Input.h"
#include "engine/behavior/SceneScript.h"
#include "engine/models/Actor.h"
#include "platform/app/Application.h"
#include "platform/assets/Assets.h"
#include "platform/system/Process.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"

namespace {

using com::quentyl::Engine;
using com::quentyl::GameConfig;

std::string dataFolder;
int steps = 0;
std::shared_ptr<com::quentyl::behavior::SceneScript> probe;

void start() {
  auto* application = platform::Application::current();
  application->stage().setAlign(platform::StageAlign::TopLeft);
  application->stage().setScaleMode(platform::StageScaleMode::NoScale);
  application->root()->loaderInfo = std::make_shared<platform::LoaderInfo>();
  platform::Process::setWorkingDirectory(dataFolder);
  platform::Assets::initialize(platform::Process::arguments());

  Engine::IMG_BASE = "1x";
  Engine::SCALE = 1;
  GameConfig::setOverride("physicsMode", 1);
  GameConfig::setOverride("initSceneID", 9861);
  GameConfig::setOverride("startInFullScreen", false);
  Engine::stage = application->stagePtr();
  Engine::engine = std::make_shared<Engine>(application->root());

  auto& engine = *Engine::engine;
  engine.whenUpdatedListeners->push(rt::Value(rt::fn([](double) { ++steps; })));
  probe = std::make_shared<com::quentyl::behavior::SceneScript>();
  for (auto& [id, value] : *engine.allActors) {
    auto actor = value.as<com::quentyl::models::Actor>();
    if (!actor) continue;
    const int32_t actorID = actor->ID;
    probe->addMouseOverActorListener(actor, rt::fn([actorID](int32_t state) {
      if (state == 0 || state == 2) return;
      RT_TRACE("probe: actor " + std::to_string(actorID) + " state " + std::to_string(state) + " in step " +
               std::to_string(steps));
    }));
    RT_TRACE("probe ready: actor " + std::to_string(actorID) + " at " +
             std::to_string(static_cast<int>(actor->getXCenter())) + " " +
             std::to_string(static_cast<int>(actor->getYCenter())));
  }
}

}  // namespace

int main(int argc, char** argv) {
  platform::Process::setCommandLine(argc, argv);
  dataFolder = argc > 1 ? argv[1] : PL_GAME_DATA_DIR;
  platform::Application::registerApplication({"Quarnstone", "Mouse probe", "com.quarnstone.mouseprobe", "1.0"});
  platform::WindowRequest window;
  window.width = 480;
  window.height = 270;
  window.frameRate = 65;
  window.background = 0x000000;
  window.title = "Mouse probe";
  return platform::Application::createWindow(&start, window);
}

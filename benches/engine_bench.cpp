// The engine core: one fixed step over a scene with no actors, and a full scene switch
// (teardown and load) between two furnished sample rooms once their images are
// decoded. Targets: a step under 20 microseconds, a switch under 20 milliseconds.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/AssetLoader.h"
#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/GameConfig.h"
#include "engine/models/Scene.h"
#include "platform/Clock.h"
#include "platform/assets/Assets.h"
#include "platform/assets/DefaultAssetLibrary.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "runtime/Trace.h"

namespace {

using namespace com::quentyl;

class NoPreload : public AssetLoader {
 public:
  void loadResources(rt::StringMapPtr) override {}
  void loadScenes(rt::IntMapPtr) override {}
};

// The sample game data and an engine started on the given scene, at drawing scale 4.
class RunningEngine {
 public:
  explicit RunningEngine(int32_t scene) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(PL_GAME_DATA_DIR);
    rt::setTraceSink([](const std::string&) {});
    Engine::IMG_BASE = "4x";
    Engine::SCALE = 4;
    platform::Clock::setManual(10);
    platform::Assets::registerLibrary("default", std::make_shared<platform::DefaultAssetLibrary>());
    Data::reset();
    Data::getWith(std::make_shared<NoPreload>());
    stage_ = std::make_shared<platform::Stage>();
    stage_->setSize(1920, 1080);
    Engine::stage = stage_;
    root_ = std::make_shared<platform::Sprite>();
    stage_->addChild(root_);
    GameConfig::setOverride("initSceneID", scene);
    engine = std::make_shared<Engine>(root_);
  }
  ~RunningEngine() {
    engine.reset();
    Engine::stage.reset();
    GameConfig::clearOverrides();
    Data::reset();
    platform::Assets::reset();
    platform::Clock::useReal();
    rt::setTraceSink(nullptr);
    std::filesystem::current_path(old_);
  }

  std::shared_ptr<Engine> engine;

 private:
  std::filesystem::path old_;
  platform::StagePtr stage_;
  platform::SpritePtr root_;
};

void BM_StepOfASceneWithoutActors(benchmark::State& state) {
  RunningEngine run(15);
  for (auto _ : state) run.engine->update(Engine::STEP_SIZE);
  state.counters["layers"] = static_cast<double>(run.engine->layers->size());
}
BENCHMARK(BM_StepOfASceneWithoutActors)->Unit(benchmark::kMicrosecond);

void BM_SwitchBetweenTwoRooms(benchmark::State& state) {
  RunningEngine run(61);
  int32_t next = 42;
  run.engine->cleanup();
  run.engine->loadScene(next);  // both rooms' images are decoded from here on
  for (auto _ : state) {
    next = next == 42 ? 61 : 42;
    run.engine->cleanup();
    run.engine->loadScene(next);
  }
  state.counters["actors"] = static_cast<double>(run.engine->allActors->size());
}
BENCHMARK(BM_SwitchBetweenTwoRooms)->Unit(benchmark::kMillisecond);

}  // namespace

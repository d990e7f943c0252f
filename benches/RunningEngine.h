#pragma once
// An engine over the sample game data for benchmarks, started on a scene on a plain
// stage (nothing is drawn), the clock in manual mode, traces silenced.

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/AssetLoader.h"
#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/GameConfig.h"
#include "platform/Clock.h"
#include "platform/assets/Assets.h"
#include "platform/assets/DefaultAssetLibrary.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "runtime/Trace.h"

namespace bench {

class RunningEngine {
 public:
  struct Options {
    int32_t scene = 9861;
    // Drawing scale: image set "<scale>x", a stage of 480 by 270 times the scale.
    int32_t scale = 4;
    // The project's physics mode (1: no physics, actors collide by masks).
    int32_t physicsMode = 0;
  };

  explicit RunningEngine(int32_t scene) : RunningEngine(Options{scene}) {}
  explicit RunningEngine(Options o) : old_(std::filesystem::current_path()) {
    using namespace com::quentyl;
    std::filesystem::current_path(PL_GAME_DATA_DIR);
    rt::setTraceSink([](const std::string&) {});
    Engine::IMG_BASE = std::to_string(o.scale) + "x";
    Engine::SCALE = o.scale;
    platform::Clock::setManual(10);
    platform::Assets::registerLibrary("default", std::make_shared<platform::DefaultAssetLibrary>());
    Data::reset();
    Data::getWith(std::make_shared<NoPreload>());
    stage_ = std::make_shared<platform::Stage>();
    stage_->setSize(480 * o.scale, 270 * o.scale);
    Engine::stage = stage_;
    root_ = std::make_shared<platform::Sprite>();
    stage_->addChild(root_);
    GameConfig::setOverride("initSceneID", o.scene);
    GameConfig::setOverride("physicsMode", o.physicsMode);
    GameConfig::setOverride("startInFullScreen", false);
    engine = std::make_shared<Engine>(root_);
  }
  ~RunningEngine() {
    using namespace com::quentyl;
    engine.reset();
    Engine::stage.reset();
    Engine::NO_PHYSICS = false;
    GameConfig::clearOverrides();
    Data::reset();
    platform::Assets::reset();
    platform::Clock::useReal();
    rt::setTraceSink(nullptr);
    std::filesystem::current_path(old_);
  }
  RunningEngine(const RunningEngine&) = delete;
  RunningEngine& operator=(const RunningEngine&) = delete;

  // The stage the engine's root sits on, for benchmarks that render it.
  const platform::StagePtr& stage() const { return stage_; }

  std::shared_ptr<com::quentyl::Engine> engine;

 private:
  class NoPreload : public com::quentyl::AssetLoader {
   public:
    void loadResources(rt::StringMapPtr) override {}
    void loadScenes(rt::IntMapPtr) override {}
  };

  std::filesystem::path old_;
  platform::StagePtr stage_;
  platform::SpritePtr root_;
};

}  // namespace bench

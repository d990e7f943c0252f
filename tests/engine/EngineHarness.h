#pragma once
// A running engine over the generated sample game data, for the engine's tests: a stage
// (optionally the shared offscreen window's, to render for real) with a root sprite,
// the platform clock in manual mode, and frames delivered a given number of
// milliseconds apart through the stage's "enterFrame" event. Drawing scale 1, so stage
// units are pixels. Every static the engine and the scripts keep is reset before and
// after.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameConfig.h"
#include "engine/Input.h"
#include "engine/behavior/Script.h"
#include "engine/models/SoundChannel.h"
#include "platform/Clock.h"
#include "platform/display/Sprite.h"
#include "platform/media/Audio.h"
#include "platform/tween/Tweener.h"
#include "runtime/Trace.h"
#include "support/EngineStatics.h"
#include "support/OffscreenStage.h"
#include "support/SampleGame.h"

namespace engine_testing {

using testing_support::resetEngineStatics;

// Collects trace lines while alive.
class Traces {
 public:
  Traces() {
    rt::setTraceSink([this](const std::string& line) { lines.push_back(line); });
  }
  ~Traces() { rt::setTraceSink({}); }
  // Lines whose message (after "<file>:<line>: ") is exactly the text, or starts with it.
  int count(const std::string& message, bool prefix = false) const {
    int n = 0;
    for (auto& l : lines) {
      auto pos = l.find(": ");
      std::string m = pos == std::string::npos ? l : l.substr(pos + 2);
      if (prefix ? m.rfind(message, 0) == 0 : m == message) ++n;
    }
    return n;
  }
  std::vector<std::string> lines;
};

class EngineHarness {
 public:
  struct Options {
    int32_t firstScene = 9861;
    bool render = false;  // the offscreen window's stage, so render() works
    // The project's physics mode (1 turns physics off: actors collide by masks).
    int32_t physicsMode = 0;
    // The project's stage size in game pixels (0: the game's 480 by 270); with the
    // offscreen window's size the whole screen is rendered.
    int32_t stageWidth = 0, stageHeight = 0;
  };

  EngineHarness() : EngineHarness(Options{}) {}
  explicit EngineHarness(Options options) : game_(PL_GAME_DATA_DIR, "1x") {
    resetEngineStatics();
    com::quentyl::Engine::SCALE = 1;
    platform::Clock::setManual(100.0);
    game_.load();
    if (options.render) {
      offscreen_.emplace();
      stage = offscreen_->stagePtr();
    } else {
      stage = std::make_shared<platform::Stage>();
      stage->setSize(480, 270);
    }
    com::quentyl::Engine::stage = stage;
    root = std::make_shared<platform::Sprite>();
    stage->addChild(root);
    com::quentyl::GameConfig::setOverride("initSceneID", options.firstScene);
    com::quentyl::GameConfig::setOverride("physicsMode", options.physicsMode);
    if (options.stageWidth > 0) com::quentyl::GameConfig::setOverride("stageWidth", options.stageWidth);
    if (options.stageHeight > 0) com::quentyl::GameConfig::setOverride("stageHeight", options.stageHeight);
    engine = std::make_shared<com::quentyl::Engine>(root);
    com::quentyl::Engine::engine = engine;
  }
  ~EngineHarness() {
    com::quentyl::Engine::engine.reset();
    engine.reset();
    stage->removeChildren();
    resetEngineStatics();
    platform::Clock::useReal();
  }
  EngineHarness(const EngineHarness&) = delete;
  EngineHarness& operator=(const EngineHarness&) = delete;

  // A frame delivered ms milliseconds of clock time after the last one, after the ends
  // of sounds, as the application's loop does.
  void frameAfter(double ms) {
    platform::Clock::advance(ms / 1000);
    platform::Audio::poll();
    stage->broadcast(platform::Event::ENTER_FRAME);
  }
  void frames(int count, double ms) {
    for (int i = 0; i < count; ++i) frameAfter(ms);
  }
  // Frames 10 ms apart until the running transitions are over.
  void settle() {
    for (int i = 0; i < 400 && (engine->leave || engine->isTransitioning()); ++i) frameAfter(10);
  }
  // Counts the steps of the running scene from now on.
  std::shared_ptr<int> stepCounter() {
    auto n = std::make_shared<int>(0);
    engine->whenUpdatedListeners->push(rt::Value(rt::fn([n](double) { ++*n; })));
    return n;
  }
  void render() { offscreen_->render(); }
  uint32_t rgb(int32_t x, int32_t y) const { return offscreen_->rgb(x, y); }

  platform::StagePtr stage;
  platform::SpritePtr root;
  std::shared_ptr<com::quentyl::Engine> engine;

 private:
  testing_support::SampleGame game_;
  std::optional<testing_support::OffscreenStage> offscreen_;
};

}  // namespace engine_testing

#pragma once
// The engine as the program runs it, headless: the real application on the offscreen
// window, the engine over its root on the sample game's first scene with physics off
// (actors without bodies are updated), input enabled with the game's controls. Key and
// mouse events go through the window system's queue (platform::SyntheticInput) and
// are delivered at the start of the next frame; step() plays frames 10 ms apart until
// the engine has run exactly one more fixed step. Drawing scale 1: window pixels are
// stage units.
//
//   SyntheticInput::mouseButton(MouseButton::Left, true, 45, 45);
//   step();   // the press is seen by this step, then forgotten

#include <gtest/gtest.h>

#include <memory>

#include "InputFixture.h"
#include "engine/Engine.h"
#include "engine/GameConfig.h"
#include "engine/Input.h"
#include "engine/behavior/Script.h"
#include "platform/app/SyntheticInput.h"
#include "platform/tween/Tweener.h"
#include "runtime/Function.h"
#include "support/HeadlessApp.h"
#include "support/SampleGame.h"

namespace engine_testing {

class EngineInApp : public ::testing::Test {
 protected:
  void SetUp() override {
    resetStatics();
    game_ = std::make_unique<testing_support::SampleGame>(PL_GAME_DATA_DIR, "1x");
    game_->load();
    com::quentyl::Engine::SCALE = 1;
    com::quentyl::GameConfig::setOverride("physicsMode", 1);
    com::quentyl::GameConfig::setOverride("initSceneID", 9861);
    testing_support::HeadlessApp::Options options;
    options.width = 480;
    options.height = 270;
    app_ = std::make_unique<testing_support::HeadlessApp>(
        [] {
          using com::quentyl::Engine;
          auto* a = platform::Application::current();
          Engine::stage = a->stagePtr();
          Engine::engine = std::make_shared<Engine>(a->root());
          com::quentyl::Input::enable();
          input_testing::defineGameControls();
        },
        options);
    engine().whenUpdatedListeners->push(rt::Value(rt::fn([this](double) { ++steps_; })));
  }
  void TearDown() override {
    app_.reset();
    resetStatics();
    game_.reset();
  }

  // Frames 10 ms apart until the engine ran one more fixed step.
  void step() {
    const int target = steps_ + 1;
    while (steps_ < target) {
      timeMs_ += 10;
      app_->frameAt((timeMs_ + 0.5) / 1000);
    }
  }
  void steps(int count) {
    for (int i = 0; i < count; ++i) step();
  }
  int stepCount() const { return steps_; }

  com::quentyl::Engine& engine() { return *com::quentyl::Engine::engine; }

 private:
  static void resetStatics() {
    input_testing::resetInputStatics();
    com::quentyl::GameConfig::clearOverrides();
    com::quentyl::Engine::NO_PHYSICS = false;
    com::quentyl::Engine::cameraX = com::quentyl::Engine::cameraY = 0;
    com::quentyl::behavior::Script::engine = nullptr;
    com::quentyl::behavior::Script::mpx = com::quentyl::behavior::Script::mpy = 0;
    com::quentyl::behavior::Script::mrx = com::quentyl::behavior::Script::mry = 0;
    platform::Tweener::shared().stopAll();
  }

  std::unique_ptr<testing_support::SampleGame> game_;
  std::unique_ptr<testing_support::HeadlessApp> app_;
  int steps_ = 0;
  double timeMs_ = 0;
};

}  // namespace engine_testing

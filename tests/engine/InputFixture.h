#pragma once
// Input over the real platform: a headless application whose stage the engine uses,
// an engine over its root started on the sample game data (for the listener lists
// input calls), input enabled and the game's controls defined as the project tables
// define them. Events are put on
// the window system's queue (platform::SyntheticInput) and delivered by deliver();
// step() plays one fixed step of the frame loop: it hands the state as the step sees
// it to the check, then ages it with Input::update() as the loop does after a step.
//
//   SyntheticInput::key("Z", true);
//   fx.deliver();
//   EXPECT_TRUE(Input::pressed("action1"));
//   fx.step();   // Input::update()

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "platform/Clock.h"
#include "platform/app/SyntheticInput.h"
#include "runtime/Function.h"
#include "support/HeadlessApp.h"
#include "support/SampleGame.h"

namespace input_testing {

using com::quentyl::Engine;
using com::quentyl::Input;

inline void resetInputStatics() {
  Input::reset();
  Engine::engine.reset();
  Engine::stage.reset();
  Engine::screenScaleX = Engine::screenScaleY = 0;
  Engine::screenOffsetX = Engine::screenOffsetY = 0;
  Engine::SCALE = 1;
}

// The controls the project tables define: one key each.
inline void defineGameControls() {
  const std::pair<const char*, int32_t> controls[] = {{"up", 38},      {"down", 40},    {"left", 37},  {"right", 39},
                                                      {"action1", 90}, {"action2", 88}, {"enter", 13}, {"Pause", 27}};
  for (auto& [name, code] : controls) Input::define(name, rt::makeList(code));
  Input::define(Engine::INTERNAL_SHIFT, rt::makeList(16));
  Input::define(Engine::INTERNAL_CTRL, rt::makeList(17));
}

class InputFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    resetInputStatics();
    game_ = std::make_unique<testing_support::SampleGame>(PL_GAME_DATA_DIR, "1x");
    game_->load();
    Engine::SCALE = 1;
    app_ = std::make_unique<testing_support::HeadlessApp>([] {
      auto* a = platform::Application::current();
      Engine::stage = a->stagePtr();
      Engine::engine = std::make_shared<Engine>(a->root());
      Input::enable();
      defineGameControls();
    });
  }
  void TearDown() override {
    app_.reset();
    resetInputStatics();
    game_.reset();
  }

  // Delivers the queued events at the next cycle (1 ms later on the manual clock).
  void deliver() {
    time_ += 0.001;
    app_->eventsAt(time_);
  }
  // The end of a fixed step: ages the input state.
  void step() { Input::update(); }

  Engine& engine() { return *Engine::engine; }
  platform::Stage& stage() { return app_->stage(); }
  testing_support::HeadlessApp& app() { return *app_; }

  // A listener that records what it was called with (the trailing list left out).
  rt::FunctionPtr recorder(std::vector<std::vector<rt::Value>>& calls) {
    return rt::makeFunction([&calls](rt::Args args) {
      calls.emplace_back(args.begin(), args.empty() ? args.end() : args.end() - 1);
      return rt::Value();
    });
  }

 private:
  std::unique_ptr<testing_support::SampleGame> game_;
  std::unique_ptr<testing_support::HeadlessApp> app_;
  double time_ = 0;
};

}  // namespace input_testing

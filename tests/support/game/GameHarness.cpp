/*
 * Builds a headless game session and drives it frame by frame for tests. The constructor resets
 * engine statics, seeds the random source and loads the sample data at the image set of the scale.
 * It then starts the application, whose callback builds a RecordingEngine that writes into
 * `records`, installs the recording sound channels and drawing, settles in the quiet scene and
 * enters the requested room. Time moves only through tick, which advances the manual clock by one
 * frame length and counts a draw pass; step, wait, click and enter are all built on it. Input
 * positions are stage units, scaled to window pixels by px.
 */
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/MyAssets.h"
#include "engine/Data.h"
#include "engine/GameConfig.h"
#include "engine/behavior/BehaviorManager.h"
#include "engine/models/Actor.h"
#include "engine/models/Scene.h"
#include "engine/models/scene/Layer.h"
#include "game/kit/LiveActors.h"
#include "platform/app/Application.h"
#include "platform/app/SyntheticInput.h"
#include "platform/display/BitmapData.h"
#include "runtime/Random.h"
#include "support/EngineStatics.h"
#include "support/game/RecordingG.h"

namespace game_testing {

using com::quentyl::Engine;
using com::quentyl::behavior::Script;
using platform::MouseButton;
using platform::SyntheticInput;

namespace {

// Any scale not listed, including 1, falls back to "1x": a scale of 2.5 loads the "1x" images
// while the window is still sized 2.5 times the stage.
const char* imageSetOf(double scale) {
  if (scale == 1.5) return "1.5x";
  if (scale == 2) return "2x";
  if (scale == 3) return "3x";
  if (scale == 4) return "4x";
  return "1x";
}

}  // namespace

GameHarness::GameHarness(const Options& options) : options_(options) {
  testing_support::resetEngineStatics();
  rt::Random::seed(options.seed);
  game_.emplace(PL_GAME_DATA_DIR, imageSetOf(options.scale));
  Engine::SCALE = options.scale;
  com::quentyl::Data::getWith(std::make_shared<scripts::MyAssets>());
  // The override makes the engine start in kQuietScene rather than in the data's own first scene.
  com::quentyl::GameConfig::setOverride("initSceneID", kQuietScene);

  testing_support::HeadlessApp::Options window;
  // The sizes are truncated to whole pixels: scale 1.5 gives a window of 720 by 405.
  window.width = static_cast<int32_t>(480 * options.scale);
  window.height = static_cast<int32_t>(270 * options.scale);
  app_ = std::make_unique<testing_support::HeadlessApp>(
      [this] {
        auto* a = platform::Application::current();
        Engine::stage = a->stagePtr();
        // The engine is handed the harness's records, so its overrides write into the same
        // GameRecords the tests read.
        engine_ = std::make_shared<RecordingEngine>(a->root(), records);
        Engine::engine = engine_;
      },
      window);
  // installRecorders dereferences engine_, so it relies on the start callback having run by this
  // point.
  installRecorders();
  // The first frame only starts the step clock; the quiet scene's fade-in then runs out.
  tick();
  // This gives the transition at most 60 more frames (600 ms at the starting 10 ms frame) and
  // reports nothing if it is still running after them.
  for (int i = 0; i < 60 && engine_->isTransitioning(); ++i) tick();
  // setAttribute's qualified call skips the recording override, so these start values never appear
  // in records.writes.
  for (const auto& [name, value] : options.attributes) setAttribute(name, value);
  enter(options.scene);
}

// Teardown runs in reverse order of construction: the application, then the engine, then the
// statics reset so the next harness starts clean, and the sample data last.
GameHarness::~GameHarness() {
  app_.reset();
  engine_.reset();
  testing_support::resetEngineStatics();
  game_.reset();
}

void GameHarness::installRecorders() {
  for (int32_t n = 0; n < Script::CHANNELS; ++n)
    engine_->channels->set(n, rt::Value(std::make_shared<RecordingSoundChannel>(engine_.get(), n, records)));
  engine_->g = std::make_shared<RecordingG>(records, [this](const platform::Graphics* g) { return layerOf(g); });
  engine_->recording = true;
}

// Finds the layer whose overlay draws with this graphics object by comparing pointers. A null
// pointer, a missing layer map or no match all give "", the default surface in DrawnText and
// DrawnBox.
std::string GameHarness::layerOf(const platform::Graphics* graphics) const {
  if (!graphics || !engine_->layersByName) return "";
  for (auto& [name, value] : *engine_->layersByName)
    if (auto layer = value.as<com::quentyl::models::scene::Layer>())
      if (layer->overlay && layer->overlay->graphicsPtr().get() == graphics) return name;
  return "";
}

void GameHarness::tick() {
  clockMs_ += frameMs_;
  ++records.frame;
  // clockMs_ is never reset, unlike records.now. After three 10 ms frames it is 30, and the
  // application ticks at 0.0305 s.
  app_->tickAt((static_cast<double>(clockMs_) + 0.5) / 1000);
}

void GameHarness::step(int count) {
  for (int i = 0; i < count; ++i) {
    // Now is advanced before the tick, so anything recorded during a frame carries the time at
    // that frame's end.
    records.now += frameMs_;
    tick();
    // Frames 10 ms apart run exactly one fixed step each once the first has primed
    // the engine's accumulator with 10 ms.
    if (frameMs_ == 10 && engine_->acc != 10)
      ADD_FAILURE() << "a frame ran other than one step (accumulator " << engine_->acc << ")";
  }
}

// The 1e-9 absorbs floating error in the division. wait(200) at 10 ms is exactly 20 steps,
// wait(205) is 21, and zero or negative waits step nothing.
void GameHarness::wait(double ms) { step(static_cast<int>(std::ceil(ms / frameMs_ - 1e-9))); }

void GameHarness::setFrameLength(int ms) {
  // A length out of range is reported and ignored; the previous frame length stays.
  if (ms < 10 || ms > 200) {
    ADD_FAILURE() << "a frame of " << ms << " ms: the engine steps 10 ms at a time and caps a frame at 200 ms";
    return;
  }
  frameMs_ = ms;
}

void GameHarness::enter(int32_t scene) {
  // The qualified call bypasses RecordingEngine::switchScene, so entering a room is not recorded
  // as a switch. Now is reset before each tick, so the frame that loads the scene is stamped 0.
  engine_->Engine::switchScene(scene);
  for (int i = 0; i < 100; ++i) {
    records.now = 0;
    tick();
    if (!engine_->leave && engine_->scene && engine_->scene->ID == scene) return;
  }
  ADD_FAILURE() << "scene " << scene << " was not entered";
}

std::string GameHarness::sceneName() const { return engine_->scene ? engine_->scene->name : ""; }

namespace {
// Rounds to the nearest pixel: 100.5 at scale 1.5 is 150.75, which becomes pixel 151.
int px(double v, double scale) { return static_cast<int>(std::lround(v * scale)); }
}  // namespace

void GameHarness::moveMouse(double x, double y) {
  SyntheticInput::mouseMove(px(x, options_.scale), px(y, options_.scale));
}

void GameHarness::pressMouse(double x, double y) {
  SyntheticInput::mouseButton(MouseButton::Left, true, px(x, options_.scale), px(y, options_.scale));
}

void GameHarness::releaseMouse(double x, double y) {
  SyntheticInput::mouseButton(MouseButton::Left, false, px(x, options_.scale), px(y, options_.scale));
}

// The press and the release land in separate frames, so a click takes two frames of harness time.
void GameHarness::click(double x, double y) {
  pressMouse(x, y);
  step();
  releaseMouse(x, y);
  step();
}

void GameHarness::pressKey(const std::string& keyName) { SyntheticInput::key(keyName, true); }

void GameHarness::releaseKey(const std::string& keyName) { SyntheticInput::key(keyName, false); }

rt::Value GameHarness::attribute(const std::string& name) const { return engine_->getGameAttribute(name); }

void GameHarness::setAttribute(const std::string& name, const rt::Value& value) {
  engine_->Engine::setGameAttribute(name, value);
}

rt::Value GameHarness::say(const std::string& behaviour, const std::string& message, const rt::ListPtr& args) {
  return Script::sayToScene(behaviour, message, args);
}

rt::Value GameHarness::shout(const std::string& message, const rt::ListPtr& args) {
  return Script::shoutToScene(message, args);
}

std::shared_ptr<Script> GameHarness::behaviour(const std::string& name) const {
  // A missing behaviour map or an unknown name gives a null script, not a failure.
  auto b = engine_->behaviors ? engine_->behaviors->get(name) : nullptr;
  return b ? b->script : nullptr;
}

std::shared_ptr<Script> GameHarness::behaviourOf(const ActorPtr& actor, const std::string& name) {
  auto b = actor && actor->behaviors ? actor->behaviors->get(name) : nullptr;
  return b ? b->script : nullptr;
}

void GameHarness::watch(const std::string& behaviourName, const std::vector<std::string>& fields) {
  watch(behaviour(behaviourName), behaviourName, fields);
}

void GameHarness::watch(const std::shared_ptr<Script>& script, const std::string& label,
                        const std::vector<std::string>& fields) {
  if (!script) {
    ADD_FAILURE() << "no behaviour " << label << " to watch";
    return;
  }
  // Each listener captures this and appends to records with the time at the moment the
  // announcement fires, so the harness must outlive the watched script's announcements.
  for (const auto& field : fields)
    script->addPropertyChangeListener(field, rt::Value(), rt::fn([this, label, field](const rt::Value& value) {
                                        records.changes.push_back({label, field, value, records.now});
                                      }));
}

rt::Value GameHarness::field(const std::string& behaviourName, const std::string& fieldName) const {
  auto script = behaviour(behaviourName);
  return script ? script->getField(fieldName) : rt::Value();
}

void GameHarness::enable(const std::string& behaviourName) { Script::enableBehaviorForScene(behaviourName); }

void GameHarness::disable(const std::string& behaviourName) { Script::disableBehaviorForScene(behaviourName); }

std::vector<ActorPtr> GameHarness::actorsOfType(int32_t typeId) const { return scripts::kit::liveActorsOfType(typeId); }

void GameHarness::pause() { engine_->pause(); }

void GameHarness::unpause() { engine_->unpause(); }

RecordingSoundChannel& GameHarness::channel(int32_t n) const {
  // Reads the RecordingSoundChannel that installRecorders placed at n.
  return *engine_->channels->get(n).as<RecordingSoundChannel>();
}

// The offscreen window's own surface keeps the size it was made with, so the stage is
// drawn into a bitmap of its full size instead.
void GameHarness::render() {
  auto& stage = platform::Application::current()->stage();
  // The picture starts as opaque black, so stage areas nothing draws on read as 0 in rgb.
  frame_ = platform::BitmapData::create(static_cast<int32_t>(480 * options_.scale),
                                        static_cast<int32_t>(270 * options_.scale), false, 0xFF000000);
  frame_->draw(stage);
}

uint32_t GameHarness::rgb(double x, double y) const {
  // Before any render, and for positions off the picture, this returns 0, the same value as a
  // black pixel. The alpha byte is masked off, leaving 0xRRGGBB.
  if (!frame_) return 0;
  const int px_ = px(x, options_.scale), py_ = px(y, options_.scale);
  if (px_ < 0 || py_ < 0 || px_ >= frame_->width() || py_ >= frame_->height()) return 0;
  return frame_->getPixel32(px_, py_) & 0xFFFFFF;
}

}  // namespace game_testing

// Actors at scale: a scene of 1,000 animated, moving actors of one type (one sprite
// sheet), at drawing scale 4 on a 1920 by 1080 window. One benchmark runs fixed steps
// (the engine's update: every actor's motion, animation and drawing-data test); the
// other plays whole frames: a fixed step, the frame's pass over the actors
// (transforms of those that moved, sheets whose frame changed) and the draw pass, the
// renderer's build of the frame, its GL submission and the swap, then glFinish.
// frame_cpu_ms is the thread's CPU for all of it, frame_total_ms the wall time until
// the GL has drawn the frame; the other counters split them. Targets: a step under
// 1 ms; a frame under 2 ms of CPU, the actors drawn in one batch (draw_calls).
// The first frame is drawn before the timed ones and reported apart (first_frame_ms,
// first_frame_uploads): it copies the sheet into the atlas and, first in the process,
// has Mesa compile its shaders, which on a loaded machine could otherwise be the whole
// report of a benchmark that runs few iterations.
// Run headless with SDL_VIDEODRIVER=offscreen.

#include <benchmark/benchmark.h>

#include "BenchWindow.h"
#include "RunningEngine.h"
#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/models/actor/ActorType.h"
#include "platform/Clock.h"
#include "platform/display/Stage.h"
#include "platform/render/GLES.h"
#include "platform/window/Window.h"
#include "runtime/Random.h"

namespace {

using namespace com::quentyl;

constexpr int kActors = 1000;
constexpr int kLanternType = 9001;  // "Lit": a looping two-frame animation, one sheet
constexpr int kPlainScene = 15;     // one actor layer (id 0) over a background
constexpr int kIntroAtlas = 1;

// The sample game data, an engine on a plain scene at drawing scale 4, and the
// actors spread over the view, each moving slowly in its own direction.
class ActorScene {
 public:
  ActorScene() {
    Data::get()->loadAtlas(kIntroAtlas);  // the lantern's sheet
    auto type = Data::get()->resources->get(kLanternType).as<models::actor::ActorType>();
    rt::Random::seed(7);
    for (int i = 0; i < kActors; ++i) {
      auto a = engine->createActorOfType(type, 40 + rt::Random::next() * 380, 30 + rt::Random::next() * 200, 0);
      a->setVelocity(rt::Random::next() * 360, 0.5);
      actors_.push_back(a);
    }
    while (engine->isTransitioning()) frame(16);
  }

  // Now and then every actor turns back, so that they stay in view however long the
  // benchmark runs.
  void turnNowAndThen() {
    if (++steps_ % 1000 != 0) return;
    for (auto& a : actors_) {
      a->xSpeed = -a->xSpeed;
      a->ySpeed = -a->ySpeed;
    }
  }
  void step() {
    turnNowAndThen();
    platform::Clock::advance(0.01);
    engine->update(Engine::STEP_SIZE);
  }
  // The frame's pass over the actors and the draw pass, without steps.
  void framePass() {
    engine->acc = 0;
    engine->postUpdate(static_cast<double>(platform::Clock::millis()));
  }
  void frame(double ms) {
    platform::Clock::advance(ms / 1000);
    stage->broadcast(platform::Event::ENTER_FRAME);
  }

 private:
  bool windowOpen_ = (bench::window(), true);  // the GL context before anything loads images
  bench::RunningEngine run_{bench::RunningEngine::Options{kPlainScene, 4}};

 public:
  const std::shared_ptr<Engine>& engine = run_.engine;
  const platform::StagePtr& stage = run_.stage();

 private:
  std::vector<std::shared_ptr<models::Actor>> actors_;
  int steps_ = 0;
};

void BM_StepOfAThousandActors(benchmark::State& state) {
  ActorScene scene;
  for (auto _ : state) scene.step();
  int updated = 0;
  for (auto& [id, v] : *scene.engine->allActors) updated += v.as<models::Actor>()->isOnScreenCache;
  state.counters["actors_on_screen"] = updated;
}
BENCHMARK(BM_StepOfAThousandActors)->Unit(benchmark::kMillisecond);

void BM_FrameOfAThousandActors(benchmark::State& state) {
  ActorScene scene;
  bench::RenderedFrames frames;
  platform::gles::finish();
  const double first0 = bench::threadSeconds();
  scene.step();
  scene.framePass();
  frames.render(*scene.stage);
  const double firstFrame = bench::threadSeconds() - first0;
  const double firstUploads = frames.uploads;
  frames = {};
  double cpu = 0, wall = 0, step = 0, pass = 0;
  for (auto _ : state) {
    const double c0 = bench::threadSeconds(), w0 = bench::wallSeconds();
    scene.step();  // something to draw anew: moved actors, changed frames
    const double c1 = bench::threadSeconds();
    scene.framePass();
    const double c2 = bench::threadSeconds();
    frames.render(*scene.stage);
    cpu += bench::threadSeconds() - c0;
    wall += bench::wallSeconds() - w0;
    step += c1 - c0;
    pass += c2 - c1;
  }
  double n = static_cast<double>(state.iterations());
  auto ms = [n](double seconds) { return seconds / n * 1000.0; };
  state.counters["frame_cpu_ms"] = ms(cpu);
  state.counters["frame_total_ms"] = ms(wall);
  state.counters["step_ms"] = ms(step);
  state.counters["actor_pass_ms"] = ms(pass);
  state.counters["render_build_ms"] = ms(frames.buildSeconds);
  state.counters["gl_submit_ms"] = ms(frames.submitSeconds);
  state.counters["swap_ms"] = ms(frames.swapSeconds);
  state.counters["gpu_wait_ms"] = ms(frames.finishSeconds);
  state.counters["draw_calls"] = frames.drawCalls;
  state.counters["uploads_per_frame"] = frames.uploads / n;
  state.counters["vertices"] = frames.vertices;
  state.counters["first_frame_ms"] = firstFrame * 1000.0;
  state.counters["first_frame_uploads"] = firstUploads;
}
BENCHMARK(BM_FrameOfAThousandActors)->Unit(benchmark::kMillisecond);

}  // namespace

// A frame in each room of the game, as the player sees it at drawing scale 4 on a 1920
// by 1080 window: the room entered (its fade-in over and its entry task done) and drawn
// once, then per frame one fixed step, the frame's pass over the actors and the draw
// pass, the renderer's build of the frame, its GL submission and the swap, then
// glFinish. frame_cpu_ms is the thread's CPU for all of it; the other counters split
// it. The rooms are those the build holds (tests/support/game/RoomScenes.h); after the
// runs the heaviest room is named against the target: a frame under 1.5 ms of CPU.
//
// The room's first frame is timed apart (first_frame_ms): it copies the room's images
// into the atlas and, in the first room of the process, has Mesa compile its shaders,
// once, which an average over the frames would spread as a steady cost.
// Mesa's software rasteriser fills the window in threads of its own, as a GPU would in
// parallel (gpu_wait_ms is the wall time waiting for it in glFinish); the program asks
// for two of them, since on a single core (taskset -c 5) Mesa would otherwise fill in
// the calling thread and its fill would count as the frame's CPU.
// Run headless with SDL_VIDEODRIVER=offscreen.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "BenchWindow.h"
#include "RunningEngine.h"
#include "engine/Engine.h"
#include "engine/models/Scene.h"
#include "platform/Clock.h"
#include "platform/display/Stage.h"
#include "support/game/RoomScenes.h"

namespace {

using namespace com::quentyl;

constexpr double kTargetMs = 1.5;
// The room settles for this long before the frames are measured.
constexpr int kSettleFrames = 100;  // 100 frames of 16 ms
// Frames measured per room: short enough that rooms with timed sequences of their own
// are still the room at the end (left_room says when one was not).
constexpr int kFrames = 300;

class Room {
 public:
  explicit Room(int32_t scene) : scene_(scene) {
    for (int i = 0; i < kSettleFrames || engine->isTransitioning(); ++i) frame(16);
  }
  void step() {
    platform::Clock::advance(0.01);
    engine->update(Engine::STEP_SIZE);
  }
  void framePass() {
    engine->acc = 0;
    engine->postUpdate(static_cast<double>(platform::Clock::millis()));
  }
  bool left() const { return !engine->scene || engine->scene->ID != scene_; }

 private:
  void frame(double ms) {
    platform::Clock::advance(ms / 1000);
    stage->broadcast(platform::Event::ENTER_FRAME);
  }

  int32_t scene_;
  bool windowOpen_ = (bench::window(), true);  // the GL context before anything loads images
  bench::RunningEngine run_{bench::RunningEngine::Options{scene_, 4}};

 public:
  const std::shared_ptr<Engine>& engine = run_.engine;
  const platform::StagePtr& stage = run_.stage();
};

void frameInRoom(benchmark::State& state, int32_t scene) {
  Room room(scene);
  bench::RenderedFrames frames;
  const double first0 = bench::threadSeconds();
  frames.render(*room.stage);
  const double firstFrame = bench::threadSeconds() - first0;
  frames = {};
  double cpu = 0, step = 0, pass = 0;
  for (auto _ : state) {
    const double c0 = bench::threadSeconds();
    room.step();
    const double c1 = bench::threadSeconds();
    room.framePass();
    const double c2 = bench::threadSeconds();
    frames.render(*room.stage);
    cpu += bench::threadSeconds() - c0;
    step += c1 - c0;
    pass += c2 - c1;
  }
  const double n = static_cast<double>(state.iterations());
  auto ms = [n](double seconds) { return seconds / n * 1000.0; };
  state.counters["frame_cpu_ms"] = ms(cpu);
  state.counters["step_ms"] = ms(step);
  state.counters["draw_pass_ms"] = ms(pass);
  state.counters["render_build_ms"] = ms(frames.buildSeconds);
  state.counters["gl_submit_ms"] = ms(frames.submitSeconds);
  state.counters["gpu_wait_ms"] = ms(frames.finishSeconds);
  state.counters["first_frame_ms"] = firstFrame * 1000.0;
  state.counters["draw_calls"] = frames.drawCalls;
  state.counters["uploads"] = frames.uploads / n;
  state.counters["left_room"] = room.left() ? 1 : 0;
}

// The console report, and the heaviest room's frame after it.
class HeaviestRoom : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
      auto it = run.counters.find("frame_cpu_ms");
      if (it == run.counters.end() || run.error_occurred) continue;
      const double ms = it->second.value;
      if (ms > heaviest_.second) heaviest_ = {run.benchmark_name(), ms};
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (heaviest_.first.empty()) return;
    std::printf("Heaviest room: %s, %.3f ms of CPU per frame (target %.1f ms): %s\n", heaviest_.first.c_str(),
                heaviest_.second, kTargetMs, heaviest_.second < kTargetMs ? "within" : "OVER");
  }

 private:
  std::pair<std::string, double> heaviest_{"", 0};
};

}  // namespace

int main(int argc, char** argv) {
  setenv("LP_NUM_THREADS", "2", 0);
  benchmark::Initialize(&argc, argv);
  for (int32_t scene : game_testing::roomScenes())
    benchmark::RegisterBenchmark(("BM_FrameInRoom/" + std::to_string(scene)).c_str(), frameInRoom, scene)
        ->Iterations(kFrames)
        ->Unit(benchmark::kMillisecond);
  HeaviestRoom reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

// Start-up on the sample data, from a fresh process each time (FreshProcess.h), split
// by step: the window and its GL context, the asset manifest, the game data (the XML
// files, every resource, the images of the atlases for every scene, the sounds), the
// engine and its first scene (screen scaling, layers, the first scene's atlases and
// actors), and the first frame (its frame event, drawing, glFinish, showing). The
// step counters are milliseconds of wall time, the *_cpu_ms ones the main thread's CPU
// time in the step; start_ms is the sum of the wall times and start_cpu_ms that of the
// CPU times. A second benchmark
// runs the game's executable itself until its first frame event (made to fail with
// PL_FAULT=frame, so the process then ends), which adds the process's own start:
// loading the program and its libraries. The same two measures are taken for a start
// straight into the title screen (scene 42), whose first frame follows its own start:
// the scenery, the opening sound and the drawing of its texts. Target: start to first
// frame under 300 ms (Release).
// Run headless with SDL_VIDEODRIVER=offscreen and SDL_AUDIODRIVER=dummy.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "FreshProcess.h"
#include "app/Universal.h"
#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/GameConfig.h"
#include "platform/app/Application.h"
#include "platform/assets/Assets.h"
#include "platform/render/GLES.h"
#include "platform/system/Capabilities.h"
#include "platform/window/Window.h"
#include "runtime/Trace.h"

extern char** environ;

namespace {

using namespace com::quentyl;

enum Step { WINDOW, MANIFEST, GAME_DATA, FIRST_SCENE, FIRST_FRAME, STEPS };
constexpr const char* kStepNames[STEPS] = {"window_ms", "manifest_ms", "game_data_ms", "first_scene_ms",
                                           "first_frame_ms"};
constexpr const char* kStepCpuNames[STEPS] = {"window_cpu_ms", "manifest_cpu_ms", "game_data_cpu_ms",
                                              "first_scene_cpu_ms", "first_frame_cpu_ms"};

// The start road of the game into the scene (the project's first scene when 0), step
// by step, in this (child) process.
std::vector<double> startOnce(int32_t scene) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  rt::setTraceSink([](const std::string&) {});
  // Wall time of each step, then the main thread's CPU time of each step.
  std::vector<double> seconds(2 * STEPS, 0.0);
  double t = bench::wallSeconds(), c = bench::threadSeconds();
  auto lap = [&](Step s) {
    const double now = bench::wallSeconds(), cpu = bench::threadSeconds();
    seconds[s] = now - t;
    seconds[STEPS + s] = cpu - c;
    t = now;
    c = cpu;
  };

  platform::WindowOptions o;
  o.title = "start";
  o.width = 1920;
  o.height = 1080;
  o.vsync = false;
  o.hidden = true;
  auto window = platform::Window::create(o);
  lap(WINDOW);

  platform::Capabilities::setOverride(platform::ScreenCapabilities{1920, 1080, 96});
  platform::Application::setHost({window.get(), false});
  platform::WindowRequest request;
  request.width = 1920;
  request.height = 1080;
  request.frameRate = 65;
  platform::Application::createWindow(
      [&] {
        auto* application = platform::Application::current();
        application->stage().setAlign(platform::StageAlign::TopLeft);
        application->stage().setScaleMode(platform::StageScaleMode::NoScale);
        application->root()->loaderInfo = std::make_shared<platform::LoaderInfo>();
        std::filesystem::current_path(PL_GAME_DATA_DIR);
        platform::Assets::initialize({});
        lap(MANIFEST);
        // The image set that screen scaling chooses for a 1920 by 1080 screen, so that
        // the game data loads ahead of the engine that would load it.
        Engine::IMG_BASE = "4x";
        Engine::SCALE = 4;
        Data::get();
        lap(GAME_DATA);
        if (scene != 0) GameConfig::setOverride("initSceneID", rt::Value(scene));
        app::Universal::main();
        lap(FIRST_SCENE);
      },
      request);
  auto& application = *platform::Application::current();
  application.enterFrame();
  application.render();
  platform::gles::finish();
  application.present();
  lap(FIRST_FRAME);
  return seconds;
}

void BM_StartToFirstFrame(benchmark::State& state) {
  const auto scene = static_cast<int32_t>(state.range(0));
  std::vector<double> sums(2 * STEPS, 0.0);
  for (auto _ : state) {
    auto figures = bench::inFreshProcess([scene] { return startOnce(scene); });
    if (figures.size() != 2 * STEPS) {
      state.SkipWithError("the start failed in the child process");
      return;
    }
    double total = 0;
    for (size_t i = 0; i < 2 * STEPS; ++i) sums[i] += figures[i];
    for (size_t i = 0; i < STEPS; ++i) total += figures[i];
    state.SetIterationTime(total);
  }
  const double n = static_cast<double>(state.iterations());
  double total = 0, cpu = 0;
  for (size_t i = 0; i < STEPS; ++i) {
    state.counters[kStepNames[i]] = sums[i] / n * 1000.0;
    state.counters[kStepCpuNames[i]] = sums[STEPS + i] / n * 1000.0;
    total += sums[i];
    cpu += sums[STEPS + i];
  }
  state.counters["start_ms"] = total / n * 1000.0;
  state.counters["start_cpu_ms"] = cpu / n * 1000.0;
}
// Argument: the first scene (0: the project's own, the boot splash; 42: the title).
BENCHMARK(BM_StartToFirstFrame)->Arg(0)->Arg(42)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// The game's executable from exec to its first frame event and its exit.
void BM_ExecToFirstFrameEvent(benchmark::State& state) {
  const std::string exe = std::string(PL_GAME_DATA_DIR) + "/pale_lantern";
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.emplace_back("PL_FAULT=frame");
  if (state.range(0) != 0) env.emplace_back("PL_START_SCENE=" + std::to_string(state.range(0)));
  env.emplace_back("SDL_VIDEODRIVER=offscreen");
  env.emplace_back("SDL_AUDIODRIVER=dummy");
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string arg0 = exe;
  char* argv[] = {arg0.data(), nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    const double t0 = bench::wallSeconds();
    pid_t pid = 0;
    if (posix_spawn(&pid, exe.c_str(), &quiet, nullptr, argv, envp.data()) != 0) {
      state.SkipWithError("cannot start the game");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    state.SetIterationTime(bench::wallSeconds() - t0);
    // PL_FAULT=frame ends the run with exit code 1 at the first frame event.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 1) {
      state.SkipWithError("the game did not reach its first frame event");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&quiet);
}
BENCHMARK(BM_ExecToFirstFrameEvent)->Arg(0)->Arg(42)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

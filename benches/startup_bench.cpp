// Start-up on the sample data, from a fresh process each time (FreshProcess.h), on two
// paths side by side:
//
// - Offscreen (BM_StartToFirstFrame): the offscreen video driver, the start road split
//   by step: the window and its GL context, the asset manifest, the game data (the XML
//   files, every resource, the images of the atlases for every scene, the sounds), the
//   engine and its first scene (screen scaling, layers, the first scene's atlases and
//   actors), and the first frame (its frame event, drawing, glFinish, showing). The
//   screen is made to read 1920 by 1080, so the 4x image set loads.
// - On screen (BM_StartOnScreen): a player's start, on an X server of the benchmark's
//   own with a 1920 by 1080 screen (PrivateXServer.h) and the X11 video driver: the
//   game's own start (ApplicationMain::main, which makes the window, then the start
//   callback, where screen scaling reads the real screen and chooses the 4x set), then
//   the first frame, drawn, finished and shown.
//
// The step counters are milliseconds of wall time, the *_cpu_ms ones the main thread's
// CPU time in the step; start_ms is the sum of the wall times, start_cpu_ms that of
// the main thread's CPU; process_cpu_ms is the CPU time of all the process's threads
// (image decoding on several threads, the GL driver's) and peak_rss_mb its peak
// resident memory (the benchmark's own few megabytes included). Each is run into the
// boot splash (argument 0, the project's first scene) and straight into the title
// screen (42), whose first frame follows its own start: the scenery, the opening sound
// and the drawing of its texts.
//
// BM_ExecToFirstFrameEvent runs the game's executable itself until its first frame
// event (made to fail with PL_FAULT=frame, so the process then ends), which adds the
// process's own start (loading the program and its libraries), offscreen (second
// argument 0: the screen reads 1024 by 768 and the 2x set loads) and on the X server
// (1). Exec to the first frame shown is that plus the first frame's own time above.
//
// Target: the title's first frame at 4x under 300 ms of CPU (Release).
// Run headless with SDL_AUDIODRIVER=dummy; Xvfb must be installed for the on-screen
// path. PL_STARTUP_RUNS=<n> runs each start n times instead of 10: one run under
// callgrind (valgrind --tool=callgrind startup_bench --benchmark_filter=...) writes the
// instruction count of one whole start, in the file of the forked child.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "FreshProcess.h"
#include "PrivateXServer.h"
#include "app/ApplicationMain.h"
#include "app/Universal.h"
#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/GameConfig.h"
#include "platform/app/Application.h"
#include "platform/assets/Assets.h"
#include "platform/render/GLES.h"
#include "platform/system/Capabilities.h"
#include "platform/system/Process.h"
#include "platform/window/Window.h"
#include "runtime/Trace.h"

extern char** environ;

namespace {

using namespace com::quentyl;

constexpr const char* kScreen = "1920x1080";

// The starts per benchmark: 10, or PL_STARTUP_RUNS.
benchmark::IterationCount runs() {
  const char* text = std::getenv("PL_STARTUP_RUNS");
  const long n = text ? std::strtol(text, nullptr, 10) : 0;
  return n > 0 ? n : 10;
}

bench::PrivateXServer& xServer() {
  static bench::PrivateXServer server(kScreen);
  return server;
}

double seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; }

// The process's CPU time (all threads) and peak resident memory in megabytes.
std::vector<double> processFigures(const rusage& u) {
  return {seconds(u.ru_utime) + seconds(u.ru_stime), static_cast<double>(u.ru_maxrss) / 1024.0};
}

std::vector<double> ownProcessFigures() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return processFigures(u);
}

// Wall and main-thread CPU seconds of consecutive steps.
class Laps {
 public:
  explicit Laps(size_t steps) : wall_(steps, 0.0), cpu_(steps, 0.0) {}
  void lap(size_t step) {
    const double now = bench::wallSeconds(), cpu = bench::threadSeconds();
    wall_[step] = now - t_;
    cpu_[step] = cpu - c_;
    t_ = now;
    c_ = cpu;
  }
  // Wall times, then CPU times, then the process's figures.
  std::vector<double> figures() const {
    std::vector<double> out = wall_;
    out.insert(out.end(), cpu_.begin(), cpu_.end());
    for (double f : ownProcessFigures()) out.push_back(f);
    return out;
  }

 private:
  std::vector<double> wall_, cpu_;
  double t_ = bench::wallSeconds(), c_ = bench::threadSeconds();
};

// Runs the child's start in fresh processes and sets the counters: per step, wall and
// main-thread CPU in milliseconds; their sums; the process's CPU and peak memory; and
// the mean of each figure the child adds after those, under the names given.
void runStarts(benchmark::State& state, const std::vector<std::string>& steps, const std::vector<std::string>& extras,
               const std::function<std::vector<double>()>& start) {
  const size_t n = steps.size(), count = 2 * n + 2 + extras.size();
  std::vector<double> sums(count, 0.0);
  for (auto _ : state) {
    auto figures = bench::inFreshProcess(start);
    if (figures.size() != count) {
      state.SkipWithError("the start failed in the child process");
      return;
    }
    double total = 0;
    for (size_t i = 0; i < count; ++i) sums[i] += figures[i];
    for (size_t i = 0; i < n; ++i) total += figures[i];
    state.SetIterationTime(total);
  }
  const double runs = static_cast<double>(state.iterations());
  double total = 0, cpu = 0;
  for (size_t i = 0; i < n; ++i) {
    state.counters[steps[i] + "_ms"] = sums[i] / runs * 1000.0;
    state.counters[steps[i] + "_cpu_ms"] = sums[n + i] / runs * 1000.0;
    total += sums[i];
    cpu += sums[n + i];
  }
  state.counters["start_ms"] = total / runs * 1000.0;
  state.counters["start_cpu_ms"] = cpu / runs * 1000.0;
  state.counters["process_cpu_ms"] = sums[2 * n] / runs * 1000.0;
  state.counters["peak_rss_mb"] = sums[2 * n + 1] / runs;
  for (size_t i = 0; i < extras.size(); ++i) state.counters[extras[i]] = sums[2 * n + 2 + i] / runs;
}

// The first frame of the application's stage: its frame event, drawing, glFinish (so
// the GL's share is counted), showing.
void firstFrame() {
  auto& application = *platform::Application::current();
  application.enterFrame();
  application.render();
  platform::gles::finish();
  application.present();
}

// The start road of the game into the scene (the project's first scene when 0), step
// by step, in this (child) process, on the offscreen driver.
std::vector<double> startOffscreen(int32_t scene) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  rt::setTraceSink([](const std::string&) {});
  enum { WINDOW, MANIFEST, GAME_DATA, FIRST_SCENE, FIRST_FRAME };
  Laps laps(5);

  platform::WindowOptions o;
  o.title = "start";
  o.width = 1920;
  o.height = 1080;
  o.vsync = false;
  o.hidden = true;
  auto window = platform::Window::create(o);
  laps.lap(WINDOW);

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
        laps.lap(MANIFEST);
        // The image set that screen scaling chooses for a 1920 by 1080 screen, so that
        // the game data loads ahead of the engine that would load it.
        Engine::IMG_BASE = "4x";
        Engine::SCALE = 4;
        Data::get();
        laps.lap(GAME_DATA);
        if (scene != 0) GameConfig::setOverride("initSceneID", rt::Value(scene));
        app::Universal::main();
        laps.lap(FIRST_SCENE);
      },
      request);
  firstFrame();
  laps.lap(FIRST_FRAME);
  return laps.figures();
}

void BM_StartToFirstFrame(benchmark::State& state) {
  const auto scene = static_cast<int32_t>(state.range(0));
  runStarts(state, {"window", "manifest", "game_data", "first_scene", "first_frame"}, {},
            [scene] { return startOffscreen(scene); });
}
// Argument: the first scene (0: the project's own, the boot splash; 42: the title).
BENCHMARK(BM_StartToFirstFrame)->Arg(0)->Arg(42)->UseManualTime()->Iterations(runs())->Unit(benchmark::kMillisecond);

// A player's start into the scene, in this (child) process: the game's own start on
// the X server's screen, then its first frame. The image set's scale is added.
std::vector<double> startOnScreen(int32_t scene, const std::string& display) {
  setenv("DISPLAY", display.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (scene != 0)
    setenv("PL_START_SCENE", std::to_string(scene).c_str(), 1);
  else
    unsetenv("PL_START_SCENE");
  rt::setTraceSink([](const std::string&) {});
  platform::Process::setExecutablePath(std::string(PL_GAME_DATA_DIR) + "/pale_lantern");
  platform::Application::setHost({nullptr, false});
  enum { START, FIRST_FRAME };
  Laps laps(2);
  if (app::ApplicationMain::main() != 0) return {};
  laps.lap(START);
  firstFrame();
  laps.lap(FIRST_FRAME);
  auto figures = laps.figures();
  figures.push_back(Engine::SCALE);
  return figures;
}

void BM_StartOnScreen(benchmark::State& state) {
  const auto scene = static_cast<int32_t>(state.range(0));
  const std::string display = xServer().display();
  if (display.empty()) {
    state.SkipWithError("Xvfb could not be started");
    return;
  }
  runStarts(state, {"start", "first_frame"}, {"image_scale"}, [&] { return startOnScreen(scene, display); });
}
BENCHMARK(BM_StartOnScreen)->Arg(0)->Arg(42)->UseManualTime()->Iterations(runs())->Unit(benchmark::kMillisecond);

// The game's executable from exec to its first frame event and its exit, offscreen
// (second argument 0) or on the X server's screen (1).
void BM_ExecToFirstFrameEvent(benchmark::State& state) {
  const std::string exe = std::string(PL_GAME_DATA_DIR) + "/pale_lantern";
  const bool onScreen = state.range(1) != 0;
  if (onScreen && xServer().display().empty()) {
    state.SkipWithError("Xvfb could not be started");
    return;
  }
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("SDL_VIDEODRIVER=", 0) != 0) env.push_back(entry);
  }
  env.emplace_back("PL_FAULT=frame");
  if (state.range(0) != 0) env.emplace_back("PL_START_SCENE=" + std::to_string(state.range(0)));
  if (onScreen) {
    env.emplace_back("DISPLAY=" + xServer().display());
    env.emplace_back("SDL_VIDEODRIVER=x11");
  } else {
    env.emplace_back("SDL_VIDEODRIVER=offscreen");
  }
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
  double cpu = 0, rss = 0;
  for (auto _ : state) {
    const double t0 = bench::wallSeconds();
    pid_t pid = 0;
    if (posix_spawn(&pid, exe.c_str(), &quiet, nullptr, argv, envp.data()) != 0) {
      state.SkipWithError("cannot start the game");
      break;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    state.SetIterationTime(bench::wallSeconds() - t0);
    // PL_FAULT=frame ends the run with exit code 1 at the first frame event.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 1) {
      state.SkipWithError("the game did not reach its first frame event");
      break;
    }
    auto figures = processFigures(usage);
    cpu += figures[0];
    rss += figures[1];
  }
  posix_spawn_file_actions_destroy(&quiet);
  const double runs = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["process_cpu_ms"] = cpu / runs * 1000.0;
  state.counters["peak_rss_mb"] = rss / runs;
}
BENCHMARK(BM_ExecToFirstFrameEvent)
    ->Args({0, 0})
    ->Args({42, 0})
    ->Args({0, 1})
    ->Args({42, 1})
    ->UseManualTime()
    ->Iterations(runs())
    ->Unit(benchmark::kMillisecond);

}  // namespace

// A scene at rest in the game's own executable, as a player without a working GPU
// driver has it: the X11 video driver on an X server of the benchmark's own with a 1920
// by 1080 screen (PrivateXServer.h), so the 4x image set, and Mesa's software
// rasteriser with four threads of its own. The game is started straight into the scene
// (PL_START_SCENE), left to settle after its first frame is on the screen (the second
// argument, in seconds: the room's fade-in and entry, the title's house rising), then
// held for 10 s of wall time with no input.
//
// Counters, over the 10 s: cpu_per_s, the CPU time of all the process's threads
// (main thread, rasteriser threads, audio) per second of wall time, so 1 is one core
// busy; frames_per_s, the frame events; drawn_per_s, the frames actually drawn and
// shown (a frame that shows what the window shows already is not drawn); and the counts
// themselves. A build without the drawn-frames trace (PL_TRACE_DRAWN) draws every frame:
// its drawn counts are its frame counts.
//
// PL_REST_GAME=<executable> measures another build of the game (an earlier one, for a
// figure before and after a change); by default the one beside the sample data.
// The figures are the process's, so they are read on a machine otherwise quiet.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchClock.h"
#include "PrivateXServer.h"

extern char** environ;

namespace {

constexpr double kHoldSeconds = 10;

bench::PrivateXServer& xServer() {
  static bench::PrivateXServer server("1920x1080");
  return server;
}

// The CPU seconds of all the process's threads so far (utime and stime of its stat).
double processCpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The fields after the command's name, which ends with the last ")".
  const size_t close = stat.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  double utime = 0, stime = 0;
  // State is field 3; utime and stime are fields 14 and 15.
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::stod(field);
    if (i == 15) stime = std::stod(field);
  }
  return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::string readAll(const std::string& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The frame events and the frames drawn so far, from the last traces of the output;
// drawn is -1 when the build does not trace it.
struct Counts {
  double frames = 0;
  double drawn = -1;
};

Counts countsIn(const std::string& out) {
  Counts c;
  const size_t frame = out.rfind(": Test hook: frame ");
  if (frame != std::string::npos) c.frames = std::atof(out.c_str() + frame + 19);
  const size_t drawn = out.rfind(": Test hook: drawn ");
  if (drawn != std::string::npos) {
    c.drawn = std::atof(out.c_str() + drawn + 19);
    const size_t of = out.find(" of ", drawn);
    if (of != std::string::npos) c.frames = std::max(c.frames, std::atof(out.c_str() + of + 4));
  }
  return c;
}

class RunningGame {
 public:
  RunningGame(const std::string& exe, int scene, const std::string& display, const std::string& outPath) {
    // The benchmark's environment but for what the run sets itself.
    auto setHere = [](const std::string& entry) {
      for (const char* name : {"DISPLAY=", "SDL_VIDEODRIVER=", "SDL_AUDIODRIVER=", "LP_NUM_THREADS=", "PL_"})
        if (entry.rfind(name, 0) == 0) return true;
      return false;
    };
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
      if (!setHere(*e)) env.emplace_back(*e);
    env.emplace_back("DISPLAY=" + display);
    env.emplace_back("SDL_VIDEODRIVER=x11");
    env.emplace_back("SDL_AUDIODRIVER=dummy");
    env.emplace_back("LP_NUM_THREADS=4");
    env.emplace_back("PL_START_SCENE=" + std::to_string(scene));
    env.emplace_back("PL_TRACE_FRAMES=1");
    env.emplace_back("PL_TRACE_DRAWN=1");
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string arg0 = exe;
    char* argv[] = {arg0.data(), nullptr};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawn(&pid_, exe.c_str(), &files, nullptr, argv, envp.data()) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&files);
  }
  ~RunningGame() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  RunningGame(const RunningGame&) = delete;
  RunningGame& operator=(const RunningGame&) = delete;

  pid_t pid() const { return pid_; }
  bool alive() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

 private:
  pid_t pid_ = 0;
};

void BM_AtRest(benchmark::State& state) {
  const int scene = static_cast<int>(state.range(0));
  const double settle = static_cast<double>(state.range(1));
  const char* chosen = std::getenv("PL_REST_GAME");
  const std::string exe = chosen && *chosen ? chosen : std::string(PL_GAME_DATA_DIR) + "/pale_lantern";
  const std::string display = xServer().display();
  if (display.empty()) {
    state.SkipWithError("Xvfb could not be started");
    return;
  }
  char dir[] = "/tmp/pl-rest-XXXXXX";
  if (!mkdtemp(dir)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string outPath = std::string(dir) + "/out";
  for (auto _ : state) {
    RunningGame game(exe, scene, display, outPath);
    if (game.pid() <= 0) {
      state.SkipWithError("cannot start the game");
      break;
    }
    const std::string presented = "Presented first frame of scene " + std::to_string(scene);
    const double deadline = bench::wallSeconds() + 120;
    while (readAll(outPath).find(presented) == std::string::npos) {
      if (!game.alive() || bench::wallSeconds() > deadline) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!game.alive() || readAll(outPath).find(presented) == std::string::npos) {
      state.SkipWithError("the scene was not shown");
      break;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(settle));
    const double w0 = bench::wallSeconds(), c0 = processCpuSeconds(game.pid());
    const Counts n0 = countsIn(readAll(outPath));
    std::this_thread::sleep_for(std::chrono::duration<double>(kHoldSeconds));
    const double w1 = bench::wallSeconds(), c1 = processCpuSeconds(game.pid());
    const Counts n1 = countsIn(readAll(outPath));
    if (!game.alive()) {
      state.SkipWithError("the game ended while held");
      break;
    }
    const double wall = w1 - w0;
    state.SetIterationTime(wall);
    const double frames = n1.frames - n0.frames;
    const double drawn = n1.drawn >= 0 ? n1.drawn - n0.drawn : frames;
    state.counters["cpu_per_s"] = (c1 - c0) / wall;
    state.counters["frames_per_s"] = frames / wall;
    state.counters["drawn_per_s"] = drawn / wall;
    state.counters["frames"] = frames;
    state.counters["drawn"] = drawn;
    state.counters["drawn_traced"] = n1.drawn >= 0 ? 1 : 0;
  }
  std::remove(outPath.c_str());
  rmdir(dir);
}
// Arguments: the scene (21: the hall; 42: the title, its clouds drifting) and the
// seconds it settles after its first frame is shown.
BENCHMARK(BM_AtRest)->Args({21, 3})->Args({42, 15})->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

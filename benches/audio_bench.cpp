// 32 channels playing at once on the real mixer: the eight music loops of the sample
// data and 24 short effects, each started again as soon as its end is delivered. SDL's
// dummy driver mixes in real time, so one iteration is one second of audio. The main
// thread works as the game's loop does at its 65 frames a second: it polls for ends and
// restarts effects once per frame and sleeps in between.
// Counters, per second of audio: mixer_core_percent is the mixer's share of one core
// (the CPU time of the process's other threads, SDL's audio thread, plus the main
// thread's time in polling and restarting); core_percent is the whole process's, its
// main thread's wake-ups included. Target: mixer under 2% of one core.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchClock.h"
#include "platform/media/Audio.h"
#include "platform/media/Sound.h"

namespace {

double processCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return s(u.ru_utime) + s(u.ru_stime);
}

// CPU seconds of every thread of the process but this one (from the scheduler's
// nanosecond counts).
double otherThreadsCpuSeconds() {
  const std::string self = std::to_string(gettid());
  double total = 0;
  DIR* dir = opendir("/proc/self/task");
  if (!dir) return 0;
  while (dirent* e = readdir(dir)) {
    const std::string tid = e->d_name;
    if (tid == "." || tid == ".." || tid == self) continue;
    std::ifstream in("/proc/self/task/" + tid + "/schedstat");
    double ns = 0;
    if (in >> ns) total += ns * 1e-9;
  }
  closedir(dir);
  return total;
}

platform::SoundPtr sampleSound(const std::string& folder, int id) {
  return platform::Sound::load(
      std::string(PL_GAME_DATA_DIR) + "/assets/" + folder + "/sound-" + std::to_string(id) + ".aud", folder == "music");
}

void BM_Mix32Channels(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::vector<platform::SoundPtr> music, effects;
  for (int id : {118, 123, 346, 359, 360, 363, 425, 1005}) music.push_back(sampleSound("music", id));
  for (int id : {37,  89,  108, 162, 265, 300, 345, 347, 367,  426,  427,  428,
                 429, 430, 767, 768, 995, 996, 997, 998, 1070, 1099, 1100, 1232})
    effects.push_back(sampleSound("sfx", id));
  for (auto& s : music)
    if (!s) state.SkipWithError("a music file is missing");
  for (auto& s : effects)
    if (!s) state.SkipWithError("an effect file is missing");
  std::vector<platform::SoundChannelPtr> playing;
  for (auto& s : music) playing.push_back(s->play(0, 100000000));
  for (auto& s : effects) playing.push_back(s->play());
  int restarts = 0;
  double cpu = 0, mixer = 0, wall = 0;
  for (auto _ : state) {
    const double cpu0 = processCpuSeconds(), others0 = otherThreadsCpuSeconds();
    double polling = 0;
    const auto t0 = std::chrono::steady_clock::now();
    auto elapsed = [&t0] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(); };
    for (int frame = 1; elapsed() < 1.0; ++frame) {
      const double p0 = bench::threadSeconds();
      platform::Audio::poll();
      for (size_t i = music.size(); i < playing.size(); ++i)
        if (!playing[i]->isPlaying()) {
          playing[i] = effects[i - music.size()]->play();
          ++restarts;
        }
      polling += bench::threadSeconds() - p0;
      std::this_thread::sleep_until(t0 + std::chrono::microseconds(frame * 1000000 / 65));
    }
    const double spent = processCpuSeconds() - cpu0;
    const double seconds = elapsed();
    cpu += spent;
    mixer += otherThreadsCpuSeconds() - others0 + polling;
    wall += seconds;
    state.SetIterationTime(spent);
  }
  state.counters["mixer_core_percent"] = 100 * mixer / wall;
  state.counters["core_percent"] = 100 * cpu / wall;
  state.counters["cpu_ms_per_audio_s"] = 1000 * cpu / wall;
  state.counters["channels"] = platform::Audio::busyChannels();
  state.counters["effect_restarts_per_s"] = restarts / wall;
  platform::Audio::stopAll();
}
BENCHMARK(BM_Mix32Channels)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

// Loading all game data (Data with the game model and scene list) of the generated
// sample set and of the synthetic set ten times its size, each load in a fresh
// process (wall time). Loading should grow no faster than the data, and the sample
// set should load in under 100 ms.
//
// The game model of the fuzz seeds' game.xml texts: the sample's, and the sample's with
// a collision group of id 65535 (which once cost a table of 65,536 by 65,536 cells).
// Each should take under 50 ms and 50 MB; `peak_mb` is the growth of the process's
// peak resident memory during the load.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "FreshProcess.h"

#include "engine/AssetLoader.h"
#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/models/GameModel.h"
#include "platform/assets/Assets.h"
#include "platform/assets/DefaultAssetLibrary.h"
#include "runtime/Trace.h"
#include "support/MemoryAssets.h"

namespace {

using namespace com::quentyl;

// Preloads the font descriptions of the image set, as the project tables do.
class FontPreloader : public AssetLoader {
 public:
  void loadResources(rt::StringMapPtr assets) override {
    std::string prefix = "assets/graphics/" + Engine::IMG_BASE + "/font-";
    for (auto& id : platform::Assets::list(platform::AssetType::TEXT))
      if (id.rfind(prefix, 0) == 0) assets->set(id.substr(prefix.size()), rt::Value(platform::Assets::getText(id)));
  }
  void loadScenes(rt::IntMapPtr) override {}
};

// Each load runs in a fresh process, so that neither an earlier load nor an earlier
// benchmark (warm allocator, caches, a larger heap) changes what it costs.
void loadAll(benchmark::State& state, const char* folder) {
  double resources = 0;
  for (auto _ : state) {
    auto figures = bench::inFreshProcess([folder]() -> std::vector<double> {
      std::filesystem::current_path(folder);
      rt::setTraceSink([](const std::string&) {});
      Engine::IMG_BASE = "4x";
      Engine::SCALE = 4;
      platform::Assets::registerLibrary("default", std::make_shared<platform::DefaultAssetLibrary>());
      const double t0 = bench::wallSeconds();
      auto data = Data::getWith(std::make_shared<FontPreloader>());
      models::GameModel::get()->loadScenes();
      const double seconds = bench::wallSeconds() - t0;
      return {seconds, static_cast<double>(data->resources->size())};
    });
    if (figures.size() != 2) {
      state.SkipWithError("the load failed in the child process");
      return;
    }
    state.SetIterationTime(figures[0]);
    resources = figures[1];
  }
  state.counters["resources"] = resources;
}

void BM_LoadSampleGameData(benchmark::State& state) { loadAll(state, PL_GAME_DATA_DIR); }
BENCHMARK(BM_LoadSampleGameData)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// The resident memory figures of /proc/self/status, in megabytes ("VmRSS", "VmHWM").
double statusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;
  return 0;
}

// The fuzz seed's text without its first byte (which chooses the file it replaces).
std::string seedText(const char* name) {
  std::ifstream in(std::string(PL_FUZZ_CORPUS_DIR) + "/game_data/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string s = text.str();
  return s.empty() ? s : s.substr(1);
}

void loadSeed(benchmark::State& state, const char* seed) {
  const std::string game = seedText(seed);
  if (game.empty()) {
    state.SkipWithError("the seed cannot be read");
    return;
  }
  double peak = 0;
  for (auto _ : state) {
    auto figures = bench::inFreshProcess([&game]() -> std::vector<double> {
      rt::setTraceSink([](const std::string&) {});
      testing_support::MemoryGame memory(game);
      // Clears the peak, so that it grows from the resident memory of now.
      std::ofstream("/proc/self/clear_refs") << "5";
      const double before = statusMegabytes("VmRSS");
      const double t0 = bench::wallSeconds();
      memory.load();
      models::GameModel::get()->loadScenes();
      const double seconds = bench::wallSeconds() - t0;
      return {seconds, statusMegabytes("VmHWM") - before};
    });
    if (figures.size() != 2) {
      state.SkipWithError("the load failed in the child process");
      return;
    }
    state.SetIterationTime(figures[0]);
    peak = std::max(peak, figures[1]);
  }
  state.counters["peak_mb"] = peak;
}

void BM_GameModelOfTheSampleSeed(benchmark::State& state) { loadSeed(state, "sample-game.xml"); }
BENCHMARK(BM_GameModelOfTheSampleSeed)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_GameModelWithGroup65535(benchmark::State& state) { loadSeed(state, "group-65535-game.xml"); }
BENCHMARK(BM_GameModelWithGroup65535)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

#ifdef PL_BENCH_DATA_DIR
void BM_LoadSyntheticGameDataX10(benchmark::State& state) { loadAll(state, PL_BENCH_DATA_DIR); }
BENCHMARK(BM_LoadSyntheticGameDataX10)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

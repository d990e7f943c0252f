// Loading all game data (Data with the game model and scene list) of the generated
// sample set and of the synthetic set ten times its size, each load in a fresh
// process (wall time). Loading should grow no faster than the data, and the sample
// set should load in under 100 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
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

#ifdef PL_BENCH_DATA_DIR
void BM_LoadSyntheticGameDataX10(benchmark::State& state) { loadAll(state, PL_BENCH_DATA_DIR); }
BENCHMARK(BM_LoadSyntheticGameDataX10)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

// Loading all game data (Data with the game model and scene list) of the generated
// sample set and of the synthetic set ten times its size. Loading should grow no
// faster than the data, and the sample set should load in under 100 ms.
#include <benchmark/benchmark.h>

#include <filesystem>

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

void loadAll(benchmark::State& state, const char* folder) {
  auto old = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  rt::setTraceSink([](const std::string&) {});
  Engine::IMG_BASE = "4x";
  Engine::SCALE = 4;
  platform::Assets::registerLibrary("default", std::make_shared<platform::DefaultAssetLibrary>());
  size_t resources = 0;
  for (auto _ : state) {
    Data::reset();
    auto data = Data::getWith(std::make_shared<FontPreloader>());
    models::GameModel::get()->loadScenes();
    resources = data->resources->size();
    benchmark::DoNotOptimize(data);
  }
  state.counters["resources"] = static_cast<double>(resources);
  Data::reset();
  platform::Assets::reset();
  rt::setTraceSink(nullptr);
  std::filesystem::current_path(old);
}

void BM_LoadSampleGameData(benchmark::State& state) { loadAll(state, PL_GAME_DATA_DIR); }
BENCHMARK(BM_LoadSampleGameData)->Unit(benchmark::kMillisecond);

#ifdef PL_BENCH_DATA_DIR
void BM_LoadSyntheticGameDataX10(benchmark::State& state) { loadAll(state, PL_BENCH_DATA_DIR); }
BENCHMARK(BM_LoadSyntheticGameDataX10)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

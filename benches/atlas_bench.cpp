// Images packed into shared textures, measured against the floor: 1,000 bitmaps at
// 1920 by 1080, each showing an image of its own (the case the atlas is for), beside
// 1,000 bitmaps that all show one image (what packing by hand into one texture
// gives: one texture, one draw call). Both run in one process, one after the other,
// with the same walk over 1,000 display objects. Counters: draw calls, the CPU of a
// frame in full (building it and the GL calls, without waiting for the GPU), of which
// building alone, and uploads per frame.
// Run headless with SDL_VIDEODRIVER=offscreen.

#include <benchmark/benchmark.h>

#include "BenchWindow.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"

using namespace platform;

namespace {

constexpr int kCount = 1000, kSide = 48;

StagePtr stageOf(const std::function<BitmapDataPtr(int)>& imageOf) {
  bench::window();
  auto stage = std::make_shared<Stage>();
  stage->setSize(1920, 1080);
  stage->setColor(0);
  for (int i = 0; i < kCount; ++i) {
    auto b = std::make_shared<Bitmap>(imageOf(i));
    b->setX((i * 37) % (1920 - kSide));
    b->setY((i * 53) % (1080 - kSide));
    stage->addChild(b);
  }
  return stage;
}

void run(benchmark::State& state, Stage& stage) {
  bench::RenderedFrames frames;
  frames.render(stage);  // the first frame uploads
  frames = {};
  for (auto _ : state) frames.render(stage);
  const double n = static_cast<double>(state.iterations());
  state.counters["draw_calls"] = frames.drawCalls;
  state.counters["cpu_ms"] = (frames.buildSeconds + frames.glSeconds) / n * 1000.0;
  state.counters["build_ms"] = frames.buildSeconds / n * 1000.0;
  state.counters["gl_ms"] = frames.glSeconds / n * 1000.0;
  state.counters["uploads"] = frames.uploads / n;
}

void BM_ThousandImagesPacked(benchmark::State& state) {
  std::vector<BitmapDataPtr> images;
  for (int i = 0; i < kCount; ++i)
    images.push_back(BitmapData::create(kSide, kSide, true, 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8)));
  auto stage = stageOf([&](int i) { return images[static_cast<size_t>(i)]; });
  run(state, *stage);
}
BENCHMARK(BM_ThousandImagesPacked)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_FloorThousandBitmapsOfOneTexture(benchmark::State& state) {
  auto shared = BitmapData::create(kSide, kSide, true, 0xFF336699);
  auto stage = stageOf([&](int) { return shared; });
  run(state, *stage);
}
BENCHMARK(BM_FloorThousandBitmapsOfOneTexture)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

// Frame building cost of the renderer at 1920 by 1080: 10,000 tiles from one sheet
// (retained, and rebuilt every frame), and 1,000 separate bitmaps (sharing one image,
// and each with its own). Counters: draw calls per frame, the CPU time to build the
// frame (thread CPU time walking the tree and batching, without GL), and the CPU
// time spent in GL calls.
// Run headless with SDL_VIDEODRIVER=offscreen.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "BenchWindow.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/window/Window.h"

using namespace platform;

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

StagePtr makeStage() {
  bench::window();
  auto s = std::make_shared<Stage>();
  s->setSize(kWidth, kHeight);
  s->setColor(0);
  return s;
}

TilesheetPtr makeSheet() {
  // 8 by 8 tiles of 32 pixels, each a different colour.
  auto img = BitmapData::create(256, 256, true, 0);
  auto sheet = std::make_shared<Tilesheet>(img);
  for (int i = 0; i < 64; ++i) {
    int x = (i % 8) * 32, y = (i / 8) * 32;
    img->fillRect(Rectangle(x, y, 32, 32), 0xFF000000u | static_cast<uint32_t>(i * 0x030507));
    sheet->addTileRect(x, y, 32, 32);
  }
  return sheet;
}

std::vector<double> tileData(int count) {
  std::vector<double> d;
  d.reserve(static_cast<size_t>(count) * 3);
  for (int i = 0; i < count; ++i) {
    d.push_back((i * 37) % (kWidth - 32));
    d.push_back((i * 53) % (kHeight - 32));
    d.push_back(i % 64);
  }
  return d;
}

void report(benchmark::State& state, double buildSeconds, double glSeconds, uint32_t drawCalls, uint32_t uploads) {
  double n = static_cast<double>(state.iterations());
  state.counters["draw_calls"] = drawCalls;
  state.counters["uploads"] = uploads;
  state.counters["build_ms"] = buildSeconds / n * 1000.0;
  state.counters["gl_ms"] = glSeconds / n * 1000.0;
}

void renderLoop(benchmark::State& state, Stage& stage, const std::function<void()>& beforeFrame = {}) {
  Renderer& r = bench::window().renderer();
  double build = 0, gl = 0;
  uint32_t calls = 0, uploads = 0;
  for (auto _ : state) {
    double t0 = bench::threadSeconds();
    if (beforeFrame) beforeFrame();
    double prep = bench::threadSeconds() - t0;
    r.renderStage(stage);
    bench::window().swap();
    const FrameStats& f = r.lastFrame();
    build += prep + f.cpuSeconds - f.glSeconds;
    gl += f.glSeconds;
    calls = f.drawCalls;
    uploads = f.textureUploads;
  }
  report(state, build, gl, calls, uploads);
}

void BM_TenThousandTilesRetained(benchmark::State& state) {
  auto stage = makeStage();
  auto shape = std::make_shared<Shape>();
  shape->graphics().drawTiles(makeSheet(), tileData(10000), true);
  stage->addChild(shape);
  renderLoop(state, *stage);
}
BENCHMARK(BM_TenThousandTilesRetained)->Unit(benchmark::kMillisecond);

void BM_TenThousandTilesRebuiltEachFrame(benchmark::State& state) {
  auto stage = makeStage();
  auto shape = std::make_shared<Shape>();
  auto sheet = makeSheet();
  auto data = tileData(10000);
  stage->addChild(shape);
  renderLoop(state, *stage, [&] {
    shape->graphics().clear();
    shape->graphics().drawTiles(sheet, data, true);
  });
}
BENCHMARK(BM_TenThousandTilesRebuiltEachFrame)->Unit(benchmark::kMillisecond);

void BM_ThousandBitmapsSharingOneImage(benchmark::State& state) {
  auto stage = makeStage();
  auto img = BitmapData::create(48, 48, true, 0xFF336699);
  for (int i = 0; i < 1000; ++i) {
    auto b = std::make_shared<Bitmap>(img);
    b->setX((i * 37) % (kWidth - 48));
    b->setY((i * 53) % (kHeight - 48));
    stage->addChild(b);
  }
  renderLoop(state, *stage);
}
BENCHMARK(BM_ThousandBitmapsSharingOneImage)->Unit(benchmark::kMillisecond);

void BM_ThousandBitmapsEachItsOwnImage(benchmark::State& state) {
  auto stage = makeStage();
  for (int i = 0; i < 1000; ++i) {
    auto b = std::make_shared<Bitmap>(BitmapData::create(48, 48, true, 0xFF000000u | static_cast<uint32_t>(i)));
    b->setX((i * 37) % (kWidth - 48));
    b->setY((i * 53) % (kHeight - 48));
    stage->addChild(b);
  }
  renderLoop(state, *stage);
}
BENCHMARK(BM_ThousandBitmapsEachItsOwnImage)->Unit(benchmark::kMillisecond);

}  // namespace

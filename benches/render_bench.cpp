// Frames of the renderer at 1920 by 1080: 10,000 tiles from one sheet (retained, and
// rebuilt every frame), and 1,000 separate bitmaps (sharing one image, and each with
// its own: packed into shared textures, the second is measured against the first as
// its floor). Every frame ends with glFinish; the counters are bench::renderLoop's.
// Run headless with SDL_VIDEODRIVER=offscreen.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "BenchWindow.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/render/GLES.h"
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

using bench::renderLoop;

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
  // The images are loaded before the scene is built, as a game's are.
  std::vector<BitmapDataPtr> images;
  for (int i = 0; i < 1000; ++i)
    images.push_back(BitmapData::create(48, 48, true, 0xFF000000u | static_cast<uint32_t>(i)));
  auto stage = makeStage();
  for (int i = 0; i < 1000; ++i) {
    auto b = std::make_shared<Bitmap>(images[static_cast<size_t>(i)]);
    b->setX((i * 37) % (kWidth - 48));
    b->setY((i * 53) % (kHeight - 48));
    stage->addChild(b);
  }
  renderLoop(state, *stage);
}
BENCHMARK(BM_ThousandBitmapsEachItsOwnImage)->Unit(benchmark::kMillisecond);

}  // namespace

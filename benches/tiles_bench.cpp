// Tile layers at scale: four tile layers that each cover the 1920 by 1080 window
// (drawing scale 4), the camera crossing into another cell every frame so that every
// layer is redrawn in every frame. A frame's CPU time (frame_cpu_ms) is the four
// redraws, the renderer's build of the frame, its GL submission and the swap;
// frame_total_ms adds the wait for the GL to draw it (glFinish). The redraws and the
// build (redraw_ms + render_build_ms) have a target of 1 ms. The layers
// are 2 screens or 20 screens large (second argument 1 or 10): the cost follows the
// visible tiles, not the layer's size. First argument: 15-pixel tiles of the menu
// frame tileset (one tile sheet), or 32-pixel room tiles: planks, blocks of autotiled
// wall, planks with candles and rugs with torches, whose own tile sheets break the
// batch where they stand (counter draw_calls).
// Run headless with SDL_VIDEODRIVER=offscreen.

#include <benchmark/benchmark.h>

#include "BenchWindow.h"
#include "RunningEngine.h"
#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/models/Scene.h"
#include "engine/models/scene/TileLayer.h"
#include "engine/models/scene/Tileset.h"
#include "platform/display/Stage.h"
#include "platform/render/GLES.h"
#include "platform/window/Window.h"

namespace {

using namespace com::quentyl;
using models::scene::TileLayer;
using models::scene::Tileset;

constexpr int kTiledRoom = 9810;
constexpr int kMenuTileset = 936, kRoomTileset = 9301;

// Four full layers of one tileset over a scene of screens × the screen, on the
// running engine's stage.
class TileScene {
 public:
  TileScene(int tileSize, int screens) {
    const bool menu = tileSize == 15;
    auto tileset = Data::get()->resources->get(menu ? kMenuTileset : kRoomTileset).as<Tileset>();
    std::vector<models::scene::TilePtr> frame;
    for (auto& t : *tileset->tiles)
      if (t) frame.push_back(t);
    auto room = [&](int layer, int r, int c) {
      switch (layer) {
        case 0: return tileset->tile(c % 3 == 2 ? 1 : 0);                     // planks
        case 1: return tileset->tile(c % 8 < 6 && r % 5 < 4 ? 6 : 2);         // blocks of wall
        case 2: return tileset->tile(c % 7 == 3 ? 3 : 0);                     // candles
        default: return tileset->tile((r + c) % 9 == 0 ? 7 : c % 2 ? 2 : 1);  // torches
      }
    };
    scene_ = std::make_shared<models::Scene>(1, "Bench");
    scene_->tileWidth = scene_->tileHeight = tileSize;
    cols_ = (480 / tileSize + 1) * screens * 2;
    rows_ = 270 / tileSize + 1;
    scene_->sceneWidth = cols_ * tileSize;
    scene_->sceneHeight = rows_ * tileSize;
    for (int l = 0; l < 4; ++l) {
      auto layer = std::make_shared<TileLayer>(l, l, scene_, cols_, rows_);
      for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c)
          layer->setTileAt(r, c, menu ? frame[static_cast<size_t>(r * 7 + c * 3 + l) % frame.size()] : room(l, r, c));
      auto holder = std::make_shared<platform::Sprite>();
      holder->addChild(layer);
      run_.stage()->addChild(holder);
      layers_.push_back(layer);
      holders_.push_back(holder);
    }
  }

  // Moves the camera one cell and a bit on (back and forth across the layer) and
  // redraws the four layers for it.
  void moveAndRedraw() {
    const int step = scene_->tileWidth * 4 + 3;
    x_ += step * direction_;
    const int widest = (cols_ - 480 / scene_->tileWidth - 2) * scene_->tileWidth * 4;
    if (x_ > widest || x_ < 0) {
      direction_ = -direction_;
      x_ += 2 * step * direction_;
    }
    for (size_t i = 0; i < layers_.size(); ++i) {
      holders_[i]->setX(-x_);
      layers_[i]->draw(-x_, 0);
    }
  }
  size_t quads() const {
    size_t n = 0;
    for (auto& l : layers_) n += l->graphics().mesh().vertices.size() / 4;
    return n;
  }
  const platform::StagePtr& stage() const { return run_.stage(); }

 private:
  bool windowOpen_ = (bench::window(), true);  // the GL context before anything loads images
  bench::RunningEngine run_{bench::RunningEngine::Options{kTiledRoom, 4}};
  std::shared_ptr<models::Scene> scene_;
  std::vector<std::shared_ptr<TileLayer>> layers_;
  std::vector<platform::SpritePtr> holders_;
  int cols_ = 0, rows_ = 0;
  int x_ = 0, direction_ = 1;
};

void BM_FourTileLayersCameraMovingEveryFrame(benchmark::State& state) {
  TileScene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  // The engine's own scene stays on the stage: take it off so only the layers draw.
  Engine::engine->root->setVisible(false);
  bench::RenderedFrames frames;
  double cpu = 0, wall = 0, redraw = 0;
  platform::gles::finish();
  for (auto _ : state) {
    const double c0 = bench::threadSeconds(), w0 = bench::wallSeconds();
    scene.moveAndRedraw();
    redraw += bench::threadSeconds() - c0;
    frames.render(*scene.stage());
    cpu += bench::threadSeconds() - c0;
    wall += bench::wallSeconds() - w0;
  }
  double n = static_cast<double>(state.iterations());
  auto ms = [n](double seconds) { return seconds / n * 1000.0; };
  state.counters["frame_cpu_ms"] = ms(cpu);
  state.counters["frame_total_ms"] = ms(wall);
  state.counters["redraw_ms"] = ms(redraw);
  state.counters["render_build_ms"] = ms(frames.buildSeconds);
  state.counters["gl_submit_ms"] = ms(frames.submitSeconds);
  state.counters["gpu_wait_ms"] = ms(frames.finishSeconds);
  state.counters["tiles_drawn"] = static_cast<double>(scene.quads());
  state.counters["draw_calls"] = frames.drawCalls;
  state.counters["uploads_per_frame"] = frames.uploads / n;
}
BENCHMARK(BM_FourTileLayersCameraMovingEveryFrame)
    ->ArgsProduct({{15, 32}, {1, 10}})
    ->ArgNames({"tile", "screens"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

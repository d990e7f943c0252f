// Feeds mutated tile files to the scene's tile file reader, over a small tileset with
// solid, animated and autotile tiles. The first three bytes choose the scene's grid
// (1 to 40 columns and rows) and the document's layer count (0 to 7); the rest is the
// file. Every layer read is then drawn and has its autotiles recomputed. Nothing may
// read or write out of bounds, abort or grow without bound.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/Engine.h"
#include "engine/TileFixture.h"
#include "runtime/Error.h"
#include "runtime/Trace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  static bool quiet = (rt::setTraceSink([](const std::string&) {}), true);
  (void)quiet;
  static auto game = [] {
    auto g = std::make_unique<engine_testing::TileGame>();
    auto set = g->data->resources->get(5).as<com::quentyl::models::scene::Tileset>();
    set->pixels = std::make_shared<platform::BitmapData>(32, 8);
    set->setupTilesheet();
    com::quentyl::Engine::screenWidth = 48;
    com::quentyl::Engine::screenHeight = 32;
    return g;
  }();
  (void)game;
  auto scene = engine_testing::TileGame::scene(1 + data[0] % 40, 1 + data[1] % 40);
  auto bytes = std::make_shared<platform::ByteArray>(std::vector<uint8_t>(data + 3, data + size));
  try {
    auto table = scene->readRawLayers(bytes, data[2] % 8);
    for (auto& [id, value] : *table) {
      auto layer = value.as<com::quentyl::models::scene::TileLayer>();
      layer->draw(-8 * (data[0] % 5), -8 * (data[1] % 5));
      for (int32_t r = 0; r < layer->numRows; ++r)
        for (int32_t c = 0; c < layer->numCols; ++c) layer->updateAutotile(r, c);
    }
  } catch (const rt::Error&) {
  }
  return 0;
}

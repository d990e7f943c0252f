// Tilesets and tile layers: the padded sheet and where tiles lie in it, animated tile
// timing, cells and their bounds, and which cells a draw puts into the layer's
// graphics.

#include <gtest/gtest.h>

#include "TileFixture.h"
#include "engine/Engine.h"
#include "engine/models/scene/Tileset.h"

using com::quentyl::Engine;
using com::quentyl::models::Scene;
using com::quentyl::models::scene::Tile;
using com::quentyl::models::scene::TileLayer;
using com::quentyl::models::scene::Tileset;
using engine_testing::TileGame;

namespace {

// Engine statics the drawing reads, restored afterwards.
struct Screen {
  Screen(double scale, int32_t width, int32_t height) {
    Engine::SCALE = scale;
    Engine::screenWidth = width;
    Engine::screenHeight = height;
  }
  ~Screen() {
    Engine::SCALE = 1;
    Engine::screenWidth = Engine::screenHeight = 0;
  }
};

std::shared_ptr<Tileset> tilesetOf(const TileGame& g) { return g.data->resources->get(5).as<Tileset>(); }

// Gives the fixture's tileset a sheet of its four cells, so its tiles can be drawn.
void giveSheet(Tileset& set) {
  set.pixels = std::make_shared<platform::BitmapData>(set.framesAcross * set.tileWidth * Engine::SCALE,
                                                      set.tileHeight * Engine::SCALE, true, 0xFF808080);
  set.setupTilesheet();
}

size_t quads(const TileLayer& layer) { return layer.graphics().mesh().vertices.size() / 4; }

}  // namespace

TEST(Tileset, ThePaddedSheetRingsEachWholeCellWithItsOwnEdge) {
  TileGame g;
  Screen screen(1, 480, 270);
  Tileset set(40, 9, "Pad", 3, 1, 32, 32, nullptr);
  platform::BitmapData sheet(100, 40);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 100; ++x) sheet.setPixel32(x, y, 0xFF000000u | static_cast<uint32_t>(x << 8 | y));
  auto padded = set.convertPixels(sheet);
  ASSERT_EQ(padded->width(), 106);  // 3 whole cells, 2 more pixels each; 4 columns dropped
  ASSERT_EQ(padded->height(), 42);  // one row of cells; the 8 rows below it dropped
  auto src = [&](int x, int y) { return sheet.getPixel32(x, y); };
  // Cell 1 (source x 32..63) lies at x 35..66, y 1..32.
  EXPECT_EQ(padded->getPixel32(35, 1), src(32, 0));
  EXPECT_EQ(padded->getPixel32(66, 32), src(63, 31));
  EXPECT_EQ(padded->getPixel32(40, 0), src(37, 0));    // top border: the cell's first row
  EXPECT_EQ(padded->getPixel32(40, 33), src(37, 31));  // bottom border: its last row
  EXPECT_EQ(padded->getPixel32(34, 5), src(32, 4));    // left border
  EXPECT_EQ(padded->getPixel32(67, 5), src(63, 4));    // right border
  EXPECT_EQ(padded->getPixel32(34, 0), 0u);            // border corners stay clear
  EXPECT_EQ(padded->getPixel32(102, 10), 0u);          // past the last cell's border
}

TEST(Tileset, TilesLieInThePaddedSheetByFrameIndex) {
  TileGame g;
  Screen screen(2, 480, 270);
  auto tiles = std::make_shared<std::vector<com::quentyl::models::scene::TilePtr>>();
  Tileset set(41, 9, "Grid", 4, 2, 10, 10, tiles);
  tiles->push_back(std::make_shared<Tile>(0, -1, "", 5, std::vector<int32_t>{0}, nullptr, nullptr, &set));
  tiles->push_back(nullptr);
  auto r = set.getImageSourceForTile(0, 10, 10);
  EXPECT_EQ(r.x, 20 + 3);  // column 1 of 4
  EXPECT_EQ(r.y, 20 + 3);  // row 1
  EXPECT_EQ(r.width, 20);
  for (int32_t missing : {1, 2, -1}) {
    auto none = set.getImageSourceForTile(missing, 10, 10);
    EXPECT_EQ(none.x, 0);
    EXPECT_EQ(none.y, 0);
    EXPECT_EQ(none.width, 20);
  }

  // A sheet gets a tile sheet with one rectangle per tile, unless there are no tiles.
  giveSheet(set);
  ASSERT_TRUE(set.tilesheet);
  EXPECT_EQ(set.tilesheet->tileCount(), 1);
  EXPECT_EQ(set.sheetMap.at(0), 0);
  g.game.lib->files["assets/graphics//tileset-42.png"] = [] {
    auto png = platform::BitmapData(20, 20).toPng();
    return std::string(png.begin(), png.end());
  }();
  Tileset empty(42, 9, "Empty", 1, 1, 10, 10, nullptr);
  empty.loadGraphics();
  EXPECT_TRUE(empty.pixels);
  EXPECT_FALSE(empty.tilesheet);
}

TEST(Tile, AnimationAdvancesPastEachDurationKeepingTheExcess) {
  struct Case {
    const char* name;
    std::vector<int32_t> durations;
    double step;
    int steps;
    int32_t frame, time;
    bool changed;
  } cases[] = {
      {"ten steps reach the duration", {100, 100}, 10, 10, 0, 100, false},
      {"the eleventh passes it", {100, 100}, 10, 11, 1, 10, true},
      {"fractions are floored", {100, 100}, 10.9, 11, 1, 10, true},
      {"one frame per call", {100, 100}, 250, 1, 1, 150, true},
      {"the excess advances the next call", {100, 100}, 250, 2, 0, 500 - 200, true},
      {"wraps to the first frame", {30, 30, 30}, 10, 10, 0, 10, true},
      {"a single frame never changes", {100}, 500, 3, 0, 0, false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Tile tile(0, -1, "", 0, c.durations, nullptr, nullptr, nullptr);
    for (int i = 0; i < c.steps; ++i) tile.update(c.step);
    EXPECT_EQ(tile.currFrame, c.frame);
    EXPECT_EQ(tile.currTime, c.time);
    EXPECT_EQ(tile.updateSource, c.changed);
  }
}

TEST(TileLayer, CellsOutsideTheGridAreIgnored) {
  TileGame g;
  TileLayer layer(1, 0, nullptr, 3, 2);
  layer.setTileAt(0, 0, nullptr);
  EXPECT_TRUE(layer.noTiles);  // a null tile does not count
  for (auto [r, c] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 3}}) {
    layer.setTileAt(r, c, g.tile(0));
    EXPECT_FALSE(layer.getTileAt(r, c));
  }
  EXPECT_TRUE(layer.noTiles);
  layer.setTileAt(1, 2, g.tile(0));
  EXPECT_EQ(layer.getTileAt(1, 2), g.tile(0));
  EXPECT_FALSE(layer.noTiles);
  layer.setTileAt(1, 2, nullptr);
  EXPECT_FALSE(layer.noTiles);  // it never becomes true again
}

// 480 by 270 screen, 32-pixel tiles at scale 4: the visible window plus two cells.
TEST(TileLayer, DrawingPutsOnlyTheVisibleWindowIntoTheGraphics) {
  TileGame g;
  Screen screen(4, 480, 270);
  auto set = tilesetOf(g);
  giveSheet(*set);
  struct Case {
    const char* name;
    int32_t cols, rows, viewX, viewY;
    int32_t firstCol, lastCol, firstRow, lastRow;
  } cases[] = {
      {"scrolled right", 60, 20, -1280, 0, 10, 26, 0, 9},
      {"near the right edge", 30, 20, -2560, 0, 20, 29, 0, 9},
      {"scrolled down", 20, 40, 0, -1300, 0, 16, 10, 19},
      {"a layer smaller than the screen", 5, 3, 0, 0, 0, 4, 0, 2},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto scene = TileGame::scene(c.cols, c.rows);
    scene->tileWidth = scene->tileHeight = 32;
    TileLayer layer(1, 0, scene, c.cols, c.rows);
    for (int32_t r = 0; r < c.rows; ++r)
      for (int32_t col = 0; col < c.cols; ++col) layer.setTileAt(r, col, g.tile(0));
    layer.draw(c.viewX, c.viewY);
    EXPECT_EQ(quads(layer), static_cast<size_t>((c.lastCol - c.firstCol + 1) * (c.lastRow - c.firstRow + 1)));
    platform::Rectangle drawn;
    ASSERT_TRUE(layer.graphics().bounds(drawn));
    EXPECT_EQ(drawn.x, c.firstCol * 128);
    EXPECT_EQ(drawn.y, c.firstRow * 128);
    // The fixture's tiles are 8 pixels (32 at scale 4) in cells of 32 (128).
    EXPECT_EQ(drawn.right(), c.lastCol * 128 + 32);
    EXPECT_EQ(drawn.bottom(), c.lastRow * 128 + 32);
  }
}

TEST(TileLayer, ALayerWithoutTilesIsLeftAloneAndOneEmptiedIsCleared) {
  TileGame g;
  Screen screen(1, 480, 270);
  giveSheet(*tilesetOf(g));
  auto scene = TileGame::scene(4, 4);
  TileLayer layer(1, 0, scene, 4, 4);
  layer.graphics().beginFill(0xFF0000);
  layer.graphics().drawRect(0, 0, 5, 5);
  const auto version = layer.graphics().version();
  layer.draw(0, 0);
  EXPECT_EQ(layer.graphics().version(), version);
  EXPECT_EQ(layer.drawCount, 0);

  layer.setTileAt(1, 1, g.tile(0));
  layer.draw(0, 0);
  EXPECT_EQ(quads(layer), 1u);
  layer.setTileAt(1, 1, nullptr);
  layer.draw(0, 0);
  EXPECT_EQ(quads(layer), 0u);
  EXPECT_EQ(layer.drawCount, 2);
}

TEST(TileLayer, OnlyExactBlendNamesBlend) {
  TileGame g;
  Screen screen(1, 480, 270);
  giveSheet(*tilesetOf(g));
  auto scene = TileGame::scene(2, 2);
  for (auto [name, blend] : {std::pair{"ADD", platform::BlendMode::Add},
                             {"MULTIPLY", platform::BlendMode::Multiply},
                             {"SCREEN", platform::BlendMode::Screen},
                             {"add", platform::BlendMode::Normal},
                             {"Add", platform::BlendMode::Normal},
                             {"NORMAL", platform::BlendMode::Normal}}) {
    SCOPED_TRACE(name);
    TileLayer layer(1, 0, scene, 2, 2);
    layer.blendName = name;
    layer.setTileAt(0, 0, g.tile(0));
    layer.draw(0, 0);
    ASSERT_EQ(layer.graphics().mesh().parts.size(), 1u);
    EXPECT_EQ(layer.graphics().mesh().parts[0].blend, blend);
  }
}

// A layer needs drawing again after a cell was set, or when an animated tile of its
// last drawn window changed frame; animated tiles outside that window do not count.
TEST(TileLayer, ARedrawIsNeededOnlyForChangesInTheDrawnWindow) {
  TileGame g;
  Screen screen(1, 16, 16);  // 2 cells of 8 plus 2: columns 0 to 3 are drawn
  giveSheet(*tilesetOf(g));
  auto candle = g.tile(2);
  candle->loadAnimationPixels(std::make_shared<platform::BitmapData>(16, 8));
  auto scene = TileGame::scene(10, 1);
  TileLayer layer(1, 0, scene, 10, 1);
  EXPECT_FALSE(layer.needsRedraw());
  layer.setTileAt(0, 8, candle);
  EXPECT_TRUE(layer.needsRedraw());
  layer.draw(0, 0);
  EXPECT_FALSE(layer.needsRedraw());
  candle->update(150);
  EXPECT_FALSE(layer.needsRedraw());  // not in the drawn window
  EXPECT_TRUE(candle->updateSource);  // and only drawing it prepares its source again

  layer.setTileAt(0, 2, candle);
  layer.draw(0, 0);
  EXPECT_FALSE(candle->updateSource);
  EXPECT_FALSE(layer.needsRedraw());
  candle->update(150);
  EXPECT_TRUE(layer.needsRedraw());
}

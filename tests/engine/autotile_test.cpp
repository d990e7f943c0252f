// Autotiles: how a format numbers its variants, the variant a cell takes from its
// neighbours, and the variant images composed from an autotile's template, compared
// pixel by pixel with images built quarter by quarter.

#include <gtest/gtest.h>

#include "TileFixture.h"
#include "engine/Engine.h"
#include "engine/models/scene/AutotileFormat.h"
#include "engine/models/scene/Tile.h"
#include "engine/models/scene/TileLayer.h"

using com::quentyl::Engine;
using com::quentyl::models::scene::AutotileFormat;
using com::quentyl::models::scene::AutotileFormatPtr;
using com::quentyl::models::scene::Corners;
using com::quentyl::models::scene::CornersPtr;
using com::quentyl::models::scene::Tile;
using com::quentyl::models::scene::TileLayer;
using com::quentyl::models::scene::TilePtr;

namespace {

CornersPtr corners(int tlx, int tly, int trx, int try_, int blx, int bly, int brx, int bry) {
  return std::make_shared<Corners>(platform::Point(tlx, tly), platform::Point(trx, try_), platform::Point(blx, bly),
                                   platform::Point(brx, bry));
}

// A format whose variant index is the flag value itself: 256 distinct corners.
AutotileFormatPtr flagFormat() {
  std::vector<CornersPtr> all;
  for (int i = 0; i < 256; ++i) all.push_back(std::make_shared<Corners>());
  return std::make_shared<AutotileFormat>("Flags", 7, 1, 1, all);
}

TilePtr autotile(int32_t id, const AutotileFormatPtr& format) {
  return std::make_shared<Tile>(id, -1, "", 0, std::vector<int32_t>{0}, format, nullptr, nullptr);
}

}  // namespace

TEST(AutotileFormat, VariantsAreNumberedByFirstAppearance) {
  auto one = std::make_shared<Corners>();
  AutotileFormat single("One", 1, 1, 1, std::vector<CornersPtr>(256, one));
  EXPECT_EQ(single.autotileArrayLength, 1);
  EXPECT_EQ(single.defaultAnimationIndex, 0);
  for (int32_t v : single.animIndex) EXPECT_EQ(v, 0);

  // Equal points in two objects make two variants; flag values share by object.
  auto a = corners(0, 0, 1, 0, 0, 1, 1, 1), b = corners(0, 0, 1, 0, 0, 1, 1, 1), c = corners(2, 0, 3, 0, 2, 1, 3, 1);
  std::vector<CornersPtr> table(256, c);
  table[0] = b;
  table[5] = a;
  table[9] = b;
  AutotileFormat mixed("Mixed", 2, 2, 1, table);
  EXPECT_EQ(mixed.autotileArrayLength, 3);
  EXPECT_EQ(mixed.animIndex[0], 0);
  EXPECT_EQ(mixed.animIndex[1], 1);
  EXPECT_EQ(mixed.animIndex[5], 2);
  EXPECT_EQ(mixed.animIndex[9], 0);
  EXPECT_EQ(mixed.defaultAnimationIndex, 1);
  EXPECT_EQ(mixed.animCorners, (std::vector<CornersPtr>{b, c, a}));
}

TEST(Autotile, AVariantComesFromTheNeighboursThatDiffer) {
  auto format = flagFormat();
  auto wall = autotile(1, format), other = autotile(2, format);
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> walls;  // (row, col) of the same tile
    std::vector<std::pair<int, int>> others;
    int row, col;
    int32_t flags;
  } cases[] = {
      {"alone among empty cells", {{2, 2}}, {}, 2, 2, 255},
      {"outside the grid joins", {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, {}, 0, 0, 0},
      {"another autotile of the format does not join",
       {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {3, 3}},
       {{2, 3}},
       2,
       2,
       64},
      {"corners run clockwise", {{1, 2}, {2, 1}, {2, 2}, {2, 3}, {3, 2}}, {}, 2, 2, 1 + 2 + 4 + 8},
      {"only the bottom-left differs", {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 2}, {3, 3}}, {}, 2, 2, 8},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    TileLayer layer(0, 0, nullptr, 5, 5);
    for (auto [r, col] : c.walls) layer.setTileAt(r, col, wall, false);
    for (auto [r, col] : c.others) layer.setTileAt(r, col, other, false);
    layer.updateAutotile(c.row, c.col);
    EXPECT_EQ(layer.autotileDataAt(c.row, c.col), c.flags);
  }
}

TEST(Autotile, SettingACellUpdatesTheBlockAroundItOnlyForAutotiles) {
  engine_testing::TileGame g;
  auto format = flagFormat();
  auto wall = autotile(1, format);
  TileLayer layer(0, 0, nullptr, 4, 4);
  layer.setTileAt(1, 1, wall, false);
  layer.setAutotileData(1, 1, 77);
  layer.updateAutotile(0, 0);  // empty: nothing to do
  EXPECT_EQ(layer.autotileDataAt(0, 0), 0);

  // A plain tile over a plain tile leaves the neighbours alone, and is never changed.
  layer.setTileAt(1, 2, g.tile(1));
  layer.setTileAt(1, 2, g.tile(0));
  EXPECT_EQ(layer.autotileDataAt(1, 1), 77);
  layer.setAutotileData(1, 2, 5);
  layer.updateAutotile(1, 2);
  EXPECT_EQ(layer.autotileDataAt(1, 2), 5);

  // Setting without the update leaves the cell at 0; with it, the 3 by 3 block is redone.
  layer.setTileAt(2, 1, wall, false);
  EXPECT_EQ(layer.autotileDataAt(2, 1), 0);
  EXPECT_EQ(layer.autotileDataAt(1, 1), 77);
  layer.setTileAt(2, 2, wall);
  EXPECT_EQ(layer.autotileDataAt(1, 1), 255 - 4 - 128);  // joins the walls below and below-right
  EXPECT_EQ(layer.autotileDataAt(2, 1), 255 - 32 - 64);
  // Removing an autotile redoes the block too.
  layer.setTileAt(2, 2, nullptr);
  EXPECT_EQ(layer.autotileDataAt(1, 1), 255 - 128);
}

// Variant images from a template: every quarter of the template has its own colour,
// and each frame of a variant must show the four quarters its corners name, in the
// clockwise order tl, tr, br, bl; pixels that no quarter covers stay white.
TEST(AutotileComposition, VariantStripsArePixelExact) {
  struct Case {
    const char* name;
    int32_t tile;  // frame size in image pixels
    int32_t frames;
  } cases[] = {{"even tiles, two frames", 8, 2}, {"odd tiles leave the last row and column white", 7, 1}};
  const int32_t across = 2, down = 1;
  auto quarterColour = [](int frame, int qx, int qy) {
    return 0xFF000000u | static_cast<uint32_t>((40 * (frame + 1)) << 16 | (30 * qx + 10) << 8 | (60 * qy + 10));
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t half = c.tile / 2;
    auto image = std::make_shared<platform::BitmapData>(c.frames * across * c.tile, down * c.tile, true, 0xFF000000);
    for (int f = 0; f < c.frames; ++f)
      for (int qx = 0; qx < across * 2; ++qx)
        for (int qy = 0; qy < down * 2; ++qy)
          image->fillRect(platform::Rectangle(f * across * c.tile + qx * half, qy * half, half, half),
                          quarterColour(f, qx, qy));
    auto plain = corners(0, 0, 1, 0, 0, 1, 1, 1), mixed = corners(3, 1, 2, 0, 1, 1, 2, 1);
    std::vector<CornersPtr> table(256, mixed);
    table[0] = plain;
    auto format = std::make_shared<AutotileFormat>("Test", 3, across, down, table);
    Tile tile(0, -1, "", 0, std::vector<int32_t>(static_cast<size_t>(c.frames), 100), format, nullptr, nullptr);

    auto strips = tile.createAutotileAnimations(image, *format);
    ASSERT_EQ(strips.size(), 2u);
    for (size_t v = 0; v < strips.size(); ++v) {
      const Corners& k = *format->animCorners[v];
      platform::BitmapData expected(c.frames * c.tile, c.tile, true, 0xFFFFFFFF);
      for (int f = 0; f < c.frames; ++f) {
        const int dx = f * c.tile;
        expected.fillRect(platform::Rectangle(dx, 0, half, half), quarterColour(f, k.tl.x, k.tl.y));
        expected.fillRect(platform::Rectangle(dx + half, 0, half, half), quarterColour(f, k.tr.x, k.tr.y));
        expected.fillRect(platform::Rectangle(dx + half, half, half, half), quarterColour(f, k.br.x, k.br.y));
        expected.fillRect(platform::Rectangle(dx, half, half, half), quarterColour(f, k.bl.x, k.bl.y));
      }
      ASSERT_EQ(strips[v]->width(), expected.width());
      ASSERT_EQ(strips[v]->height(), expected.height());
      EXPECT_EQ(strips[v]->pixels(), expected.pixels()) << "variant " << v;
    }
  }
}

TEST(AutotileComposition, AVariantWithoutCornersIsTransparentAndAnUncuttableImageGivesNone) {
  std::vector<CornersPtr> table(256);
  table[0] = corners(0, 0, 1, 0, 0, 1, 1, 1);
  auto format = std::make_shared<AutotileFormat>("Gaps", 4, 1, 1, table);
  Tile tile(0, -1, "", 0, {0}, format, nullptr, nullptr);
  auto image = std::make_shared<platform::BitmapData>(8, 8, true, 0xFF336699);
  auto strips = tile.createAutotileAnimations(image, *format);
  ASSERT_EQ(strips.size(), 2u);
  EXPECT_EQ(strips[0]->getPixel32(0, 0), 0xFF336699u);
  EXPECT_EQ(strips[1]->getPixel32(0, 0), 0u);
  EXPECT_TRUE(tile.createAutotileAnimations(nullptr, *format).empty());
  auto tiny = std::make_shared<platform::BitmapData>(0, 8);
  EXPECT_TRUE(tile.createAutotileAnimations(tiny, *format).empty());
}

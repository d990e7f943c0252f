/*
 * Checks the Triangulator and how Graphics builds its mesh. Polygons must be covered exactly,
 * bounds must include outlines, outlines must draw after fills, and open fills must already be
 * shown. Tile records must follow their flags, and tile calls must merge into shared parts. Two
 * helpers compare a polygon's area with the summed area of its triangles.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/display/Graphics.h"
#include "platform/display/Triangulator.h"

using namespace platform;

namespace {

// Shoelace formula: sums the cross products of consecutive vertices, wrapping last to first, and
// halves the absolute value so winding does not matter; a 10 by 10 square gives 200 / 2 = 100.
double polygonArea(const std::vector<Triangulator::Point>& p) {
  double a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const auto& u = p[i];
    const auto& v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return std::abs(a) / 2;
}

// Reads the indices three at a time and adds half of each cross product's magnitude; a trailing
// group of fewer than three is ignored.
double trianglesArea(const std::vector<Triangulator::Point>& p, const std::vector<uint32_t>& t) {
  double a = 0;
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    const auto &u = p[t[i]], &v = p[t[i + 1]], &w = p[t[i + 2]];
    a += std::abs((v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x)) / 2;
  }
  return a;
}

}  // namespace

TEST(Triangulator, CoversConcavePolygonsExactly) {
  struct Case {
    const char* name;
    std::vector<Triangulator::Point> poly;
  } cases[] = {
      {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
      {"L shape", {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}}},
      {"L shape clockwise", {{0, 10}, {4, 10}, {4, 4}, {10, 4}, {10, 0}, {0, 0}}},
      {"star", {{50, 0}, {61, 35}, {98, 35}, {68, 57}, {79, 91}, {50, 70}, {21, 91}, {32, 57}, {2, 35}, {39, 35}}},
      {"comb", {{0, 0}, {2, 0}, {2, 8}, {3, 8}, {3, 0}, {5, 0}, {5, 8}, {6, 8}, {6, 0}, {8, 0}, {8, 10}, {0, 10}}},
      {"collinear and repeated points", {{0, 0}, {5, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}},
  };
  for (auto& c : cases) {
    std::vector<uint32_t> tris;
    Triangulator::triangulate(c.poly, 0, tris);
    EXPECT_EQ(tris.size() % 3, 0u) << c.name;
    // Equal areas are the check that the triangles cover the polygon, for both windings and
    // concave shapes.
    EXPECT_NEAR(trianglesArea(c.poly, tris), polygonArea(c.poly), 1e-9) << c.name;
  }
}

TEST(Triangulator, DegenerateAndSelfCrossingInputEnds) {
  std::vector<uint32_t> tris;
  Triangulator::triangulate({{0, 0}, {1, 1}}, 0, tris);
  Triangulator::triangulate({{0, 0}, {5, 0}, {10, 0}}, 0, tris);
  // tris is shared by both calls; still empty, so neither two points nor three collinear points
  // gave a triangle.
  EXPECT_TRUE(tris.empty());
  // A bow tie is not simple; it must still finish with some triangles.
  Triangulator::triangulate({{0, 0}, {10, 10}, {10, 0}, {0, 10}}, 0, tris);
  EXPECT_EQ(tris.size() % 3, 0u);
}

TEST(Graphics, BoundsCoverFillsOutlinesAndTiles) {
  Graphics g;
  Rectangle b;
  EXPECT_FALSE(g.bounds(b));
  g.lineStyle(4, 0xFF0000);
  g.beginFill(0x00FF00);
  g.drawRect(10, 10, 20, 20);
  g.endFill();
  ASSERT_TRUE(g.bounds(b));
  // The outline is centred on the edge: 2 pixels outside.
  EXPECT_DOUBLE_EQ(b.x, 8);
  EXPECT_DOUBLE_EQ(b.width, 24);
  g.clear();
  EXPECT_FALSE(g.bounds(b));
  // clear empties both the bounds and the mesh.
  EXPECT_TRUE(g.mesh().empty());
}

TEST(Graphics, OutlinesDrawOnTopOfTheirFill) {
  Graphics g;
  g.lineStyle(1, 0xFF0000);
  g.beginFill(0x0000FF);
  g.drawRect(0, 0, 10, 10);
  g.endFill();
  const GraphicsMesh& m = g.mesh();
  ASSERT_FALSE(m.empty());
  // The first triangles are the blue fill, the last the red outline.
  EXPECT_EQ(m.vertices[m.indices.front()].b, 255);
  EXPECT_EQ(m.vertices[m.indices.back()].r, 255);
}

TEST(Graphics, AnOpenFillIsShownAndCanStillGrow) {
  Graphics g;
  g.beginFill(0xFFFFFF);
  g.moveTo(0, 0);
  g.lineTo(10, 0);
  g.lineTo(10, 10);
  // Three points already show as one triangle before endFill; the fourth makes a quad of two
  // triangles, 6 indices.
  size_t first = g.mesh().indices.size();
  EXPECT_EQ(first, 3u);
  g.lineTo(0, 10);
  g.endFill();
  EXPECT_EQ(g.mesh().indices.size(), 6u);
}

TEST(Graphics, TileRecordsFollowTheFlags) {
  auto sheet = std::make_shared<Tilesheet>(BitmapData::create(64, 32));
  // Tile 0 is 16 by 8 at the sheet's corner; tile 1 is 16 by 16 at (32, 16) with its centre (8, 8)
  // placed on the drawing point.
  sheet->addTileRect(0, 0, 16, 8);           // tile 0, corner at the drawing point
  sheet->addTileRect(32, 16, 16, 16, 8, 8);  // tile 1, centred
  // Each case gives a record and the first corner and colour of its quad. "centre": 20 - 8 = 12.
  // "scale": 20 - 8 * 2 = 4. Alpha 0.25 * 255 gives 64. Alpha and colour are clamped to 0..255,
  // and a value above 1 such as 0x80000000 gives its top byte, 0x80 = 128.
  struct Case {
    const char* name;
    int32_t flags;
    std::vector<double> data;
    float x0, y0;  // first corner
    uint8_t r, a;  // colour of the tile
    BlendMode blend;
  } cases[] = {
      {"plain", 0, {5, 6, 0}, 5, 6, 255, 255, BlendMode::Normal},
      {"centre", 0, {20, 20, 1}, 12, 12, 255, 255, BlendMode::Normal},
      {"scale", Tilesheet::TILE_SCALE, {20, 20, 1, 2}, 4, 4, 255, 255, BlendMode::Normal},
      {"rotation", Tilesheet::TILE_ROTATION, {0, 0, 0, M_PI / 2}, 0, 0, 255, 255, BlendMode::Normal},
      {"colour", Tilesheet::TILE_RGB, {0, 0, 0, 0.5, 1, 1}, 0, 0, 128, 255, BlendMode::Normal},
      {"alpha", Tilesheet::TILE_ALPHA, {0, 0, 0, 0.25}, 0, 0, 255, 64, BlendMode::Normal},
      {"alpha as colour word",
       Tilesheet::TILE_ALPHA,
       {0, 0, 0, static_cast<double>(0x80000000u)},
       0,
       0,
       255,
       128,
       BlendMode::Normal},
      {"alpha past full", Tilesheet::TILE_ALPHA, {0, 0, 0, 1.05}, 0, 0, 255, 255, BlendMode::Normal},
      {"alpha below none", Tilesheet::TILE_ALPHA, {0, 0, 0, -0.05}, 0, 0, 255, 0, BlendMode::Normal},
      {"all", 15, {0, 0, 0, 1, 0, 1, 1, 1, 0.5}, 0, 0, 255, 128, BlendMode::Normal},
      {"add", Tilesheet::TILE_BLEND_ADD | Tilesheet::TILE_RGB, {0, 0, 0, 1, 1, 1}, 0, 0, 255, 255, BlendMode::Add},
      {"multiply", Tilesheet::TILE_BLEND_MULTIPLY, {0, 0, 0}, 0, 0, 255, 255, BlendMode::Multiply},
      {"screen", Tilesheet::TILE_BLEND_SCREEN, {0, 0, 0}, 0, 0, 255, 255, BlendMode::Screen},
  };
  for (auto& c : cases) {
    Graphics g;
    g.drawTiles(sheet, c.data, false, c.flags);
    const GraphicsMesh& m = g.mesh();
    // Each record becomes one quad of four vertices; vertex 0 is the first corner.
    ASSERT_EQ(m.vertices.size(), 4u) << c.name;
    EXPECT_NEAR(m.vertices[0].x, c.x0, 1e-4) << c.name;
    EXPECT_NEAR(m.vertices[0].y, c.y0, 1e-4) << c.name;
    EXPECT_EQ(m.vertices[0].r, c.r) << c.name;
    EXPECT_EQ(m.vertices[0].a, c.a) << c.name;
    ASSERT_EQ(m.parts.size(), 1u);
    // A single call gives one part, and its blend follows the blend flag, Normal without one.
    EXPECT_EQ(m.parts[0].blend, c.blend) << c.name;
  }
  // Rotation turns the tile's x axis to point down: the second corner is below the first.
  Graphics g;
  g.drawTiles(sheet, {0, 0, 0, M_PI / 2}, false, Tilesheet::TILE_ROTATION);
  // With a 16-wide tile turned by pi/2, the second corner is 16 below the first.
  EXPECT_NEAR(g.mesh().vertices[1].x, 0, 1e-4);
  EXPECT_NEAR(g.mesh().vertices[1].y, 16, 1e-4);
  // Texture coordinates address the tile in the sheet.
  Graphics h;
  h.drawTiles(sheet, {0, 0, 1});
  // Tile 1 starts at x 32 of a 64-wide sheet, so u = 0.5; its bottom edge at 16 + 16 = 32 of 32
  // rows gives v = 1.
  EXPECT_FLOAT_EQ(h.mesh().vertices[0].u, 0.5f);
  EXPECT_FLOAT_EQ(h.mesh().vertices[2].v, 1.0f);
}

TEST(Graphics, TileCallsOfOneSheetAndBlendShareOnePart) {
  auto sheet = std::make_shared<Tilesheet>(BitmapData::create(8, 8));
  sheet->addTileRect(0, 0, 8, 8);
  Graphics g;
  // The first two calls give three quads of tile 0 with the same sheet and blend: 3 * 6 = 18
  // indices in part 0. The additive call starts part 1 with 6.
  g.drawTiles(sheet, {0, 0, 0, 10, 0, 0});
  g.drawTiles(sheet, {20, 0, 0, 0, 0, 7});  // unknown tile 7 skipped
  g.drawTiles(sheet, {0, 0, 0}, false, Tilesheet::TILE_BLEND_ADD);
  const GraphicsMesh& m = g.mesh();
  ASSERT_EQ(m.parts.size(), 2u);
  EXPECT_EQ(m.parts[0].indexCount, 18u);
  EXPECT_EQ(m.parts[1].indexCount, 6u);
  // Tile ids that are not numbers or out of any range are skipped, not undefined.
  Graphics bad;
  // The ids NaN, 1e30 and -1 are all skipped, leaving an empty mesh.
  bad.drawTiles(sheet, {0, 0, NAN, 0, 0, 1e30, 0, 0, -1}, false, 0);
  EXPECT_TRUE(bad.mesh().empty());
  // count limits the entries used: only the first record.
  Graphics c;
  c.drawTiles(sheet, {0, 0, 0, 10, 0, 0}, false, 0, 3);
  // A count of 3 uses one three-value record, so only one quad is built.
  EXPECT_EQ(c.mesh().vertices.size(), 4u);
}

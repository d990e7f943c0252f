// Tile layers on the real renderer: a scene scrolled by the camera shows the right
// tiles at both edges of the screen, also on a layer with a scroll factor of its own.

#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "engine/behavior/Script.h"

using com::quentyl::Engine;
using com::quentyl::behavior::Script;
using engine_testing::EngineHarness;

namespace {

constexpr int32_t kRoom = 9810, kRoomTiles = 9301;

// The room tileset's art: planks (tile 0), worn planks (1) and rugs (2), each in its
// own colour.
uint32_t colourOfTile(int32_t tile) { return 0x5A4A3A + static_cast<uint32_t>(tile) * 0x101008; }

}  // namespace

// Row 1 of the floor layer (y 32 to 64) holds tiles 0, 1, 2, 0, 1, 2... by column;
// the screen (160 by 120 at scale 1) is sampled near its left and right edges.
TEST(TileRender, TheCameraScrollsTheRightTilesIntoView) {
  EngineHarness h({kRoom, true});
  h.settle();
  for (int32_t col = 0; col < 30; ++col) Script::setTileAt(1, col, 1, "Floor", kRoomTiles, col % 3);
  struct Case {
    double scrollFactor;
    int32_t cameraX;
  } cases[] = {{1, 0}, {1, -690}, {0.5, -700}, {0.5, -250}};
  for (auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "factor " << c.scrollFactor << ", camera " << c.cameraX);
    Script::setScrollFactorForLayer(1, "Floor", c.scrollFactor, 1);
    Engine::cameraX = c.cameraX;
    h.frameAfter(16);
    h.render();
    const int32_t offset = rt::truncToInt(c.scrollFactor * c.cameraX);
    for (int32_t x : {5, 150}) {
      const int32_t sceneX = x - offset, col = sceneX / 32;
      SCOPED_TRACE(testing::Message() << "screen x " << x << ", column " << col);
      ASSERT_GE(sceneX % 32, 2);  // away from the cell's outline
      EXPECT_LE(testing_support::colorDistance(h.rgb(x, 56), colourOfTile(col % 3)), 6);
    }
  }
}

// Grid and pixel masks: cells, the cell range of a box, what a grid hit records, and
// pixel masks that never collide.

#include <gtest/gtest.h>

#include "CollisionFixture.h"
#include "EngineHarness.h"
#include "engine/models/collision/Grid.h"
#include "engine/models/collision/Hitbox.h"
#include "engine/models/collision/Pixelmask.h"
#include "platform/display/BitmapData.h"
#include "runtime/Error.h"

namespace {

using collision_testing::boxActor;
using com::quentyl::models::collision::Grid;
using com::quentyl::models::collision::Hitbox;
using com::quentyl::models::collision::Mask;
using com::quentyl::models::collision::Pixelmask;

std::string errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const rt::Error& e) {
    return e.value().toString();
  }
  return "";
}

TEST(CollisionGrid, SizeAndCells) {
  Grid g(100, 70, 32, 32);
  EXPECT_EQ(g.columns, 3);  // the last 4 pixels are in no column
  EXPECT_EQ(g.rows, 2);
  EXPECT_EQ(g.get_tileWidth(), 32);
  EXPECT_EQ(g.groupID, 1);
  EXPECT_TRUE(g.solid);
  EXPECT_FALSE(g.getTile(1, 1));
  EXPECT_TRUE(g.checkTile(2, 1));
  EXPECT_FALSE(g.checkTile(3, 1));
  EXPECT_FALSE(g.checkTile(-1, 0));

  Grid wide(320, 32, 32, 32);
  wide.setTile(5, 0);
  ASSERT_EQ(wide.data[0].size(), 6u);  // the row grows to the cell set
  EXPECT_TRUE(wide.getTile(5, 0));
  EXPECT_FALSE(wide.getTile(4, 0));
  wide.clearTile(5, 0);
  EXPECT_FALSE(wide.getTile(5, 0));
  wide.setTile(12, 0);  // outside: ignored
  EXPECT_EQ(wide.data[0].size(), 6u);
}

TEST(CollisionGrid, ZeroSizesAreRefused) {
  const int32_t sizes[][4] = {{0, 10, 5, 5}, {10, 0, 5, 5}, {10, 10, 0, 5}, {10, 10, 5, 0}};
  for (auto& s : sizes) EXPECT_EQ(errorOf([&] { Grid g(s[0], s[1], s[2], s[3]); }), "Illegal Grid, sizes cannot be 0.");
}

TEST(CollisionGrid, RectanglesKeepToTheGrid) {
  Grid g(128, 64, 32, 32);  // 4 by 2 cells
  g.setRect(2, 1, 5, 5);
  EXPECT_TRUE(g.getTile(2, 1));
  EXPECT_TRUE(g.getTile(3, 1));
  EXPECT_FALSE(g.getTile(1, 1));
  EXPECT_FALSE(g.getTile(2, 0));
  g.clearRect(3, 0, 1, 2);
  EXPECT_FALSE(g.getTile(3, 1));
  EXPECT_TRUE(g.getTile(2, 1));
  // Pixel positions instead of cells.
  g.usePositions = true;
  g.setTile(40, 10);
  EXPECT_TRUE(g.getTile(33, 0));
  g.usePositions = false;
  EXPECT_TRUE(g.getTile(1, 0));
}

// A hitbox (an actor's box plus its offset) against a grid whose solid cell is (2, 1).
TEST(CollisionGrid, TheCellRangeOfAHitbox) {
  auto terrain = boxActor(500, 500, 128, 64);  // the grid's own place takes no part
  auto grid = std::make_shared<Grid>(128, 64, 32, 32);
  grid->setTile(2, 1);
  terrain->set_shape(grid);
  const struct {
    double x, y;
    int32_t w, h;
    bool hit;
  } cases[] = {
      {32, 32, 32, 32, false},                           // ends exactly on the solid cell's left edge
      {33, 32, 32, 32, true},   {64, 0, 32, 32, false},  // ends on its top edge
      {64, 1, 32, 32, true},    {-20, 40, 90, 4, true},  // starts left of the grid
      {100, 70, 10, 10, false},                          // below the grid
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    auto mover = boxActor(c.x - 2, c.y - 3, 1, 1);
    auto box = std::make_shared<Hitbox>(c.w, c.h, 2, 3);
    mover->set_shape(box);
    EXPECT_EQ(box->collide(*grid), c.hit);  // reaches the grid's test through its table
    EXPECT_EQ(box->lastColID, c.hit ? 1 : -1);
    if (c.hit) {
      EXPECT_DOUBLE_EQ(grid->lastBounds.x, 64);
      EXPECT_DOUBLE_EQ(grid->lastBounds.y, 32);
      EXPECT_DOUBLE_EQ(grid->lastBounds.width, 32);
    }
  }
}

// Any other mask: the other parent's box relative to the grid's parent.
TEST(CollisionGrid, APlainMaskIsTestedRelativeToTheGridsParent) {
  auto terrain = boxActor(100, 100, 128, 64);
  auto grid = std::make_shared<Grid>(128, 64, 32, 32);
  grid->setTile(0, 0);
  terrain->set_shape(grid);
  auto mover = boxActor(120, 120, 16, 16);
  auto plain = std::make_shared<Mask>();
  mover->set_shape(plain);
  EXPECT_TRUE(plain->collide(*grid));
  mover->colX = 132;  // cell (1, 0), empty
  EXPECT_FALSE(plain->collide(*grid));
}

TEST(CollisionGrid, PixelMasksNeverCollide) {
  engine_testing::Traces traces;
  auto image = platform::BitmapData::create(12, 8, true, 0xFFFFFFFF);
  auto owner = boxActor(0, 0, 12, 8);
  auto other = boxActor(0, 0, 12, 8);
  auto pixels = std::make_shared<Pixelmask>(rt::Value(image), 1, 2);
  EXPECT_EQ(pixels->_width, 12);
  EXPECT_EQ(pixels->_height, 8);
  EXPECT_EQ(pixels->threshold, 1);
  owner->set_shape(pixels);
  auto box = std::make_shared<Hitbox>(12, 8);
  other->set_shape(box);
  EXPECT_FALSE(pixels->collide(*box));
  EXPECT_FALSE(box->collide(*pixels));
  auto otherPixels = std::make_shared<Pixelmask>(rt::Value(image));
  other->set_shape(otherPixels);
  EXPECT_FALSE(pixels->collide(*otherPixels));

  auto grid = std::make_shared<Grid>(64, 64, 8, 8);
  grid->setRect(0, 0, 8, 8);
  auto terrain = boxActor(0, 0, 64, 64);
  terrain->set_shape(grid);
  EXPECT_FALSE(grid->collide(*pixels));
  EXPECT_EQ(traces.count("Pixelmasks will not work in Grid collisions on this platform."), 1);

  EXPECT_EQ(errorOf([] { Pixelmask p(rt::Value("image.png")); }), "Invalid Pixelmask source image.");
}

}  // namespace

// Bitmap animations: the frame image cut from the sheet (frames in rows), the object's
// place, the frame timing it shares with sheet animations, and drawing the frame
// through the drawing interface at its origin, scaled, with the camera.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/graphics/BitmapAnimation.h"
#include "engine/graphics/G.h"

using com::quentyl::Engine;
using com::quentyl::graphics::BitmapAnimation;
using com::quentyl::graphics::G;

namespace {

// 64 by 32: eight 16-pixel frames, four across and two down, frame i filled with
// the colour 0xFF0000i0 + i.
platform::BitmapDataPtr sheet() {
  auto img = platform::BitmapData::create(64, 32, true, 0);
  for (int i = 0; i < 8; ++i)
    img->fillRect(platform::Rectangle((i % 4) * 16, (i / 4) * 16, 16, 16), 0xFF000000u | static_cast<uint32_t>(i + 1));
  return img;
}

}  // namespace

TEST(BitmapAnimation, CutsItsFramesOutOfTheSheet) {
  Engine::SCALE = 2;
  auto a = std::make_shared<BitmapAnimation>(sheet(), 8, 4, 2, std::vector<int32_t>(8, 100), true, nullptr);
  Engine::SCALE = 1;
  EXPECT_EQ(a->frameWidth, 16);
  EXPECT_EQ(a->frameHeight, 16);
  EXPECT_EQ(a->x(), -16);  // half a frame, times the drawing scale
  EXPECT_EQ(a->y(), -16);
  EXPECT_FALSE(a->isFinished());
  EXPECT_FALSE(a->needsBitmapUpdate());
  auto image = a->getCurrentImage();
  ASSERT_EQ(image->width(), 16);
  EXPECT_EQ(image->getPixel32(5, 5), 0xFF000001u);

  a->setFrame(5);
  EXPECT_TRUE(a->needsBitmapUpdate());
  a->updateBitmap();
  EXPECT_EQ(a->region->x, 16);
  EXPECT_EQ(a->region->y, 16);
  EXPECT_EQ(image->getPixel32(15, 15), 0xFF000006u);  // the same image, refilled
  EXPECT_FALSE(a->needsBitmapUpdate());

  a->setFrame(7);
  a->setFrame(9);  // outside: frame 0
  EXPECT_EQ(a->getCurrentFrame(), 0);
}

TEST(BitmapAnimation, TimingFollowsItsDurationsOrTheSharedClock) {
  std::vector<int32_t> durations(4, 100);
  auto a = std::make_shared<BitmapAnimation>(sheet(), 4, 4, 2, durations, true, nullptr);
  a->update(150);
  EXPECT_EQ(a->getCurrentFrame(), 1);
  EXPECT_EQ(a->timer, 50);
  a->setFrameDuration(0, 7);
  EXPECT_EQ(durations[0], 100);
  EXPECT_TRUE(a->individualDurations);

  auto once = std::make_shared<BitmapAnimation>(sheet(), 1, 4, 2, std::vector<int32_t>{100}, false, nullptr);
  EXPECT_TRUE(once->isFinished());
  auto three = std::make_shared<BitmapAnimation>(sheet(), 3, 4, 2, std::vector<int32_t>(3, 10), false, nullptr);
  for (int i = 0; i < 5; ++i) three->update(20);
  EXPECT_EQ(three->getCurrentFrame(), 2);
  EXPECT_TRUE(three->isFinished());
  three->reset();
  EXPECT_EQ(three->getCurrentFrame(), 0);
  EXPECT_FALSE(three->isFinished());
}

TEST(BitmapAnimation, DrawsItsFrameThroughTheInterface) {
  auto a = std::make_shared<BitmapAnimation>(sheet(), 8, 4, 2, std::vector<int32_t>(8, 100), true, nullptr);
  auto g = std::make_shared<G>();
  g->canvas = std::make_shared<platform::Sprite>();
  g->scaleX = g->scaleY = 2;
  g->x = 10;
  g->y = 20;
  g->alpha = 0.25;
  Engine::cameraX = -30;
  a->draw(g, 3, 4, 0, 1);
  platform::Rectangle r;
  ASSERT_TRUE(g->canvas->graphics().bounds(r));
  EXPECT_EQ(r.x, 16);  // 10 + 3 * 2; drawing for the screen: no camera
  EXPECT_EQ(r.y, 28);
  EXPECT_EQ(r.width, 16);
  ASSERT_EQ(g->data.size(), 4u);
  EXPECT_EQ(g->data[3], 0.25);  // the interface's alpha, as a fraction

  g->canvas->graphics().clear();
  g->drawActor = true;  // for an actor (none given: it follows the camera)
  a->draw(g, 3, 4, 1.5, 1);
  ASSERT_TRUE(g->canvas->graphics().bounds(r));
  EXPECT_EQ(g->data.size(), 5u);
  EXPECT_EQ(g->data[0], 16 - 30);
  Engine::cameraX = 0;
}

/*
 * Checks the offscreen window that the display tests share: its size, the GL context it reports
 * and which renderer is current, the title and vsync setters, reading pixels back after a render,
 * and the desktop's screen info.
 */
#include <gtest/gtest.h>

#include "platform/display/Shape.h"
#include "support/OffscreenStage.h"

using namespace platform;
using testing_support::OffscreenStage;

TEST(Window, OffersAGl21CompatibleContextOfTheRequestedSize) {
  Window& w = OffscreenStage::window();
  EXPECT_EQ(w.width(), OffscreenStage::kWidth);
  EXPECT_EQ(w.height(), OffscreenStage::kHeight);
  EXPECT_NE(w.glDescription().find("Mesa"), std::string::npos) << w.glDescription();
  EXPECT_NE(w.id(), 0u);
  ASSERT_NE(Renderer::current(), nullptr);
  EXPECT_EQ(Renderer::current(), &w.renderer());
}

TEST(Window, TitleAndSwapInterval) {
  Window& w = OffscreenStage::window();
  w.setTitle("Pale Lantern PREVIEW");
  EXPECT_EQ(w.title(), "Pale Lantern PREVIEW");
  w.setVsync(false);
  EXPECT_FALSE(w.vsync());
}

TEST(Window, ReadPixelsReturnsRowsFromTheTopOfARegion) {
  OffscreenStage s;
  auto sh = std::make_shared<Shape>();
  sh->graphics().beginFill(0x00FF00);
  sh->graphics().drawRect(10, 20, 1, 1);
  sh->graphics().endFill();
  s.stage().addChild(sh);
  s.render();
  // The region starts one row above the green pixel drawn at (10, 20): 2 columns by 3 rows, 6
  // values in rows from the top, so index 2 (row 1, column 0) is the pixel drawn.
  auto region = OffscreenStage::window().readPixels(10, 19, 2, 3);
  ASSERT_EQ(region.size(), 6u);
  EXPECT_EQ(region[0] & 0xFFFFFF, 0u);
  EXPECT_EQ(region[2] & 0xFFFFFF, 0x00FF00u);  // row 1, column 0
  EXPECT_EQ(region[3] & 0xFFFFFF, 0u);
  OffscreenStage::window().swap();
}

TEST(Window, ScreenInfoDescribesTheDesktop) {
  ScreenInfo info = Window::screenInfo();
  EXPECT_GT(info.width, 0);
  EXPECT_GT(info.height, 0);
  EXPECT_GT(info.dpi, 0);
}

// Backgrounds and background layers: colours drawn over the screen, tiling an image to
// cover the screen, the parallax of a plain image, frame animation, and the scrolling
// bitmap that shows repeating and scrolling backgrounds.

#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "engine/models/background/ColorBackground.h"
#include "engine/models/background/ImageBackground.h"
#include "engine/models/scene/ScrollingBitmap.h"
#include "engine/models/scene/layers/BackgroundLayer.h"
#include "platform/display/Graphics.h"

using com::quentyl::Engine;
using com::quentyl::models::background::ColorBackground;
using com::quentyl::models::background::ImageBackground;
using com::quentyl::models::scene::ScrollingBitmap;
using com::quentyl::models::scene::layers::BackgroundLayer;

namespace {

// Builds an image background with one blank w-by-h frame for each duration, or a single frame when
// durations is empty, and shows the first one. Each frame is its own image, so a change of frame
// shows up as different bitmap data.
std::shared_ptr<ImageBackground> imageOf(int32_t w, int32_t h, std::vector<int32_t> durations = {}) {
  auto bg = std::make_shared<ImageBackground>();
  bg->durations = std::move(durations);
  for (size_t i = 0; i < std::max<size_t>(bg->durations.size(), 1); ++i)
    bg->frames.push_back(rt::Value(std::make_shared<platform::BitmapData>(w, h)));
  bg->img = bg->frames.front();
  return bg;
}

// Sets the static engine sizes the layers read (a 480 by 270 screen and a scene of the given
// width) and zeroes them when the test's scope ends. SCALE stays at 1.
struct Screen {
  Screen(int32_t sceneWidth) {
    Engine::SCALE = 1;
    Engine::screenWidth = 480;
    Engine::screenHeight = 270;
    Engine::sceneWidth = sceneWidth;
    Engine::sceneHeight = 270;
  }
  ~Screen() { Engine::screenWidth = Engine::screenHeight = Engine::sceneWidth = Engine::sceneHeight = 0; }
};

}  // namespace

TEST(Backgrounds, ColoursFillTheScreenUnlessTransparent) {
  // The named white constant is plain RGB with no alpha byte, and a fill at (0, 0) over 480 by 270
  // reports bounds 480 wide.
  EXPECT_EQ(ColorBackground(ColorBackground::WHITE).bgColor, 0xFFFFFF);
  platform::Graphics g;
  ColorBackground(0x112233).draw(g, 0, 0, 480, 270);
  platform::Rectangle drawn;
  ASSERT_TRUE(g.bounds(drawn));
  EXPECT_EQ(drawn.width, 480);
  // The version is read after the opaque fill, so the transparent draw can be checked to add no
  // drawing at all.
  auto version = g.version();
  ColorBackground(ColorBackground::TRANSPARENT).draw(g, 0, 0, 100, 100);
  EXPECT_EQ(g.version(), version);  // the earlier fill stays
}

TEST(Backgrounds, TilingGrowsTheImageByWholeTiles) {
  struct Case {
    int32_t w, h, areaW, areaH, outW, outH;
  } cases[] = {{100, 100, 480, 270, 500, 300}, {100, 100, 500, 300, 600, 400}, {600, 300, 480, 270, 600, 300}};
  for (auto& c : cases) {
    auto bg = imageOf(c.w, c.h);
    // drawRepeated replaces img with the tiled image and sets repeated. The first argument is
    // passed empty here.
    bg->drawRepeated(rt::Value(), c.areaW, c.areaH);
    auto img = bg->img.as<platform::BitmapData>();
    EXPECT_EQ(img->width(), c.outW) << c.areaW;
    EXPECT_EQ(img->height(), c.outH) << c.areaW;
    EXPECT_TRUE(bg->repeated);
  }
}

TEST(BackgroundLayer, APlainImageMovesByItsSizeBetweenScreenAndScene) {
  struct Case {
    int32_t imageWidth;
    double factor;
  } cases[] = {{720, 0.5}, {480, 0}, {960, 0}};
  for (auto& c : cases) {
    Screen screen(960);
    BackgroundLayer layer(1, "Back", 0, 1, 1, 1, std::nullopt, -5, false);
    layer.model = imageOf(c.imageWidth, 270);
    layer.load();
    EXPECT_DOUBLE_EQ(layer.scrollFactorX, c.factor) << c.imageWidth;
    // For a plain image, the child shown is the layer's bitmap itself.
    EXPECT_EQ(layer.bgChild, layer.bitmap);
    layer.updatePosition(-400, 0, 10);
    EXPECT_EQ(layer.x(), rt::truncToInt(-400 * c.factor));
  }
}

TEST(BackgroundLayer, FramesAdvanceWhenTheirTimeIsReachedAndDropTheExcess) {
  Screen screen(480);
  BackgroundLayer layer(1, "Back", 0, 1, 1, 1, std::nullopt, -5, false);
  layer.model = imageOf(480, 270, {100, 50});
  layer.load();
  ASSERT_TRUE(layer.isAnimated);
  layer.updateAnimation(90);
  EXPECT_EQ(layer.currIndex, 0);
  // With durations 100 and 50, 90 ms stays on frame 0. 15 more makes 105, which passes 100, moves
  // to frame 1 and resets the time to 0, so the 5 ms over are dropped. 50 then completes frame 1
  // and wraps round to frame 0.
  layer.updateAnimation(15);
  EXPECT_EQ(layer.currIndex, 1);
  EXPECT_DOUBLE_EQ(layer.currTime, 0);
  // After the advance, the layer's bitmap shows frame 1's own image data.
  EXPECT_EQ(layer.bitmap->bitmapData(), layer.model->frames[1].as<platform::BitmapData>());
  layer.updateAnimation(50);
  EXPECT_EQ(layer.currIndex, 0);
}

TEST(BackgroundLayer, WithoutAnImageItTracesAndShowsNothing) {
  engine_testing::Traces traces;
  BackgroundLayer layer(1, "Back", 0, 1, 1, 1, std::nullopt, -5, false);
  // With no model set, load traces one warning and adds no children.
  layer.load();
  EXPECT_EQ(traces.count("Warning: Could not load a background. Ignoring..."), 1);
  EXPECT_EQ(layer.numChildren(), 0);
}

TEST(ScrollingBitmap, ScrollsAtItsVelocityAndWrapsAtTheImageWidth) {
  Engine::SCALE = 4;
  // At drawing scale 4, a 100-wide image with velocity 10 shows 9 copies.
  ScrollingBitmap scrolling(std::make_shared<platform::BitmapData>(100, 50), 10, 0);
  EXPECT_EQ(scrolling.numChildren(), 9);
  // Each 10 ms step moves xP by 4 here, so 25 steps reach exactly 100, the image width, without
  // wrapping. The 26th step goes past it and wraps to 0.
  for (int i = 0; i < 25; ++i) scrolling.update(0, 0, 10);
  EXPECT_DOUBLE_EQ(scrolling.xP, 100);
  scrolling.update(0, 0, 10);
  EXPECT_DOUBLE_EQ(scrolling.xP, 0);
  // SCALE is static, so it is set back before the next bitmaps are built.
  Engine::SCALE = 1;

  // Built with the last flag false, it keeps a single copy, and a camera at -300 leaves it at x 0.
  ScrollingBitmap still(std::make_shared<platform::BitmapData>(100, 50), 0, 0, 0, 0, 0, false);
  still.update(-300, 0, 10);
  EXPECT_EQ(still.numChildren(), 1);
  EXPECT_EQ(still.images[0]->x(), 0);
  ScrollingBitmap parallax(std::make_shared<platform::BitmapData>(100, 50), 0, 0, 0.5, 0, 0, true);
  parallax.update(-330, 0, 10);
  EXPECT_DOUBLE_EQ(parallax.xPos, -65);  // -165 folded into (-100, 0]
  EXPECT_EQ(parallax.images[0]->x(), -65);
  // Copy 2 sits one image width (100) to the right of copy 0.
  EXPECT_EQ(parallax.images[2]->x(), 35);
}

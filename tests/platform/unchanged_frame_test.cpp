// The window's frames: a frame that shows what the window shows already is not drawn
// (nothing submitted, no swap); any change of what the draw list holds draws it. And
// what an opaque full-screen layer covers is left out without changing a pixel.

#include <gtest/gtest.h>

#include <functional>

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Tilesheet.h"
#include "platform/render/GLHeaders.h"
#include "support/OffscreenStage.h"

using namespace platform;
using testing_support::colorDistance;
using testing_support::OffscreenStage;

namespace unchanged_frame_test {

std::shared_ptr<Shape> rect(double x, double y, double w, double h, uint32_t rgb, double alpha = 1) {
  auto s = std::make_shared<Shape>();
  s->graphics().beginFill(rgb, alpha);
  s->graphics().drawRect(x, y, w, h);
  s->graphics().endFill();
  return s;
}

// A scene of each kind of content: a solid shape, a bitmap of an atlas image, and two
// tiles of a sheet (left half red, right half blue).
struct Scene {
  OffscreenStage s;
  std::shared_ptr<Shape> shape = rect(4, 4, 20, 10, 0x00FF00);
  BitmapDataPtr image = BitmapData::create(8, 8, false, 0xFFFFFF00);
  std::shared_ptr<Bitmap> bitmap = std::make_shared<Bitmap>(image);
  BitmapDataPtr sheetImage = BitmapData::create(16, 8, false, 0xFFFF0000);
  TilesheetPtr sheet = std::make_shared<Tilesheet>(sheetImage);
  std::shared_ptr<Shape> tiles = std::make_shared<Shape>();
  int32_t tile = 0;

  Scene() {
    sheetImage->fillRect(Rectangle(8, 0, 8, 8), 0xFF0000FF);
    sheet->addTileRect(0, 0, 8, 8);
    sheet->addTileRect(8, 0, 8, 8);
    bitmap->setX(40);
    bitmap->setY(40);
    drawTiles();
    for (auto& o : std::vector<DisplayObjectPtr>{shape, bitmap, tiles}) s.stage().addChild(o);
  }
  void drawTiles() {
    tiles->graphics().clear();
    tiles->graphics().drawTiles(sheet, {80, 20, static_cast<double>(tile)});
  }
  // One frame of the window: drawn and shown unless unchanged; returns whether drawn.
  bool frame() {
    auto& w = OffscreenStage::window();
    const bool drawn = w.renderer().renderFrame(s.stage());
    if (drawn) w.swap();
    return drawn;
  }
  uint32_t rgb(int32_t x, int32_t y) const { return OffscreenStage::window().readPixels(x, y, 1, 1)[0] & 0xFFFFFF; }
  const FrameStats& stats() const { return OffscreenStage::window().renderer().lastFrame(); }
};

TEST(UnchangedFrame, TheSameListSubmitsNothingAndTheBackBufferStillReadsThePicture) {
  Scene scene;
  ASSERT_TRUE(scene.frame());
  EXPECT_GT(scene.stats().drawCalls, 0u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(scene.frame());
    EXPECT_TRUE(scene.stats().unchanged);
    EXPECT_EQ(scene.stats().drawCalls, 0u);
    EXPECT_EQ(scene.stats().textureUploads, 0u);
  }
  // A swap left the back buffer undefined: spoil it, as a driver may, and read.
  glClearColor(1, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  EXPECT_EQ(scene.rgb(10, 8), 0x00FF00u);
  EXPECT_EQ(scene.rgb(42, 42), 0xFFFF00u);
  EXPECT_EQ(scene.rgb(82, 22), 0xFF0000u);
  EXPECT_EQ(scene.rgb(100, 100), 0x000000u);
}

struct Change {
  const char* name;
  std::function<void(Scene&)> apply;
  int32_t x, y;    // a pixel the change shows at
  uint32_t after;  // its colour then
};

class OneChange : public ::testing::TestWithParam<Change> {};

TEST_P(OneChange, IsDrawn) {
  Scene scene;
  ASSERT_TRUE(scene.frame());
  ASSERT_FALSE(scene.frame());
  GetParam().apply(scene);
  EXPECT_TRUE(scene.frame());
  EXPECT_FALSE(scene.stats().unchanged);
  // Blending may round a channel either way.
  EXPECT_LE(colorDistance(scene.rgb(GetParam().x, GetParam().y), GetParam().after), 1)
      << std::hex << scene.rgb(GetParam().x, GetParam().y);
  EXPECT_FALSE(scene.frame()) << "at rest again";
}

const Change kChanges[] = {
    {"alpha", [](Scene& s) { s.bitmap->setAlpha(0.5); }, 42, 42, 0x808000},
    {"transform", [](Scene& s) { s.bitmap->setX(41); }, 48, 42, 0xFFFF00},
    {"rotation", [](Scene& s) { s.bitmap->setRotation(90); }, 36, 42, 0xFFFF00},
    {"texture_region",
     [](Scene& s) {
       s.tile = 1;
       s.drawTiles();
     },
     82, 22, 0x0000FF},
    {"texture_pixels", [](Scene& s) { s.image->fillRect(Rectangle(0, 0, 8, 8), 0xFF00FFFF); }, 42, 42, 0x00FFFF},
    {"colour_transform", [](Scene& s) { s.shape->setColorTransform(ColorTransform(0, 1, 0, 1, 255, 0, 0, 0)); }, 10, 8,
     0xFFFF00},
    {"stage_colour", [](Scene& s) { s.s.stage().setColor(0x202020); }, 100, 100, 0x202020},
    {"hidden", [](Scene& s) { s.shape->setVisible(false); }, 10, 8, 0x000000},
    {"blend", [](Scene& s) { s.bitmap->setBlendMode(BlendMode::Multiply); }, 42, 42, 0x000000},
    {"scroll_rect", [](Scene& s) { s.bitmap->setScrollRect(Rectangle(0, 0, 4, 4)); }, 46, 46, 0x000000},
};
INSTANTIATE_TEST_SUITE_P(Changes, OneChange, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UnchangedFrame, AForgottenPictureIsDrawnAgain) {
  Scene scene;
  ASSERT_TRUE(scene.frame());
  ASSERT_FALSE(scene.frame());
  OffscreenStage::window().renderer().forgetPresented();
  EXPECT_TRUE(scene.frame());
  EXPECT_FALSE(scene.frame());
}

TEST(UnchangedFrame, FramesWithRenderCallbacksAreAlwaysDrawn) {
  Scene scene;
  int calls = 0;
  auto pass = std::make_shared<Sprite>();
  pass->setRenderCallback([&](const RenderView&) { ++calls; });
  scene.s.stage().addChild(pass);
  EXPECT_TRUE(scene.frame());
  EXPECT_TRUE(scene.frame());
  EXPECT_EQ(calls, 2);
}

TEST(UnchangedFrame, AnImageDrawnIntoIsDrawnAgain) {
  Scene scene;
  ASSERT_TRUE(scene.frame());
  ASSERT_FALSE(scene.frame());
  // Drawing into the image writes its texture on the GPU, without the list changing.
  auto blue = rect(0, 0, 8, 8, 0x0000FF);
  scene.image->draw(*blue);
  EXPECT_TRUE(scene.frame());
  EXPECT_EQ(scene.rgb(42, 42), 0x0000FFu);
}

// Covers: what lies under an opaque layer over the whole window is not drawn, and the
// picture is the same as with it drawn.
struct Cover {
  const char* name;
  std::function<DisplayObjectPtr()> make;
  bool covers;
  uint32_t atCentre;  // the picture's colour at (80, 60) over a red rectangle
};

class Covering : public ::testing::TestWithParam<Cover> {};

TEST_P(Covering, LeavesOutOnlyWhatCannotShow) {
  OffscreenStage s;
  s.stage().setColor(0x000080);
  s.stage().addChild(rect(10, 10, 140, 100, 0xFF0000));
  s.stage().addChild(rect(0, 0, 20, 20, 0x00FF00, 0.5));
  s.stage().addChild(GetParam().make());
  auto topmost = rect(150, 110, 10, 10, 0xFFFFFF);
  s.stage().addChild(topmost);
  s.render();
  EXPECT_EQ(s.stats().covered, GetParam().covers);
  EXPECT_LE(colorDistance(s.rgb(80, 60), GetParam().atCentre), 1) << std::hex << s.rgb(80, 60);
  EXPECT_EQ(s.rgb(155, 115), 0xFFFFFFu) << "what lies over the cover is drawn";
}

std::shared_ptr<Bitmap> fullImage(uint32_t argb, double alpha = 1) {
  auto b = std::make_shared<Bitmap>(BitmapData::create(OffscreenStage::kWidth, OffscreenStage::kHeight, true, argb));
  b->setAlpha(alpha);
  return b;
}

const Cover kCovers[] = {
    {"opaque_image", [] { return fullImage(0xFF404040); }, true, 0x404040},
    {"opaque_image_larger_than_the_window",
     [] {
       auto b = fullImage(0xFF404040);
       b->setX(-5);
       b->setScaleX(1.2);
       return b;
     },
     true, 0x404040},
    {"solid_rectangle", [] { return rect(0, 0, 160, 120, 0x404040); }, true, 0x404040},
    {"translucent_image", [] { return fullImage(0x80FFFFFF); }, false, 0xFF8080},
    {"faded_image", [] { return fullImage(0xFFFFFFFF, 0.5); }, false, 0xFF8080},
    {"image_short_of_the_edge",
     [] {
       auto b = fullImage(0xFF404040);
       b->setX(1);
       return b;
     },
     false, 0x404040},
    {"turned_image",
     [] {
       auto b = fullImage(0xFF404040);
       b->setRotation(1);
       return b;
     },
     false, 0x404040},
    {"added_image",
     [] {
       auto b = fullImage(0xFF404040);
       b->setBlendMode(BlendMode::Add);
       return b;
     },
     false, 0xFF4040},
    {"image_with_one_clear_pixel",
     [] {
       auto b = fullImage(0xFF404040);
       b->bitmapData()->setPixel32(80, 60, 0);
       return b;
     },
     false, 0xFF0000},
};
INSTANTIATE_TEST_SUITE_P(Covers, Covering, ::testing::ValuesIn(kCovers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Covering, TheCoveredFrameHasTheSamePixelsAsTheWholeOne) {
  // A cover of smooth, translucent-edged content: only the window's own pixels count.
  OffscreenStage s;
  auto under = rect(0, 0, 150, 110, 0x123456);
  auto image = BitmapData::create(OffscreenStage::kWidth, OffscreenStage::kHeight, true, 0xFF000000);
  for (int32_t y = 0; y < image->height(); ++y)
    for (int32_t x = 0; x < image->width(); ++x)
      image->setPixel32(x, y, 0xFF000000u | static_cast<uint32_t>(x * 1.5) << 16 | static_cast<uint32_t>(y * 2) << 8);
  auto cover = std::make_shared<Bitmap>(image);
  cover->setSmoothing(true);
  auto over = rect(30, 30, 50, 40, 0xFFFFFF, 0.3);
  for (auto& o : std::vector<DisplayObjectPtr>{under, cover, over}) s.stage().addChild(o);
  s.render();
  ASSERT_TRUE(s.stats().covered);
  const auto covered = s.pixels();
  // The same picture with nothing left out: the cover's corner pixel a hair short of
  // opaque, which lets what lies under it through there alone.
  image->setPixel32(OffscreenStage::kWidth - 1, OffscreenStage::kHeight - 1, 0xFE000000);
  s.render();
  ASSERT_FALSE(s.stats().covered);
  int differing = 0;
  for (int32_t y = 0; y < OffscreenStage::kHeight - 1; ++y)
    for (int32_t x = 0; x < OffscreenStage::kWidth - 1; ++x)
      if (covered[static_cast<size_t>(y * OffscreenStage::kWidth + x)] !=
          s.pixels()[static_cast<size_t>(y * OffscreenStage::kWidth + x)])
        ++differing;
  EXPECT_EQ(differing, 0);
}

}  // namespace unchanged_frame_test

/*
 * Tests of the renderer: each builds a display tree on an offscreen stage, renders it and reads
 * back pixels with rgb or pixel, and some also check the per-frame counters in stats(). The helper
 * rect makes a shape filled with one rectangle, and EXPECT_RGB_NEAR allows a small colour distance
 * where blending or rounding can move a channel by a step or two. Drawing into a BitmapData goes
 * through the same renderer, so several cases compare it with what the stage shows.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/render/GLHeaders.h"
#include "support/OffscreenStage.h"

using namespace platform;
using testing_support::colorDistance;
using testing_support::OffscreenStage;

namespace {

// The rectangle is drawn in the shape's own coordinates and the shape stays at the origin, so x
// and y place the fill rather than the shape's transform; moving or scaling the shape moves the
// rectangle with it.
std::shared_ptr<Shape> rect(double x, double y, double w, double h, uint32_t rgb, double alpha = 1) {
  auto s = std::make_shared<Shape>();
  s->graphics().beginFill(rgb, alpha);
  s->graphics().drawRect(x, y, w, h);
  s->graphics().endFill();
  return s;
}

// Alpha is masked off in the failure message only; colorDistance itself receives the full values.
#define EXPECT_RGB_NEAR(actual, expected, tol)          \
  EXPECT_LE(colorDistance((actual), (expected)), (tol)) \
      << std::hex << "actual 0x" << ((actual)&0xFFFFFF) << " expected 0x" << ((expected)&0xFFFFFF)

}  // namespace

TEST(Renderer, NestedTransformsPlaceContent) {
  OffscreenStage s;
  auto outer = std::make_shared<Sprite>(), inner = std::make_shared<Sprite>();
  s.stage().addChild(outer);
  outer->addChild(inner);
  outer->setX(40);
  outer->setY(20);
  outer->setScaleX(2);
  outer->setScaleY(2);
  // The child's rotation is applied first, then the parent's scale and offset, which is the order
  // the trace on the next line follows.
  inner->setRotation(90);
  inner->addChild(rect(0, 0, 10, 5, 0xFFFFFF));  // turned: covers x -5..0, y 0..10; doubled: x 30..40, y 20..40
  s.render();
  // Each probe sits one pixel inside or outside an edge of x 30..40, y 20..40, so an off-by-one in
  // the transform chain fails at least one of them.
  EXPECT_EQ(s.rgb(35, 30), 0xFFFFFFu);
  EXPECT_EQ(s.rgb(31, 21), 0xFFFFFFu);
  EXPECT_EQ(s.rgb(41, 30), 0u);
  EXPECT_EQ(s.rgb(35, 41), 0u);
  EXPECT_EQ(s.rgb(29, 30), 0u);
}

TEST(Renderer, AlphaMultipliesDownTheTree) {
  OffscreenStage s;
  auto parent = std::make_shared<Sprite>();
  parent->setAlpha(0.5);
  auto child = rect(0, 0, 20, 20, 0xFFFFFF, 0.5);
  parent->addChild(child);
  s.stage().addChild(parent);
  s.render();
  // Alphas multiply to 0.5 × 0.5 = 0.25 over black, and 255 × 0.25 ≈ 64 = 0x40.
  EXPECT_RGB_NEAR(s.rgb(10, 10), 0x404040u, 2);
  parent->setVisible(false);
  s.render();
  // Hiding the parent hides the child too, although the child's own visibility is untouched.
  EXPECT_EQ(s.rgb(10, 10), 0u);
}

// Traced: a scales white to (255, 127.5, 0), which rounds to 0xFF8000; b adds offsets of 255 and
// 64 to black; the greyscale matrix keeps mid grey and gives red 0.299 × 255 ≈ 76 = 0x4C; e's
// matrix rows read blue into red and red into blue.
TEST(Renderer, ColorTransformsMultiplyAndOffset) {
  OffscreenStage s;
  auto a = rect(0, 0, 20, 20, 0xFFFFFF);
  a->setColorTransform(ColorTransform(1, 0.5, 0, 1));
  auto b = rect(30, 0, 20, 20, 0x000000);
  b->setColorTransform(ColorTransform(1, 1, 1, 1, 255, 64, 0, 0));
  auto c = rect(60, 0, 20, 20, 0x808080);
  c->setColorMatrixFilter(ColorMatrix::greyscale());
  auto d = rect(90, 0, 20, 20, 0xFF0000);
  d->setColorMatrixFilter(ColorMatrix::greyscale());
  auto e = rect(120, 0, 20, 20, 0x0000FF);
  // Swap red and blue.
  e->setColorMatrixFilter(ColorMatrix::fromArray({0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}));
  for (auto& o : {a, b, c, d, e}) s.stage().addChild(o);
  s.render();
  EXPECT_RGB_NEAR(s.rgb(10, 10), 0xFF8000u, 1);
  EXPECT_RGB_NEAR(s.rgb(40, 10), 0xFF4000u, 1);
  EXPECT_RGB_NEAR(s.rgb(70, 10), 0x808080u, 1);
  EXPECT_RGB_NEAR(s.rgb(100, 10), 0x4C4C4Cu, 1);  // 0.299 of red
  EXPECT_RGB_NEAR(s.rgb(130, 10), 0xFF0000u, 1);
}

// Two worked cases: Add gives 0x33+0x80 = 0xB3, 0x66+0x80 = 0xE6, and 0x99+0x80 clamped to 0xFF;
// Multiply gives 0x33 × 0x80 / 255 ≈ 0x1A. Subtract takes the front from the back, and Invert
// ignores the front's colour and inverts the back.
TEST(Renderer, BlendModesCombineWithTheBackground) {
  struct Case {
    BlendMode mode;
    uint32_t back, front, expected;
  } cases[] = {
      {BlendMode::Normal, 0x336699, 0x808080, 0x808080},
      {BlendMode::Add, 0x336699, 0x808080, 0xB3E6FF},
      {BlendMode::Multiply, 0x336699, 0x808080, 0x1A334D},
      {BlendMode::Screen, 0x336699, 0x808080, 0x99B3CC},
      {BlendMode::Subtract, 0x336699, 0x202020, 0x134679},
      {BlendMode::Lighten, 0x336699, 0x808080, 0x808099},
      {BlendMode::Darken, 0x336699, 0x808080, 0x336680},
      {BlendMode::Difference, 0x336699, 0x808080, 0x4D1A19},
      {BlendMode::Invert, 0x336699, 0x808080, 0xCC9966},
      {BlendMode::Overlay, 0x336699, 0x808080, 0x336699},  // mid grey leaves it
      {BlendMode::HardLight, 0x336699, 0xC04020, 0x9A3326},
  };
  for (auto& c : cases) {
    // A fresh stage per case keeps one mode's result from lying under the next.
    OffscreenStage s;
    s.stage().addChild(rect(0, 0, 40, 40, c.back));
    auto front = rect(10, 10, 20, 20, c.front);
    front->setBlendMode(c.mode);
    s.stage().addChild(front);
    s.render();
    EXPECT_RGB_NEAR(s.rgb(20, 20), c.expected, 3) << blendModeText(c.mode);
    // The probe at (5, 5) lies outside the front rectangle, so the blend must not touch the
    // background there.
    EXPECT_RGB_NEAR(s.rgb(5, 5), c.back, 1) << blendModeText(c.mode);
  }
}

// The blend set on the group reaches its child: 0x40 added to the 0x40 below gives 0x80.
TEST(Renderer, ContainerBlendAppliesToItsChildren) {
  OffscreenStage s;
  s.stage().addChild(rect(0, 0, 40, 40, 0x404040));
  auto group = std::make_shared<Sprite>();
  group->setBlendMode(BlendMode::Add);
  group->addChild(rect(0, 0, 20, 20, 0x404040));
  s.stage().addChild(group);
  s.render();
  EXPECT_RGB_NEAR(s.rgb(10, 10), 0x808080u, 1);
}

TEST(Renderer, TilesWithEachOption) {
  // A 2 by 1 sheet: a red and a white tile of 8 by 8 pixels.
  auto img = BitmapData::create(16, 8, true, 0xFFFF0000);
  img->fillRect(Rectangle(8, 0, 8, 8), 0xFFFFFFFF);
  auto sheet = std::make_shared<Tilesheet>(img);
  sheet->addTileRect(0, 0, 8, 8);
  sheet->addTileRect(8, 0, 8, 8, 4, 4);  // centred
  OffscreenStage s;
  s.stage().addChild(rect(0, 60, 160, 60, 0x404040));
  auto sh = std::make_shared<Shape>();
  auto& g = sh->graphics();
  // Tile data comes in groups whose length depends on the flags: three numbers (x, y, tile) with
  // none, one more for scale, rotation or alpha, three more for an RGB tint. This call draws two
  // tiles.
  g.drawTiles(sheet, {0, 0, 0, 20, 4, 1});                                 // plain; centred tile 1 at (16..24, 0..8)
  g.drawTiles(sheet, {40, 0, 1, 2}, false, Tilesheet::TILE_SCALE);         // 16 by 16 around (40, 0)
  g.drawTiles(sheet, {60, 10, 0, M_PI}, false, Tilesheet::TILE_ROTATION);  // turned half: covers 52..60, 2..10
  g.drawTiles(sheet, {80, 0, 1, 0, 0.5, 1}, false, Tilesheet::TILE_RGB);   // white tinted to blue-ish
  g.drawTiles(sheet, {100, 0, 1, 0.5}, false, Tilesheet::TILE_ALPHA);      // half white over black
  g.drawTiles(sheet, {10, 70, 0}, false, Tilesheet::TILE_BLEND_ADD);       // red added to grey
  g.drawTiles(sheet, {30, 70, 0}, false, Tilesheet::TILE_BLEND_MULTIPLY);  // red times grey
  g.drawTiles(sheet, {50, 70, 0}, false, Tilesheet::TILE_BLEND_SCREEN);    // red screened over grey
  s.stage().addChild(sh);
  s.render();
  // Tile 1 is centred on (4, 4), so placed at (20, 4) it covers x 16..24 and y 0..8; (15, 1) falls
  // just left of it.
  EXPECT_EQ(s.rgb(4, 4), 0xFF0000u);
  EXPECT_EQ(s.rgb(17, 1), 0xFFFFFFu);
  EXPECT_EQ(s.rgb(15, 1), 0u);
  // Scaled by 2 around its centre, tile 1 at (40, 0) covers x 32..48, so x 31 stays dark.
  EXPECT_EQ(s.rgb(33, 1), 0xFFFFFFu);
  EXPECT_EQ(s.rgb(47, 7), 0xFFFFFFu);
  EXPECT_EQ(s.rgb(31, 1), 0u);
  // Tile 0 has no centre, so it turns around its corner placed at (60, 10).
  EXPECT_EQ(s.rgb(55, 5), 0xFF0000u);
  EXPECT_EQ(s.rgb(61, 5), 0u);
  EXPECT_RGB_NEAR(s.rgb(80, 1), 0x0080FFu, 1);
  EXPECT_RGB_NEAR(s.rgb(100, 1), 0x808080u, 1);
  // Worked: Add gives red 0xFF + 0x40 clamped and green and blue 0x40; Multiply leaves 0x40 × 0xFF
  // / 255 in red only; Screen gives 255 − (255 − 64) = 64 in green and blue.
  EXPECT_RGB_NEAR(s.rgb(14, 74), 0xFF4040u, 1);
  EXPECT_RGB_NEAR(s.rgb(34, 74), 0x400000u, 1);
  EXPECT_RGB_NEAR(s.rgb(54, 74), 0xFF4040u, 1);
  // One draw call per run of the same sheet and blend: normal, add, multiply, screen,
  // after the grey rectangle.
  EXPECT_EQ(s.stats().drawCalls, 5u);
}

// Three shapes of 200 tiles each and 50 bitmaps all draw from the same BitmapData with the normal
// blend, and the renderer merges them into one draw call across display objects.
TEST(Renderer, OneDrawCallForManyTilesAndSharedBitmaps) {
  auto img = BitmapData::create(8, 8, true, 0xFF00FF00);
  auto sheet = std::make_shared<Tilesheet>(img);
  sheet->addTileRect(0, 0, 2, 2);
  OffscreenStage s;
  for (int layer = 0; layer < 3; ++layer) {
    auto sh = std::make_shared<Shape>();
    std::vector<double> data;
    // Three numbers per tile: 80 tiles a row, 2 pixels apart, each layer 10 pixels lower than the
    // last.
    for (int i = 0; i < 200; ++i) data.insert(data.end(), {double(i % 80) * 2, double(i / 80) * 2 + layer * 10, 0});
    sh->graphics().drawTiles(sheet, data);
    s.stage().addChild(sh);
  }
  for (int i = 0; i < 50; ++i) {
    auto b = std::make_shared<Bitmap>(img);
    b->setX(i * 3);
    b->setY(60);
    s.stage().addChild(b);
  }
  s.render();
  EXPECT_EQ(s.stats().drawCalls, 1u);
  EXPECT_EQ(s.rgb(1, 1), 0x00FF00u);
  // Bitmap 32 sits at x 96..104, so (100, 62) lies on bitmaps, not tiles.
  EXPECT_EQ(s.rgb(100, 62), 0x00FF00u);
}

TEST(Renderer, ScrollRectsClipAndNest) {
  OffscreenStage s;
  auto outer = std::make_shared<Sprite>();
  outer->setX(10);
  outer->setY(10);
  // The scroll rect also clips: content y 0..40 lands at 10..50, which is why (49, 49) is red and
  // (50, 20) is not.
  outer->setScrollRect(Rectangle(5, 0, 40, 40));  // shows content x 5..45 at 10..50
  outer->addChild(rect(0, 0, 100, 100, 0xFF0000));
  auto inner = std::make_shared<Sprite>();
  inner->setX(30);
  inner->setScrollRect(Rectangle(0, 0, 50, 10));  // clipped again by the outer one
  inner->addChild(rect(0, 0, 100, 100, 0x00FF00));
  outer->addChild(inner);
  s.stage().addChild(outer);
  s.render();
  EXPECT_EQ(s.rgb(9, 20), 0u);
  EXPECT_EQ(s.rgb(10, 20), 0xFF0000u);
  EXPECT_EQ(s.rgb(49, 49), 0xFF0000u);
  EXPECT_EQ(s.rgb(50, 20), 0u);
  // The inner view covers y 10..20 on the stage, so (35, 21) shows the outer red; at x 55 the
  // outer clip cuts the green off even though the inner rect is 50 wide.
  EXPECT_EQ(s.rgb(35, 15), 0x00FF00u);  // inner starts at 10 + 30 - 5
  EXPECT_EQ(s.rgb(49, 15), 0x00FF00u);
  EXPECT_EQ(s.rgb(35, 21), 0xFF0000u);
  EXPECT_EQ(s.rgb(55, 15), 0u);
}

TEST(Renderer, VectorShapes) {
  OffscreenStage s;
  auto sh = std::make_shared<Shape>();
  auto& g = sh->graphics();
  g.beginFill(0xFFFFFF);
  g.drawCircle(30, 30, 20);
  g.endFill();
  g.beginFill(0xFF0000);
  g.drawRoundRect(60, 10, 40, 40, 20, NAN);
  g.endFill();
  // A concave arrow.
  g.beginFill(0x00FF00);
  g.moveTo(110, 10);
  g.lineTo(150, 30);
  g.lineTo(110, 50);
  g.lineTo(125, 30);
  g.lineTo(110, 10);
  g.endFill();
  g.lineStyle(2, 0x0000FF);
  g.moveTo(0, 80);
  g.lineTo(160, 80);
  s.stage().addChild(sh);
  s.render();
  EXPECT_EQ(s.rgb(30, 30), 0xFFFFFFu);
  EXPECT_EQ(s.rgb(30, 12), 0xFFFFFFu);
  // The corner lies 15√2 ≈ 21.2 from the centre, past the radius of 20, while (30, 12) lies 18
  // from it.
  EXPECT_EQ(s.rgb(15, 15), 0u);  // outside the circle, inside its box
  EXPECT_EQ(s.rgb(80, 30), 0xFF0000u);
  EXPECT_EQ(s.rgb(61, 11), 0u);  // cut corner
  EXPECT_EQ(s.rgb(62, 30), 0xFF0000u);
  EXPECT_EQ(s.rgb(135, 30), 0x00FF00u);
  EXPECT_EQ(s.rgb(115, 30), 0u);  // the notch of the arrow
  EXPECT_EQ(s.rgb(118, 16), 0x00FF00u);
  // At y 16 the notch edge from (110, 10) to (125, 30) is at x 114.5 and the outer edge at x 122,
  // so 118 is inside the arrow and 113 is not.
  EXPECT_EQ(s.rgb(113, 16), 0u);  // left of the notch's upper edge
  EXPECT_EQ(s.rgb(50, 79), 0x0000FFu);
  EXPECT_EQ(s.rgb(50, 80), 0x0000FFu);
  EXPECT_EQ(s.rgb(50, 82), 0u);
}

TEST(Renderer, GradientAndBitmapFills) {
  OffscreenStage s;
  auto sh = std::make_shared<Shape>();
  auto& g = sh->graphics();
  // Turned a quarter, the gradient runs top to bottom, black to white, so blue grows with y.
  g.beginGradientFill({0x000000, 0xFFFFFF}, {1, 1}, {0, 255}, Graphics::createGradientBox(40, 100, M_PI / 2));
  g.drawRect(0, 0, 40, 100);
  g.endFill();
  auto checker = BitmapData::create(2, 2, true, 0xFF0000FF);
  checker->setPixel32(1, 0, 0xFFFFFF00);
  checker->setPixel32(0, 1, 0xFFFFFF00);
  Matrix scale(4, 0, 0, 4, 0, 0);
  // Scaled by 4 the 2 by 2 checker repeats every 8 pixels; x 61 falls in pattern column 61 / 4 =
  // 15, an odd one, hence yellow on row 0.
  g.beginBitmapFill(checker, &scale, true, false);
  g.drawRect(60, 0, 40, 40);
  g.endFill();
  s.stage().addChild(sh);
  s.render();
  EXPECT_LE(s.rgb(20, 1) & 0xFF, 8u);
  EXPECT_GE(s.rgb(20, 98) & 0xFF, 247u);
  EXPECT_RGB_NEAR(s.rgb(20, 50), 0x808080u, 4);
  EXPECT_LT(s.rgb(20, 30) & 0xFF, s.rgb(20, 60) & 0xFF);
  // The pattern is anchored at the shape's origin, not at the rectangle: 8 pixels a
  // period, so x 60 falls in the middle of a period.
  EXPECT_EQ(s.rgb(61, 1), 0xFFFF00u);
  EXPECT_EQ(s.rgb(65, 1), 0x0000FFu);
  EXPECT_EQ(s.rgb(69, 1), 0xFFFF00u);
  EXPECT_EQ(s.rgb(65, 5), 0xFFFF00u);
}

TEST(Renderer, BitmapsSmoothingAndReplacedData) {
  OffscreenStage s;
  auto data = BitmapData::create(2, 1, true, 0xFF000000);
  data->setPixel32(1, 0, 0xFFFFFFFF);
  auto b = std::make_shared<Bitmap>(data);
  b->setScaleX(20);
  b->setScaleY(20);
  s.stage().addChild(b);
  s.render();
  // Without smoothing each source pixel becomes a sharp 20 by 20 block, black left of x 20 and
  // white from it.
  EXPECT_EQ(s.rgb(15, 5), 0u);
  EXPECT_EQ(s.rgb(25, 5), 0xFFFFFFu);
  b->setSmoothing(true);
  s.render();
  uint32_t mid = s.rgb(20, 5) & 0xFF;
  // With smoothing the sample at the seam between the two blocks must fall well between black and
  // white.
  EXPECT_GT(mid, 64u);
  EXPECT_LT(mid, 192u);
  // Changed pixels are uploaded again.
  data->setPixel32(0, 0, 0xFFFF0000);
  b->setSmoothing(false);
  s.render();
  EXPECT_EQ(s.rgb(5, 5), 0xFF0000u);
  // Stats count the last frame only: one upload for the changed pixels, none on a render where
  // nothing changed.
  EXPECT_EQ(s.stats().textureUploads, 1u);
  s.render();
  EXPECT_EQ(s.stats().textureUploads, 0u);
}

// The renderer flushes its batch before a callback, so the red rectangle is in the framebuffer
// when the callback draws.
TEST(Renderer, RenderCallbacksRunInDisplayOrderWithTheBatchFlushed) {
  OffscreenStage s;
  s.stage().addChild(rect(0, 0, 40, 40, 0xFF0000));
  auto view = std::make_shared<Sprite>();
  int calls = 0;
  view->setRenderCallback([&](const RenderView& v) {
    ++calls;
    EXPECT_EQ(v.width, OffscreenStage::kWidth);
    // The red rectangle is already drawn: paint over part of it with GL directly,
    // leaving state behind that the renderer must not trust.
    glEnable(GL_SCISSOR_TEST);
    // GL counts rows from the bottom, so this box is the stage's top-left 20 by 20 pixels.
    glScissor(0, OffscreenStage::kHeight - 20, 20, 20);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlendFunc(GL_ZERO, GL_ZERO);
    glUseProgram(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
  });
  s.stage().addChild(view);
  // Drawn after the callback, this rectangle shows the renderer restored scissor, blend function,
  // program and buffer: with GL_ZERO blending it would come out black, and with the scissor left
  // on (45, 45) would stay dark.
  s.stage().addChild(rect(30, 30, 20, 20, 0x00FF00));  // drawn after the callback
  s.render();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(s.rgb(5, 5), 0x0000FFu);
  EXPECT_EQ(s.rgb(25, 25), 0xFF0000u);
  EXPECT_EQ(s.rgb(35, 35), 0x00FF00u);
  EXPECT_EQ(s.rgb(45, 45), 0x00FF00u);
  EXPECT_EQ(s.stats().callbacks, 1u);
}

// The renderer draws into whatever framebuffer is bound when the frame starts, and switches to
// none of its own.
TEST(Renderer, DrawsIntoTheFramebufferBoundWhenTheFrameStarts) {
  // The shader pass binds its own target before the frame and shows it from a callback.
  OffscreenStage s;
  GLuint tex = 0, fbo = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, OffscreenStage::kWidth, OffscreenStage::kHeight, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, nullptr);
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
  ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
  s.stage().addChild(rect(0, 0, 10, 10, 0xFFFF00));
  auto pass = std::make_shared<Sprite>();
  pass->setRenderCallback([&](const RenderView&) {
    // Read what was captured, then send the rest of the frame to the window.
    uint32_t px = 0;
    // Stage row 5 is GL row kHeight − 6 from the bottom; BGRA with the reversed packing fills px
    // as 0xAARRGGBB.
    glReadPixels(5, OffscreenStage::kHeight - 6, 1, 1, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &px);
    EXPECT_EQ(px & 0xFFFFFF, 0xFFFF00u);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  });
  s.stage().addChild(pass);
  s.stage().addChild(rect(20, 0, 10, 10, 0x00FFFF));  // after the pass: on the window
  s.render();
  // The yellow rectangle went to the texture, so the window shows the black from the callback's
  // clear there.
  EXPECT_EQ(s.rgb(5, 5), 0u);
  EXPECT_EQ(s.rgb(25, 5), 0x00FFFFu);
  // Unbinding before deleting leaves no later test drawing into a deleted framebuffer.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &fbo);
  glDeleteTextures(1, &tex);
}

TEST(Renderer, DrawingASubtreeIntoABitmapMatchesTheWindow) {
  OffscreenStage s;
  auto scene = std::make_shared<Sprite>();
  scene->addChild(rect(0, 0, 160, 120, 0x203040));
  auto disc = std::make_shared<Shape>();
  disc->graphics().beginFill(0xFFCC00, 0.75);
  disc->graphics().drawCircle(60, 50, 30);
  disc->graphics().endFill();
  disc->setBlendMode(BlendMode::Screen);
  scene->addChild(disc);
  auto tinted = rect(90, 60, 50, 40, 0xFFFFFF);
  tinted->setColorTransform(ColorTransform(0.2, 0.6, 1, 0.8));
  scene->addChild(tinted);
  s.stage().addChild(scene);
  s.render();

  auto bmp = BitmapData::create(OffscreenStage::kWidth, OffscreenStage::kHeight, true, 0);
  bmp->draw(*scene);
  // Every third pixel in each direction is compared, and the worst distance may be 2 for rounding.
  int worst = 0;
  for (int y = 0; y < OffscreenStage::kHeight; y += 3)
    for (int x = 0; x < OffscreenStage::kWidth; x += 3)
      worst = std::max(worst, colorDistance(bmp->getPixel32(x, y), s.pixel(x, y)));
  EXPECT_LE(worst, 2);
  // The background rectangle is opaque, so the bitmap holds alpha 0xFF where it is drawn.
  EXPECT_EQ(bmp->getPixel32(1, 1), 0xFF203040u);

  // The same bitmap shown on the stage reproduces the picture.
  OffscreenStage again;
  again.stage().addChild(std::make_shared<Bitmap>(bmp));
  again.render();
  EXPECT_LE(colorDistance(again.pixel(60, 50), s.pixel(60, 50)), 2);
}

TEST(Renderer, DrawIntoABitmapThroughAMatrixAndClip) {
  // The scale by 2 and offset 5 place the rectangle at 5..25 on both axes, and the clip keeps x
  // below 15.
  OffscreenStage s;  // makes sure the GL context exists
  auto src = rect(0, 0, 10, 10, 0xFF0000);
  src->setX(500);  // the source's own transform is ignored
  src->setAlpha(0.1);
  auto bmp = BitmapData::create(40, 40, true, 0x00000000);
  Matrix m(2, 0, 0, 2, 5, 5);
  Rectangle clip(0, 0, 15, 40);
  bmp->draw(*src, &m, nullptr, BlendMode::Normal, &clip);
  // Full alpha here shows the source's alpha of 0.1 is ignored along with its x.
  EXPECT_EQ(bmp->getPixel32(6, 6), 0xFFFF0000u);
  EXPECT_EQ(bmp->getPixel32(14, 20), 0xFFFF0000u);
  EXPECT_EQ(bmp->getPixel32(16, 20), 0u);  // clipped
  EXPECT_EQ(bmp->getPixel32(4, 4), 0u);
  // A bitmap into a bitmap, scaled down with nearest sampling.
  auto small = BitmapData::create(10, 10, true, 0);
  Matrix half(0.25, 0, 0, 0.25, 0, 0);
  small->draw(bmp, &half);
  // A quarter scale maps (2, 2) onto bitmap pixel (8, 8), inside the red, and (8, 8) onto (32,
  // 32), outside it.
  EXPECT_EQ(small->getPixel32(2, 2), 0xFFFF0000u);
  EXPECT_EQ(small->getPixel32(8, 8), 0u);
  // Half-transparent drawing keeps unpremultiplied colour.
  auto faint = BitmapData::create(4, 4, true, 0);
  ColorTransform ct(1, 1, 1, 0.5);
  faint->draw(*rect(0, 0, 4, 4, 0x00FF00), nullptr, &ct);
  uint32_t p = faint->getPixel32(1, 1);
  // Half of 255 rounds to 128 in alpha, while the stored colour stays full green instead of
  // halved.
  EXPECT_NEAR(static_cast<int>(p >> 24), 128, 1);
  EXPECT_EQ(p & 0xFFFFFF, 0x00FF00u);
}

TEST(Renderer, DrawingIntoABitmapFromARenderCallbackLeavesTheFrameIntact) {
  OffscreenStage s;
  auto bmp = BitmapData::create(8, 8, true, 0);
  auto source = rect(0, 0, 8, 8, 0x0000FF);
  auto view = std::make_shared<Sprite>();
  view->setRenderCallback([&](const RenderView&) { bmp->draw(*source); });
  s.stage().addChild(rect(0, 0, 10, 10, 0xFF0000));
  s.stage().addChild(view);
  s.stage().addChild(rect(100, 50, 10, 10, 0x00FF00));  // after: must land where it belongs
  s.render();
  EXPECT_EQ(bmp->getPixel32(4, 4), 0xFF0000FFu);
  EXPECT_EQ(s.rgb(5, 5), 0xFF0000u);
  EXPECT_EQ(s.rgb(105, 55), 0x00FF00u);
  EXPECT_EQ(s.rgb(105, 65), 0u);
  // The bitmap draw inside the callback is not counted: the two draws are the red and green
  // rectangles of the frame.
  EXPECT_EQ(s.stats().drawCalls, 2u);  // the frame's own counts
}

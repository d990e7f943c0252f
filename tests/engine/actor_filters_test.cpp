// Recolouring an actor's animations: tints (drawing colours), pixel filters on private
// copies of the frame sheets (negative, grayscale, colour matrices), undoing them,
// blend modes and their suspension by a tint, showing and hiding the animations,
// attached images, and drawing the current frame through the drawing interface.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ActorFixture.h"
#include "EngineHarness.h"
#include "engine/graphics/G.h"
#include "engine/graphics/SheetAnimation.h"
#include "engine/models/Actor.h"
#include "platform/display/Bitmap.h"
#include "platform/display/ColorMatrix.h"
#include "platform/display/ColorTransform.h"

using com::quentyl::graphics::SheetAnimation;
using com::quentyl::models::Actor;
using engine_testing::addFixtureType;
using engine_testing::AnimSpec;
using engine_testing::EngineHarness;
using engine_testing::TypeSpec;
using platform::Tilesheet;

namespace {

// Two animations: "Idle" of grey frames and "Other" of a transparent-but-coloured
// frame and a dark one.
com::quentyl::models::actor::ActorTypePtr paintedType() {
  TypeSpec spec;
  AnimSpec idle{0, "Idle", {0xFF646464, 0xFFC8C8C8}, {100, 100}};
  AnimSpec other{1, "Other", {0x00336699, 0xFF102030}, {100, 100}};
  spec.animations = {idle, other};
  return addFixtureType(spec);
}

std::shared_ptr<Actor> painted(EngineHarness& h) { return h.engine->createActorOfType(paintedType(), 10, 10, 3); }

std::shared_ptr<SheetAnimation> sheet(const Actor& a, const std::string& name) {
  return a.animationMap->get(name).as<SheetAnimation>();
}

// A pixel inside the frame, in the sheet the animation draws from now.
uint32_t pixelOf(const Actor& a, const std::string& name, int32_t frame) {
  auto s = sheet(a, name);
  auto& rect = s->tilesheet->tile(frame)->rect;
  return s->tilesheet->image()->getPixel32(static_cast<int32_t>(rect.x) + 1, static_cast<int32_t>(rect.y) + 1);
}

rt::ListPtr filter(std::initializer_list<rt::Value> entries) {
  return rt::makeList(rt::Value(std::make_shared<rt::List>(entries)));
}

}  // namespace

TEST(ActorFilters, ATintSetsTheColourMultipliersOfEveryAnimation) {
  EngineHarness h;
  auto a = painted(h);
  a->setFilter(filter({"TintFilter", 1.0, 0.0, 0.0, 0.5}));
  for (auto name : {"Idle", "Other"}) {
    auto s = sheet(*a, name);
    EXPECT_TRUE(s->tint);
    EXPECT_DOUBLE_EQ(s->redValue, 1);
    EXPECT_DOUBLE_EQ(s->greenValue, 0.5);
    EXPECT_DOUBLE_EQ(s->blueValue, 0.5);
    EXPECT_DOUBLE_EQ(s->data[4], 0.5);  // redrawn with them
  }
  EXPECT_FALSE(a->animsBackedUp);  // no pixel work

  // A tint suspends the blend mode until the filters are cleared.
  a->setBlendMode(platform::BlendMode::Add);
  EXPECT_EQ(sheet(*a, "Idle")->blendName, "ADD");
  EXPECT_EQ(sheet(*a, "Idle")->drawFlags(), Tilesheet::TILE_RGB);
  a->clearFilters();
  EXPECT_FALSE(sheet(*a, "Idle")->tint);
  EXPECT_EQ(sheet(*a, "Idle")->drawFlags(), Tilesheet::TILE_RGB | Tilesheet::TILE_BLEND_ADD);
  EXPECT_TRUE(a->tint);  // the actor's own flag only ever becomes true
  a->resetBlendMode();
  EXPECT_EQ(sheet(*a, "Idle")->blendName, "NORMAL");
}

TEST(ActorFilters, PixelFiltersWorkOnPrivateCopiesAndCanBeUndone) {
  EngineHarness h;
  auto type = paintedType();
  auto a = h.engine->createActorOfType(type, 10, 10, 3);
  auto b = h.engine->createActorOfType(type, 10, 10, 3);
  auto shared = sheet(*a, "Idle")->tilesheet->image();
  ASSERT_EQ(shared, sheet(*b, "Idle")->tilesheet->image());

  a->setFilter(filter({"GrayscaleFilter"}));
  EXPECT_EQ(pixelOf(*a, "Idle", 0), 0xFF969696u);   // (100, 100, 100) -> 150
  EXPECT_EQ(pixelOf(*a, "Idle", 1), 0xFFFFFFFFu);   // (200, 200, 200) -> 300, clamped
  EXPECT_EQ(pixelOf(*a, "Other", 0), 0x00336699u);  // fully transparent: untouched
  EXPECT_EQ(pixelOf(*b, "Idle", 0), 0xFF646464u);   // the other actor and the shared image
  EXPECT_EQ(shared->getPixel32(1, 1), 0xFF646464u);
  EXPECT_NE(sheet(*a, "Idle")->tilesheet->image(), shared);
  EXPECT_EQ(sheet(*a, "Idle")->tilesheet->tileCount(), 2);

  a->clearFilters();
  EXPECT_EQ(pixelOf(*a, "Idle", 0), 0xFF646464u);
  a->setFilter(filter({"NegativeFilter"}));
  EXPECT_EQ(pixelOf(*a, "Other", 1), 0xFFEFDFCFu);
  a->setFilter(filter({"NegativeFilter"}));  // twice: back to the first colours
  EXPECT_EQ(pixelOf(*a, "Other", 1), 0xFF102030u);
}

TEST(ActorFilters, AColourMatrixUsesTheColourRowsAndClamps) {
  EngineHarness h;
  auto a = painted(h);
  // Red from green doubled plus 10; green from red; blue pushed far below 0.
  std::vector<double> m = {0, 2, 0, 0, 10, 1, 0, 0, 0, 0, 0, 0, 1, 0, -500, 0, 0, 0, 1, 0};
  auto list = std::make_shared<rt::List>();
  list->push(rt::Value("BrightnessFilter"));
  for (double v : m) list->push(rt::Value(v));
  a->setFilter(rt::makeList(rt::Value(list)));
  // (16, 32, 48) -> (74, 16, 0)
  EXPECT_EQ(pixelOf(*a, "Other", 1), 0xFF4A1000u);
}

TEST(ActorFilters, ANotANumberInTheMatrixGivesZero) {
  EngineHarness h;
  auto a = painted(h);
  const double nan = std::nan("");
  std::vector<double> m = {nan, 0, 0, 0, 0, 0, 1, 0, 0, nan, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
  auto list = std::make_shared<rt::List>();
  list->push(rt::Value("BrightnessFilter"));
  for (double v : m) list->push(rt::Value(v));
  a->setFilter(rt::makeList(rt::Value(list)));
  // (16, 32, 48): red and green read NaN, blue is kept
  EXPECT_EQ(pixelOf(*a, "Other", 1), 0xFF000030u);

  platform::ColorMatrix cm;
  cm.m[0] = nan;
  EXPECT_EQ(cm.apply(0xFF102030u), 0xFF002030u);
  platform::ColorTransform ct;
  ct.redOffset = nan;
  ct.alphaMultiplier = std::numeric_limits<double>::infinity();
  EXPECT_EQ(ct.apply(0x80102030u), 0xFF002030u);
}

TEST(ActorFilters, HidingTheActorHidesEveryAnimation) {
  EngineHarness h;
  auto a = painted(h);
  a->disableActorDrawing();
  EXPECT_FALSE(a->drawsImage());
  a->setAnimation("Other");
  EXPECT_FALSE(a->currAnimation->visible());
  a->enableActorDrawing();
  EXPECT_TRUE(sheet(*a, "Idle")->visible());
  EXPECT_TRUE(a->currAnimation->visible());
}

TEST(ActorFilters, AttachedImagesAreTakenOffTheActor) {
  EngineHarness h;
  auto a = painted(h);
  auto image = std::make_shared<platform::Bitmap>(platform::BitmapData::create(4, 4));
  auto elsewhere = std::make_shared<platform::Bitmap>(platform::BitmapData::create(4, 4));
  a->addChild(image);
  a->attachedImages->push(rt::Value(image));
  a->attachedImages->push(rt::Value(elsewhere));  // not among the children: skipped
  a->removeAttachedImages();
  EXPECT_EQ(image->parent(), nullptr);
  EXPECT_EQ(a->attachedImages->length(), 0);
}

TEST(ActorFilters, DrawingTheFrameCorrectsOnlyForPositiveAngles) {
  EngineHarness h;
  auto a = painted(h);  // 16 by 16 frames, the pivot at the centre, corner at (10, 10)
  auto g = std::make_shared<com::quentyl::graphics::G>();
  g->graphics = std::make_shared<platform::Graphics>();
  g->x = 30;
  g->y = 40;
  auto drawnAt = [&](double angle) {
    g->graphics->clear();
    a->realAngle = angle;
    a->updateDrawingMatrix();
    a->drawImage(g);
    platform::Rectangle r;
    EXPECT_TRUE(g->graphics->bounds(r));
    return r;
  };
  // Straight: the frame's corner at the drawing offset.
  auto r = drawnAt(0);
  EXPECT_DOUBLE_EQ(r.x, 30);
  EXPECT_DOUBLE_EQ(r.y, 40);
  // Turned back by 30 degrees: turned about that corner, without a correction.
  r = drawnAt(-30);
  EXPECT_NEAR(r.x, 30, 1e-4);
  EXPECT_NEAR(r.y, 40 - 8, 1e-4);
  // Turned on by 30 degrees: the corner moves to where the actor's own image has it
  // (turned about the centre): 5.07 right and 2.93 up of the offset.
  double c = std::cos(M_PI / 6), sn = std::sin(M_PI / 6);
  r = drawnAt(30);
  EXPECT_NEAR(r.x, 30 + 8 - 8 * c + 8 * sn - 16 * sn, 1e-4);
  EXPECT_NEAR(r.y, 40 + 8 - 8 * sn - 8 * c, 1e-4);
}

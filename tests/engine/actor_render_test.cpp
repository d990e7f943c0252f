// Actors on the real renderer (the offscreen window, drawing scale 1): the current
// frame at the actor's place, scaled, turned and faded, the next frame once the
// animation moves on, and a tinted and a greyscale actor. Scene 9861 is shown with
// every layer but the front one hidden, over its black background.

#include <gtest/gtest.h>

#include "ActorFixture.h"
#include "EngineHarness.h"
#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/models/scene/Layer.h"
#include "support/OffscreenStage.h"

using com::quentyl::models::Actor;
using engine_testing::addFixtureType;
using engine_testing::AnimSpec;
using engine_testing::EngineHarness;
using engine_testing::TypeSpec;
using testing_support::colorDistance;

namespace {

constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kWhite = 0xFFFFFFFF;

class ActorRender : public ::testing::Test {
 protected:
  ActorRender() : h(EngineHarness::Options{9861, true}) {
    h.settle();  // past the fade-in
    for (auto& child : h.engine->master->children())
      if (auto layer = std::dynamic_pointer_cast<com::quentyl::models::scene::layers::RegularLayer>(child))
        layer->setVisible(layer->layerName == "Front");
  }

  // An actor of a 20 by 10 frame (its pivot at the centre) with its corner at (x, y).
  std::shared_ptr<Actor> bar(double x, double y, std::vector<uint32_t> colors, std::vector<int32_t> durations = {100}) {
    TypeSpec spec;
    spec.typeID = nextType_++;
    spec.spriteID = spec.typeID + 100;
    AnimSpec a{0, "Bar", std::move(colors), std::move(durations), 20, 10};
    a.originX = 10;
    a.originY = 5;
    spec.animations = {a};
    return h.engine->createActorOfType(addFixtureType(spec), x, y, 3);
  }

  // A frame with a step or two (which rebuild the transforms) drawn and read back.
  void show() {
    h.frameAfter(11);
    h.render();
  }
  bool near(int32_t x, int32_t y, uint32_t color, int tolerance = 8) {
    return colorDistance(h.rgb(x, y), color & 0xFFFFFF) <= tolerance;
  }

  EngineHarness h;
  int32_t nextType_ = 9950;
};

}  // namespace

TEST_F(ActorRender, TheFrameIsDrawnAtTheActorsPlace) {
  bar(40, 30, {kRed});
  show();
  EXPECT_TRUE(near(41, 31, kRed));
  EXPECT_TRUE(near(58, 38, kRed));
  EXPECT_TRUE(near(38, 34, 0));  // left of it
  EXPECT_TRUE(near(61, 34, 0));  // right of it
  EXPECT_TRUE(near(50, 42, 0));  // below it
}

TEST_F(ActorRender, ScaleAboutTheCentreIncludingMirroringAndZero) {
  auto a = bar(40, 30, {kRed});
  a->growTo(2, 1, 0);
  show();
  EXPECT_TRUE(near(32, 35, kRed));  // the centre (50, 35) stays, the width doubles
  EXPECT_TRUE(near(68, 35, kRed));
  EXPECT_TRUE(near(28, 35, 0));
  a->growTo(-1, 1, 0);  // mirrored: the same place
  show();
  EXPECT_TRUE(near(42, 35, kRed));
  EXPECT_TRUE(near(58, 35, kRed));
  a->growTo(0, 1, 0);  // nothing to see
  show();
  EXPECT_TRUE(near(50, 35, 0));
}

TEST_F(ActorRender, TurnedInDegreesAboutTheCentre) {
  auto a = bar(40, 30, {kRed});
  a->setAngle(90, false);
  show();
  EXPECT_TRUE(near(50, 27, kRed));  // now 10 wide and 20 high around (50, 35)
  EXPECT_TRUE(near(50, 43, kRed));
  EXPECT_TRUE(near(43, 35, 0));
}

TEST_F(ActorRender, FadedOverTheBackground) {
  auto a = bar(40, 30, {kWhite});
  a->setAlpha(0.5);
  show();
  EXPECT_TRUE(near(50, 35, 0x808080, 3));
  a->setAlpha(1.7);  // shown as fully opaque
  show();
  EXPECT_TRUE(near(50, 35, kWhite));
}

TEST_F(ActorRender, TheNextFrameShowsOnceTheAnimationMovesOn) {
  auto a = bar(40, 30, {kRed, kGreen}, {100, 100});
  show();
  EXPECT_TRUE(near(50, 35, kRed));
  h.frames(12, 10);  // 120 ms of steps
  h.render();
  EXPECT_EQ(a->getCurrentFrame(), 1);
  EXPECT_TRUE(near(50, 35, kGreen));
}

TEST_F(ActorRender, TintedAndGreyscaleActors) {
  auto tinted = bar(10, 10, {kWhite});
  auto grey = bar(10, 50, {0xFFC82828});
  tinted->setFilter(rt::makeList(rt::Value(rt::makeList("TintFilter", 1.0, 0.0, 0.0, 1.0))));
  grey->setFilter(rt::makeList(rt::Value(rt::makeList("GrayscaleFilter"))));
  show();
  EXPECT_TRUE(near(20, 15, 0xFF0000));
  EXPECT_TRUE(near(20, 55, 0x8C8C8C));  // (200 + 40 + 40) / 2 = 140
  tinted->clearFilters();
  grey->clearFilters();
  show();
  EXPECT_TRUE(near(20, 15, kWhite));
  EXPECT_TRUE(near(20, 55, 0xC82828));
}

TEST_F(ActorRender, EachFilterOfTheScriptStaticsOnAKnownColour) {
  using com::quentyl::behavior::Script;
  // A frame of (200, 100, 50); the expected colours follow the filters' numbers.
  struct Case {
    const char* what;
    rt::ListPtr filter;
    uint32_t expected;
  } cases[] = {
      {"grayscale", Script::createGrayscaleFilter(), 0xAFAFAF},  // (200 + 100 + 50) / 2
      {"negative", Script::createNegativeFilter(), 0x379BCD},
      {"tint", Script::createTintFilter(0xFF0000), 0xC80000},
      {"half tint", Script::createTintFilter(0x000000, 0.5), 0x643219},
      {"sepia", Script::createSepiaFilter(), 0x938874},               // 147.5, 136.5, 116
      {"brightness", Script::createBrightnessFilter(50), 0xFFE3B1},   // + 127.5
      {"saturation 0", Script::createSaturationFilter(0), 0x757575},  // luminance 117.7
      {"hue 180", Script::createHueFilter(180), 0x2387B9},            // 35.3, 135.3, 185.3
  };
  // Two columns of four bars.
  int32_t i = 0;
  for (const auto& c : cases) {
    bar(10 + 50 * (i / 4), 10 + 20 * (i % 4), {0xFFC86432})->setFilter(rt::makeList(rt::Value(c.filter)));
    ++i;
  }
  show();
  i = 0;
  for (const auto& c : cases) {
    int32_t x = 20 + 50 * (i / 4), y = 15 + 20 * (i % 4);
    EXPECT_LE(colorDistance(h.rgb(x, y), c.expected), 2) << c.what << ": 0x" << std::hex << h.rgb(x, y);
    ++i;
  }
}

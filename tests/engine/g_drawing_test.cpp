// The drawing interface: every primitive, text and an image at half opacity on the
// real renderer, the scaling rules (fillPixel's engine scale, the unscaled round
// corner), the camera shift of actors off the HUD, polygons' origin, the font and
// the settings a listener group starts from.

#include <gtest/gtest.h>

#include <functional>

#include "EngineHarness.h"
#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/FontFixture.h"
#include "engine/GameConfig.h"
#include "engine/graphics/G.h"
#include "engine/models/Actor.h"
#include "engine/models/Font.h"
#include "engine/models/actor/ActorType.h"
#include "engine/models/scene/Layer.h"
#include "support/OffscreenStage.h"

using com::quentyl::Engine;
using com::quentyl::GameConfig;
using com::quentyl::graphics::G;
using com::quentyl::models::Font;
using engine_testing::EngineHarness;
using testing_support::colorDistance;

namespace {

// A G at scale 2 drawing on a sprite of an offscreen stage (canvas and graphics).
class GDrawing : public ::testing::Test {
 protected:
  // Antialiasing is off so that probes can expect exact colours. Engine::SCALE is set to 2 before
  // translateToScreen, so one scene unit is two pixels, and every probe below is doubled to match.
  void SetUp() override {
    GameConfig::setOverride("antialias", false);
    Engine::SCALE = 2;
    g = std::make_shared<G>();
    surface = std::make_shared<platform::Sprite>();
    stage.stage().addChild(surface);
    g->graphics = surface->graphicsPtr();
    g->canvas = surface;
    g->translateToScreen();
  }
  // Restores the global scale and the config overrides so that later tests do not inherit scale 2
  // or the antialias setting.
  void TearDown() override {
    Engine::SCALE = 1;
    GameConfig::clearOverrides();
  }
  std::shared_ptr<Font> sampleFont() {
    auto f = std::make_shared<Font>();
    f->font = engine_testing::sampleFont();
    return f;
  }
  testing_support::OffscreenStage stage;
  std::shared_ptr<G> g;
  std::shared_ptr<platform::Sprite> surface;
};

// One expected colour at a pixel of the rendered stage; 0 means nothing was drawn there.
struct Probe {
  int32_t x, y;
  uint32_t rgb;
};

}  // namespace

TEST_F(GDrawing, EveryPrimitiveDrawsWhereAndHowItShould) {
  struct Case {
    const char* what;
    std::function<void(G&)> draw;
    std::vector<Probe> probes;
  };
  const Case cases[] = {
      {"fillRect",
       [](G& g) {
         // The scene rectangle from 2,2 to 12,7 covers pixels x 4 to 23 and y 4 to 13, so 24 and
         // 14 are the first clear pixels past its edges.
         g.fillColor = 0xFF0000;
         g.fillRect(2, 2, 10, 5);
       },
       {{4, 4, 0xFF0000}, {23, 13, 0xFF0000}, {24, 8, 0}, {10, 14, 0}}},
      {"fillRect with an outline",
       [](G& g) {
         g.fillColor = 0xFF0000;
         g.strokeSize = 2;
         g.strokeColor = 0xFFFFFF;
         g.fillRect(2, 10, 10, 5);
       },
       {{3, 25, 0xFFFFFF}, {14, 25, 0xFF0000}, {14, 20, 0xFFFFFF}}},
      {"drawRect without an outline shows nothing", [](G& g) { g.drawRect(15, 2, 5, 5); }, {{30, 4, 0}, {35, 8, 0}}},
      {"drawRect",
       [](G& g) {
         g.strokeSize = 2;
         g.strokeColor = 0x00FF00;
         g.drawRect(15, 10, 5, 5);
       },
       {{30, 25, 0x00FF00}, {35, 20, 0x00FF00}, {35, 25, 0}}},
      {"drawLine",
       [](G& g) {
         g.strokeSize = 2;
         g.strokeColor = 0x0000FF;
         g.drawLine(25, 2, 35, 2);
       },
       {{60, 3, 0x0000FF}, {60, 4, 0x0000FF}, {60, 6, 0}, {74, 4, 0}}},
      {"fillCircle",
       [](G& g) {
         g.fillColor = 0xFFFF00;
         // Centre 50,10 and radius 5 become pixel centre 100,20 and radius 10. So 100,12 is 8 away
         // and filled, while 100,8 (12 away) and 108,28 (about 11.3 away) are outside.
         g.fillCircle(50, 10, 5);
       },
       {{100, 20, 0xFFFF00}, {100, 12, 0xFFFF00}, {100, 8, 0}, {108, 28, 0}}},
      {"drawCircle",
       [](G& g) {
         g.strokeSize = 2;
         g.strokeColor = 0x00FFFF;
         g.drawCircle(70, 10, 5);
       },
       {{140, 20, 0}, {149, 20, 0x00FFFF}, {140, 10, 0x00FFFF}}},
      {"fillRoundRect keeps its corners round at their own size",
       [](G& g) {
         g.fillColor = 0xFF00FF;
         // The rectangle spans pixels 90 to 130 by 70 to 90. The corner pixels 90,70 and 129,89
         // fall outside the rounding, yet 94,70, only 4 pixels in, is filled because the corner
         // size is not doubled.
         g.fillRoundRect(45, 35, 20, 10, 8);
       },
       {{90, 70, 0}, {94, 70, 0xFF00FF}, {110, 80, 0xFF00FF}, {129, 89, 0}}},
      {"drawRoundRect",
       [](G& g) {
         g.strokeSize = 2;
         g.strokeColor = 0xFFFFFF;
         g.drawRoundRect(45, 20, 20, 10, 8);
       },
       {{110, 40, 0xFFFFFF}, {110, 50, 0}, {90, 50, 0xFFFFFF}}},
      {"a filled polygon",
       [](G& g) {
         g.fillColor = 0x00FF00;
         // At scale 2 the triangle's corners are 4,80, 24,80 and 4,100, so 22,98 lies beyond its
         // long side.
         g.beginFillPolygon();
         g.addPointToPolygon(2, 40);
         g.addPointToPolygon(12, 40);
         g.addPointToPolygon(2, 50);
         g.endDrawingPolygon();
       },
       {{6, 82, 0x00FF00}, {22, 98, 0}, {5, 97, 0x00FF00}}},
      {"an outlined polygon",
       [](G& g) {
         g.strokeSize = 2;
         g.strokeColor = 0xFF0000;
         g.beginDrawPolygon();
         g.addPointToPolygon(15, 40);
         g.addPointToPolygon(25, 40);
         g.addPointToPolygon(25, 50);
         // Only three points are added, yet 40,90 lies on the side from 50,100 back to 30,80, so
         // ending the polygon closes it. 47,84 inside stays clear because only the outline is
         // drawn.
         g.endDrawingPolygon();
       },
       {{40, 80, 0xFF0000}, {50, 90, 0xFF0000}, {40, 90, 0xFF0000}, {47, 84, 0}}},
      {"fillPixel covers one scene pixel",
       [](G& g) {
         g.fillColor = 0xFFFFFF;
         // One scene pixel at scale 2 is the two-by-two block at 120 to 121, 90 to 91.
         g.fillPixel(60, 45);
       },
       {{120, 90, 0xFFFFFF}, {121, 91, 0xFFFFFF}, {122, 90, 0}, {120, 92, 0}}},
  };
  for (const auto& c : cases) {
    surface->graphics().clear();
    // Stroke, fill and alpha go back to their defaults before each case; the drawRect case without
    // an outline relies on the stroke size starting at 0.
    g->resetGraphicsSettings();
    c.draw(*g);
    stage.render();
    for (const auto& p : c.probes) EXPECT_EQ(stage.rgb(p.x, p.y), p.rgb) << c.what << " at " << p.x << ", " << p.y;
    EXPECT_EQ(g->x, 0) << c.what;  // the pen origin is where it was
  }
}

TEST_F(GDrawing, TextUsesTheCurrentFontAtThePenOrigin) {
  g->setFont(sampleFont());
  g->translate(5, 10);        // (10, 20) in pixels
  g->drawString("AB", 2, 3);  // glyphs in their own colours from (14, 26)
  stage.render();
  EXPECT_EQ(stage.rgb(14, 26), 0xFF0000u);
  EXPECT_EQ(stage.rgb(13, 26), 0u);
  EXPECT_EQ(stage.rgb(19, 31), 0x00FF00u);
  // The whole string reaches the stage in a single draw call.
  EXPECT_EQ(stage.stats().drawCalls, 1u);
}

TEST_F(GDrawing, AnImageAtHalfOpacityShowsHalfItsColour) {
  auto img = platform::BitmapData::create(8, 8, true, 0xFFFFFFFF);
  // White at alpha 0.5 over the black stage gives about 0x808080, within a colour distance of 2.
  g->alpha = 0.5;
  g->drawImage(img, 10, 10);
  g->drawImage(img, 30, 10, 3.14159265358979 / 2);  // a quarter turn about its corner
  stage.render();
  EXPECT_LE(colorDistance(stage.rgb(24, 24), 0x808080), 2) << std::hex << stage.rgb(24, 24);
  EXPECT_EQ(stage.rgb(19, 24), 0u);
  EXPECT_LE(colorDistance(stage.rgb(56, 24), 0x808080), 2);  // turned: x 52..60
  EXPECT_EQ(stage.rgb(62, 24), 0u);
}

TEST_F(GDrawing, ScalingRules) {
  // Reads the bounds of what was drawn, then clears the graphics so each measurement sees a single
  // shape.
  auto bounds = [&] {
    platform::Rectangle r;
    EXPECT_TRUE(g->graphics->bounds(r));
    g->graphics->clear();
    return r;
  };
  g->fillPixel(2.5, 1);
  auto r = bounds();
  EXPECT_EQ(r.x, 5);  // trunc(2.5 * 2)
  EXPECT_EQ(r.width, 2);
  // At scale 1.5 the same call gives x trunc(3.75) = 3, y trunc(1.5) = 1 and width 1, so fillPixel
  // reads Engine::SCALE at each call.
  Engine::SCALE = 1.5;
  g->fillPixel(2.5, 1);
  r = bounds();
  EXPECT_EQ(r.x, 3);
  EXPECT_EQ(r.y, 1);
  EXPECT_EQ(r.width, 1);
  g->fillColor = 0xFFFFFF;
  // The circle still uses the scale that translateToScreen set at 2: radius 8 gives a diameter of
  // 32 pixels, not the 24 that scale 1.5 would give.
  g->fillCircle(10, 10, 8);
  EXPECT_NEAR(bounds().width, 32, 0.5);  // radius times scaleX
}

TEST_F(GDrawing, SettingsAndFonts) {
  // The first argument fills the low 24 bits and the second the top byte: 1 + 1 * 2^24 = 16777217,
  // while alpha 255 with colour 0 is 0xFF000000, which is negative as a signed 32-bit value.
  EXPECT_EQ(G::toARGB(1, 1), 16777217);
  EXPECT_EQ(G::toARGB(0, 255), -16777216);
  auto f = sampleFont();
  g->setFont(f);
  EXPECT_EQ(g->font, f);
  // A null font is ignored, and the current font stays.
  g->setFont(nullptr);
  EXPECT_EQ(g->font, f);
  g->alpha = 0.3;
  g->strokeSize = 4;
  g->fillColor = 7;
  g->resetGraphicsSettings();
  EXPECT_EQ(g->alpha, 1);
  EXPECT_EQ(g->strokeSize, 0);
  EXPECT_EQ(g->fillColor, 0);
  EXPECT_EQ(g->font, g->defaultFont);
  EXPECT_TRUE(g->defaultFont->isDefault);
  // By name.
  g->setField("blendMode", rt::Value("ADD"));
  EXPECT_EQ(g->blendMode, platform::BlendMode::Add);
  // Called by name with no arguments; the test only needs the call to return without throwing.
  g->callMethod("fillRect", rt::Args());
}

TEST(GInEngine, ActorsOffTheHudMoveWithTheCameraAndTheSceneDrawsOnTheScreen) {
  EngineHarness h;
  auto& e = *h.engine;
  auto type = com::quentyl::Data::get()->resources->get(9001).as<com::quentyl::models::actor::ActorType>();
  // Both actors of resource type 9001 start at 100,50 on layer 3; only the second is flagged as
  // HUD.
  auto onLayer = e.createActorOfType(type, 100, 50, 3);
  auto onHud = e.createActorOfType(type, 100, 50, 3);
  onHud->isHUD = true;
  auto front = std::dynamic_pointer_cast<com::quentyl::models::scene::Layer>(e.getLayer(0, "3"));
  auto drawSquare = rt::Value(rt::fn([](std::shared_ptr<G> g, double, double) { g->fillRect(0, 0, 4, 4); }));
  onLayer->whenDrawingListeners->push(drawSquare);
  double polygonX = 0;
  e.whenDrawingListeners->push(rt::Value(rt::fn([&](std::shared_ptr<G> g) {
    g->fillRect(1, 2, 3, 4);
    g->beginFillPolygon();
    g->addPointToPolygon(0, 0);
    g->endDrawingPolygon();
    polygonX = g->x;
  })));
  Engine::cameraX = -40;
  Engine::cameraY = -10;
  h.frameAfter(16);
  platform::Rectangle r;
  ASSERT_TRUE(front->overlay->graphics().bounds(r));
  // With the camera at -40,-10, the square of the actor off the HUD is shifted by the camera from
  // its colX, colY.
  EXPECT_DOUBLE_EQ(r.x, onLayer->colX - 40);
  EXPECT_DOUBLE_EQ(r.y, onLayer->colY - 10);
  ASSERT_TRUE(e.transitionLayer->graphics().bounds(r));  // the rectangle and the polygon's one point at 0, 0
  // The scene's listener draws on the transition layer without the camera shift: the rectangle at
  // 1,2, sized 3 by 4, ends at 4,6.
  EXPECT_DOUBLE_EQ(r.right(), 4);
  EXPECT_DOUBLE_EQ(r.bottom(), 6);
  EXPECT_EQ(polygonX, 0);

  onLayer->whenDrawingListeners->clear();
  onHud->whenDrawingListeners->push(drawSquare);
  h.frameAfter(16);
  ASSERT_TRUE(front->overlay->graphics().bounds(r));
  // The HUD actor's square sits at its collision origin with no camera shift.
  EXPECT_DOUBLE_EQ(r.x, onHud->colX);
  EXPECT_DOUBLE_EQ(r.y, onHud->colY);
}

// The background statics of scripts over the sample's first scene (layers: "Backdrop"
// id 2 and "Label" id 1 show image backgrounds, "Floor" id 0 and "Front" id 3 hold
// tiles and actors): the colour behind the scene, scroll speeds and factors, the
// background a layer shows, and background layers added and removed at run time.

#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "engine/Data.h"
#include "engine/models/background/ImageBackground.h"
#include "engine/models/scene/Layer.h"
#include "engine/models/scene/ScrollingBitmap.h"
#include "engine/models/scene/layers/BackgroundLayer.h"

using com::quentyl::Data;
using com::quentyl::behavior::Script;
using com::quentyl::models::background::ImageBackground;
using com::quentyl::models::scene::Layer;
using com::quentyl::models::scene::ScrollingBitmap;
using com::quentyl::models::scene::layers::BackgroundLayer;
using engine_testing::EngineHarness;
using engine_testing::Traces;

namespace {

std::shared_ptr<BackgroundLayer> background(EngineHarness& h, const std::string& name) {
  return std::dynamic_pointer_cast<BackgroundLayer>(h.engine->getLayer(1, name));
}

std::shared_ptr<ScrollingBitmap> scrollingOf(const std::shared_ptr<BackgroundLayer>& layer) {
  return layer ? std::dynamic_pointer_cast<ScrollingBitmap>(layer->getBitmap()) : nullptr;
}

platform::BitmapDataPtr image() { return std::make_shared<platform::BitmapData>(40, 30, true, 0xFF204060); }

}  // namespace

// Drawn on the real renderer with the scene's image backgrounds taken away: the top of
// the screen shows the colour layer.
TEST(ScriptBackgrounds, TheSceneStandsOnAColourOrAGradient) {
  EngineHarness h({9861, true});
  h.settle();
  Script::removeBackground(1, "Backdrop");
  Script::removeBackground(1, "Label");
  Script::setColorBackground(0xC02010);
  h.render();
  EXPECT_EQ(h.rgb(10, 10), 0xC02010u);

  Script::setColorBackground(0x0000FF, rt::Value(0x00FF00));
  h.render();
  const uint32_t top = h.rgb(10, 0), lower = h.rgb(10, 110);
  EXPECT_GT(top & 0xFF, 0xF0u);                       // blue at the top
  EXPECT_GT((lower >> 8) & 0xFF, (top >> 8) & 0xFF);  // greener further down
  EXPECT_LT(lower & 0xFF, top & 0xFF);

  Script::setColorBackground(-2, rt::Value(0xFFFFFF));  // no background, whatever the second colour
  h.render();
  EXPECT_EQ(h.rgb(10, 10), 0u);
  platform::Rectangle drawn;
  EXPECT_FALSE(h.engine->colorLayer->graphics().bounds(drawn));
}

TEST(ScriptBackgrounds, ScrollSpeedsAndFactors) {
  EngineHarness h;
  Script::addBackgroundFromImage(image(), true, "Mist", 0);
  Script::addBackgroundFromImage(image(), false, "Haze", 0);
  auto mist = scrollingOf(background(h, "Mist")), haze = scrollingOf(background(h, "Haze"));
  ASSERT_TRUE(mist && haze);
  EXPECT_EQ(mist->numChildren(), 9);  // repeated 3 by 3
  EXPECT_EQ(haze->numChildren(), 1);

  // (0, "-1") reaches every background layer; a plain bitmap has no speed to change.
  Script::setScrollSpeedForBackground(0, "-1", 5, 6);
  EXPECT_EQ(mist->xVelocity, 5);
  EXPECT_EQ(haze->yVelocity, 6);
  Script::setScrollSpeedForBackground(1, "Mist", -2, 0);
  EXPECT_EQ(mist->xVelocity, -2);
  EXPECT_EQ(haze->xVelocity, 5);
  {
    Traces traces;
    Script::setScrollSpeedForBackground(1, "-1", 9, 9);  // by name: a layer named "-1"
    EXPECT_EQ(traces.count("Layer does not exist: -1"), 1);
  }
  EXPECT_EQ(mist->xVelocity, -2);

  // Factors: a scrolling background's parallax, a tile-and-actor layer's own factors.
  Script::setScrollFactorForLayer(1, "Mist", 0.25, 0.5);
  EXPECT_EQ(mist->parallaxX, 0.25);
  EXPECT_EQ(background(h, "Mist")->scrollFactorY, 0.5);
  Script::setScrollFactorForLayer(0, "3", 0.75, 1);
  auto front = std::dynamic_pointer_cast<Layer>(h.engine->getLayer(0, "3"));
  EXPECT_EQ(front->scrollFactorX, 0.75);
}

TEST(ScriptBackgrounds, ALayerShowsAnotherBackgroundOrImage) {
  EngineHarness h;
  auto data = Data::get();
  data->loadAtlas(2);  // the rooms' backgrounds
  auto backdrop = background(h, "Backdrop");
  Script::changeBackground(1, "Backdrop", "Backdrop373");
  EXPECT_EQ(backdrop->resourceID, 373);
  EXPECT_EQ(backdrop->numChildren(), 1);  // the old picture went

  // Of two backgrounds of one name, the one listed last.
  auto twin = std::make_shared<ImageBackground>();
  twin->ID = 9999;
  twin->name = "Backdrop373";
  twin->frames = {rt::Value(image())};
  twin->img = twin->frames.front();
  data->resources->set(9999, rt::Value(twin));
  Script::changeBackground(0, "2", "Backdrop373");
  EXPECT_EQ(backdrop->resourceID, 9999);
  Script::changeBackground(0, "2", "No such background");
  EXPECT_EQ(backdrop->resourceID, 9999);

  // A repeating scrolling background shows through a scrolling bitmap.
  Script::changeBackground(0, "2", "Backdrop378");
  auto scrolling = scrollingOf(backdrop);
  ASSERT_TRUE(scrolling);
  EXPECT_TRUE(scrolling->scrolling);

  auto label = background(h, "Label");
  auto picture = image();
  Script::changeBackgroundImage(1, "Label", nullptr);
  EXPECT_NE(label->bitmap->bitmapData(), picture);
  Script::changeBackgroundImage(1, "Label", picture);
  EXPECT_EQ(label->bitmap->bitmapData(), picture);
}

TEST(ScriptBackgrounds, BackgroundLayersAreAddedAndRemovedAtRunTime) {
  EngineHarness h;
  auto& e = *h.engine;
  const int32_t layers = e.getNumberOfLayers(), next = e.getNextLayerID();
  Script::addBackground("Backdrop373", "Added", 1);
  auto added = background(h, "Added");
  ASSERT_TRUE(added);
  EXPECT_EQ(added->ID, next);
  EXPECT_EQ(added->resourceID, 373);
  EXPECT_EQ(e.getNumberOfLayers(), layers + 1);
  EXPECT_EQ(e.master->getChildAt(1), added);
  EXPECT_TRUE(e.backgroundLayers->contains(rt::Value(added)));
  Script::addBackground("No such background", "Nothing", 0);
  EXPECT_EQ(e.getNumberOfLayers(), layers + 1);

  // Only background layers are removed.
  Script::removeBackground(1, "Floor");
  EXPECT_TRUE(e.getLayer(1, "Floor"));
  Script::removeBackground(0, std::to_string(next));
  EXPECT_FALSE(e.getLayer(1, "Added"));
  EXPECT_FALSE(e.backgroundLayers->contains(rt::Value(added)));
  EXPECT_EQ(e.getNumberOfLayers(), layers);
  {
    Traces traces;
    Script::removeBackground(1, "Added");
    Script::changeBackgroundImage(1, "Gone", image());
    EXPECT_EQ(traces.count("Layer does not exist: Added"), 1);
    EXPECT_EQ(traces.count("Layer does not exist: Gone"), 1);
  }
}

// Backgrounds on the real renderer: a plain image moved by its parallax as the camera
// moves, and a repeating image scrolling at its speed and wrapping round, read back
// from the offscreen window (160 by 120, drawing scale 1).

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/models/background/ImageBackground.h"
#include "engine/models/background/ScrollingBackground.h"
#include "engine/models/scene/ScrollingBitmap.h"
#include "engine/models/scene/layers/BackgroundLayer.h"
#include "support/OffscreenStage.h"

using com::quentyl::Engine;
using com::quentyl::models::background::ImageBackground;
using com::quentyl::models::background::ScrollingBackground;
using com::quentyl::models::scene::ScrollingBitmap;
using com::quentyl::models::scene::layers::BackgroundLayer;
using testing_support::OffscreenStage;

namespace background_render_test {

constexpr uint32_t kBlue = 0x0000FF, kRed = 0xFF0000, kGreen = 0x00FF00;

// An image of the size in blue, or green, with a red stripe 4 pixels wide at stripeX.
platform::BitmapDataPtr striped(int32_t w, int32_t h, int32_t stripeX, uint32_t ground) {
  auto image = std::make_shared<platform::BitmapData>(w, h, true, 0xFF000000 | ground);
  image->fillRect(platform::Rectangle(stripeX, 0, 4, h), 0xFF000000 | kRed);
  return image;
}

// A background layer of the model, loaded, with the model's only frame.
template <class Model>
std::shared_ptr<BackgroundLayer> layerShowing(const std::shared_ptr<Model>& model,
                                              const platform::BitmapDataPtr& frame) {
  model->frames = {rt::Value(frame)};
  model->img = model->frames.front();
  auto layer = std::make_shared<BackgroundLayer>(1, "Back", 0, 1, 1, 1, std::nullopt, -5, false);
  layer->model = model;
  layer->load();
  return layer;
}

struct Screen {
  Screen(int32_t sceneWidth) {
    Engine::SCALE = 1;
    Engine::screenWidth = OffscreenStage::kWidth;
    Engine::screenHeight = OffscreenStage::kHeight;
    Engine::sceneWidth = sceneWidth;
    Engine::sceneHeight = OffscreenStage::kHeight;
  }
  ~Screen() { Engine::screenWidth = Engine::screenHeight = Engine::sceneWidth = Engine::sceneHeight = 0; }
};

// A 320-pixel image in a 480-pixel scene on a 160-pixel screen moves at half the
// camera's speed: its right edge meets the scene's when the camera reaches the end.
TEST(BackgroundRender, APlainImageFollowsTheCameraByItsParallax) {
  Screen screen(480);
  OffscreenStage view;
  auto layer = layerShowing(std::make_shared<ImageBackground>(), striped(320, 120, 200, kBlue));
  ASSERT_DOUBLE_EQ(layer->scrollFactorX, 0.5);
  view.stage().addChild(layer);
  struct Case {
    double cameraX;
    int32_t stripeAt;
  } cases[] = {{0, 200}, {-100, 150}, {-320, 40}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.cameraX);
    layer->updatePosition(c.cameraX, 0, 10);
    view.render();
    if (c.stripeAt < OffscreenStage::kWidth) {
      EXPECT_EQ(view.rgb(c.stripeAt + 1, 60), kRed);
      EXPECT_EQ(view.rgb(c.stripeAt - 2, 60), kBlue);
    } else {
      EXPECT_EQ(view.rgb(100, 60), kBlue);
    }
  }
  // At the end of the scene (camera -320) the image's right edge is the screen's.
  EXPECT_EQ(view.rgb(OffscreenStage::kWidth - 1, 60), kBlue);
}

// A background of a 40-pixel image that repeats and scrolls at speed 10: its image is
// tiled to cover the screen (200 by 160 here), moves one pixel a step, and starts
// over once it has moved past the tiled image's width.
TEST(BackgroundRender, ARepeatingImageScrollsAndWrapsRound) {
  Screen screen(160);
  OffscreenStage view;
  auto model = std::make_shared<ScrollingBackground>();
  model->repeats = true;
  model->xVelocity = 10;
  auto layer = layerShowing(model, striped(40, 40, 0, kGreen));
  auto scrolling = std::dynamic_pointer_cast<ScrollingBitmap>(layer->getBitmap());
  ASSERT_TRUE(scrolling);
  ASSERT_EQ(scrolling->cacheWidth, 200);
  view.stage().addChild(layer);
  auto stripesAt = [&](int32_t offset) {
    view.render();
    for (int32_t x : {offset, offset + 40, offset + 120}) {
      EXPECT_EQ(view.rgb(x + 1, 100), kRed) << x;
      EXPECT_EQ(view.rgb(x + 5, 100), kGreen) << x;
    }
  };
  for (int i = 0; i < 5; ++i) layer->updatePosition(0, 0, 10);
  stripesAt(5);
  for (int i = 0; i < 198; ++i) layer->updatePosition(0, 0, 10);
  stripesAt(2);  // the offset passed 200 in the 201st step and started over
  // Stopped, the copies stay where they are.
  scrolling->stop();
  for (int i = 0; i < 5; ++i) layer->updatePosition(0, 0, 10);
  stripesAt(2);
}

}  // namespace background_render_test

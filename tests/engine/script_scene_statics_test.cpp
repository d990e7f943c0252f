// Script statics of the running scene: its identity and size, and the layer the
// drawing interface paints on.

#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/G.h"
#include "engine/models/scene/Layer.h"
#include "runtime/Error.h"

using com::quentyl::behavior::Script;
using com::quentyl::models::scene::Layer;
using engine_testing::EngineHarness;

// Builds the harness on scene 9810 and checks that the script statics read back that scene's id,
// its name and its size in pixels.
TEST(ScriptSceneStatics, TheRunningScenesIdNameAndSize) {
  EngineHarness h(EngineHarness::Options{9810});
  EXPECT_EQ(Script::getCurrentScene(), 9810);
  EXPECT_EQ(Script::getCurrentSceneName(), "Tiled_Room");
  EXPECT_EQ(Script::getSceneWidth(), 960);
  EXPECT_EQ(Script::getSceneHeight(), 270);
}

TEST(ScriptSceneStatics, TheDrawingLayerIsALayersOverlayFoundByNameOrId) {
  EngineHarness h;
  auto& g = *h.engine->g;
  auto floor = std::dynamic_pointer_cast<Layer>(h.engine->getLayer(1, "Floor"));
  ASSERT_TRUE(floor);
  // With 1 the text is a layer name; both the drawing interface's graphics and its canvas move to
  // that layer's overlay and bitmap overlay.
  Script::setDrawingLayer(1, "Floor");
  EXPECT_EQ(g.graphics, floor->overlay->graphicsPtr());
  EXPECT_EQ(g.canvas, floor->bitmapOverlay);

  // With 0 the text "3" is read as the layer's id.
  auto front = std::dynamic_pointer_cast<Layer>(h.engine->getLayer(0, "3"));
  Script::setDrawingLayer(0, "3");
  EXPECT_EQ(g.graphics, front->overlay->graphicsPtr());

  Script::setDrawingLayer(1, "No such layer");
  EXPECT_EQ(g.graphics, front->overlay->graphicsPtr()) << "no layer changes nothing";
  // A background layer is found but is not a Layer, so the call throws an rt::Error whose value
  // reads "Invalid Cast" instead of keeping the old target.
  try {
    Script::setDrawingLayer(1, "Backdrop");
    ADD_FAILURE() << "a background layer is not a drawing layer";
  } catch (const rt::Error& e) {
    EXPECT_EQ(e.value().toString(), "Invalid Cast");
  }
}

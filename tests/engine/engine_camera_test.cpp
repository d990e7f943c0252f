// The camera: centred on a point and clamped to the scene, zoom, and the margins.

#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "engine/behavior/Script.h"

using com::quentyl::Engine;
using com::quentyl::behavior::Script;
using engine_testing::EngineHarness;
using engine_testing::Traces;

TEST(EngineCamera, CentresOnThePointWithinTheScene) {
  EngineHarness h;
  // With SCALE 4, a screen 480 wide and a half-height of 135, the camera is minus the point's
  // offset from the screen centre times SCALE. For x = 480 that is -(480 - 240) * 4 = -960. For x
  // = 900 the offset is clamped to the scene's last screen, 960 - 480 = 480, which gives -1920. A
  // scene only one screen wide keeps the camera at 0.
  Engine::SCALE = 4;
  struct Case {
    int32_t sceneWidth;
    double x, y;
    double cameraX, cameraY;
  } cases[] = {
      {960, 480, 135, -960, 0}, {960, 900, 135, -1920, 0}, {960, 0, 0, 0, 0}, {480, 300, 200, 0, 0}, {480, 0, 0, 0, 0},
  };
  for (auto& c : cases) {
    Engine::sceneWidth = c.sceneWidth;
    h.engine->moveCamera(c.x, c.y);
    EXPECT_DOUBLE_EQ(Engine::cameraX, c.cameraX) << c.sceneWidth << " " << c.x;
    EXPECT_DOUBLE_EQ(Engine::cameraY, c.cameraY) << c.sceneWidth << " " << c.x;
  }
  EXPECT_DOUBLE_EQ(Script::getScreenX(), 0);
  // SCALE is static and shared across tests, so it is put back to 1 here, and the EXPECTs above do
  // not abort before this line.
  Engine::SCALE = 1;
}

TEST(EngineCamera, ZoomShrinksTheVisibleScreen) {
  EngineHarness h;
  Traces traces;
  // A zoom below 1 is refused with a trace and leaves the width at 480. A zoom of 2 halves the
  // width to 240 and the half-height to 67, truncated from 135 / 2, and scales the HUD layer by 1
  // / zoom.
  h.engine->setZoom(0.5);
  EXPECT_EQ(traces.count("You cannot set Zoom to less than 1"), 1);
  EXPECT_EQ(Engine::screenWidth, 480);
  h.engine->setZoom(2);
  EXPECT_EQ(Engine::screenWidth, 240);
  EXPECT_EQ(Engine::screenHeightHalf, 67);
  EXPECT_DOUBLE_EQ(h.engine->hudLayer->scaleX(), 0.5);
}

TEST(EngineCamera, MarginsDoNotSurviveASceneChange) {
  EngineHarness h;
  h.settle();
  // Margins are stored as integers, so 5.9 becomes 5.
  Script::setOffscreenTolerance(5.9, 10, 15, 20);
  EXPECT_EQ(Engine::paddingTop, 5);
  EXPECT_EQ(Engine::paddingLeft, 10);
  EXPECT_EQ(Engine::paddingBottom, 15);
  EXPECT_EQ(Engine::paddingRight, 20);
  // After the switch and one frame, all four margins are back to 0.
  h.engine->switchScene(9842);
  h.frameAfter(16);
  EXPECT_EQ(Engine::paddingTop + Engine::paddingLeft + Engine::paddingBottom + Engine::paddingRight, 0);
}

// Margins as large as an integer goes make everything count as on screen, without
// overflowing the sums of the step; margins beyond the range stop at its end.
TEST(EngineCamera, HugeMarginsAreSummedWithoutOverflow) {
  EngineHarness h;
  h.settle();
  Traces traces;
  // With four margins at INT32_MAX, the screen box reaches beyond ±1e8, so the step sums them
  // wider than int32.
  Script::setOffscreenTolerance(2147483647, 2147483647, 2147483647, 2147483647);
  EXPECT_EQ(Engine::paddingRight, 2147483647);
  h.frames(3, 16);
  EXPECT_GT(h.engine->screenBox.upperBound.x, 1e8f);
  EXPECT_LT(h.engine->screenBox.lowerBound.x, -1e8f);
  // Values beyond the int32 range stop at its ends: 1e10 becomes INT32_MAX and -1e10 becomes
  // INT32_MIN, and the out-of-range value is traced.
  Script::setOffscreenTolerance(1e10, -1e10, 0, 0);
  EXPECT_EQ(Engine::paddingTop, 2147483647);
  EXPECT_EQ(Engine::paddingLeft, -2147483647 - 1);
  EXPECT_EQ(traces.count("setOffscreenTolerance: 10000000000 is out of range, 2147483647 used"), 1);
  // Running frames with the margins at the ends of the range must still step normally.
  h.frames(3, 16);
}

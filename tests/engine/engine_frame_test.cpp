// The frame loop: fixed 10 ms steps while more than 10 ms are accumulated, the 200 ms
// cap on one frame, one draw per frame, and pausing.

#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "engine/Data.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Actor.h"
#include "engine/models/actor/ActorType.h"

using com::quentyl::Engine;
using engine_testing::EngineHarness;

TEST(EngineFrame, StepsFollowTheTimeBetweenFrames) {
  EngineHarness h;
  auto steps = h.stepCounter();
  // 35 ms gives three steps, from 35 to 25 to 15 to 5, and the loop stops at 5 because 5 is not
  // more than 10.
  h.frameAfter(35);
  EXPECT_EQ(*steps, 3);
  EXPECT_DOUBLE_EQ(h.engine->acc, 5);
  h.frameAfter(10);  // 15 accumulated: one step, 5 left
  EXPECT_EQ(*steps, 4);
  h.frameAfter(5);  // 10 is not more than 10: no step
  EXPECT_EQ(*steps, 4);
  EXPECT_DOUBLE_EQ(h.engine->acc, 10);
}

TEST(EngineFrame, AFrameAfterALongStallRunsTwentySteps) {
  EngineHarness h;
  auto steps = h.stepCounter();
  h.frameAfter(10);  // exactly 10 ms: no step, 10 carried over
  EXPECT_EQ(*steps, 0);
  h.frameAfter(5000);  // counts as 200: 210 accumulated
  // 210 ms are accumulated, and twenty steps bring it down to 10, where the loop stops;
  // elapsedTime reports the capped 200 rather than 5000.
  EXPECT_EQ(*steps, 20);
  EXPECT_DOUBLE_EQ(Engine::elapsedTime, 200);
  EXPECT_DOUBLE_EQ(h.engine->acc, 10);
}

TEST(EngineFrame, WithNoSceneTimeIsConsumedAndTheFrameStillDraws) {
  EngineHarness h;
  int drawn = 0;
  h.engine->whenDrawingListeners->push(rt::Value(rt::fn([&drawn] { ++drawn; })));
  h.engine->cleanup();
  ASSERT_EQ(h.engine->scene, nullptr);
  // A fresh list holds the only listener that can be counted, so drawn shows the single draw of
  // the next frame.
  h.engine->whenDrawingListeners = std::make_shared<rt::List>();
  h.engine->whenDrawingListeners->push(rt::Value(rt::fn([&drawn] { ++drawn; })));
  h.frameAfter(55);
  // 55 ms leaves 5 behind, as if five steps had run, even though there is no scene to update.
  EXPECT_DOUBLE_EQ(h.engine->acc, 5);
  EXPECT_EQ(drawn, 1);
}

TEST(EngineFrame, PauseIsRefusedDuringTheFadeInAndUnpauseAlwaysCallsListeners) {
  EngineHarness h;
  std::vector<bool> heard;
  h.engine->whenPausedListeners->push(rt::Value(rt::fn([&heard](bool p) { heard.push_back(p); })));
  ASSERT_TRUE(h.engine->isTransitioning());
  h.engine->pause();
  // The fade-in of the start still runs, so pause does nothing, yet unpause still calls the
  // listeners with false.
  EXPECT_FALSE(h.engine->isPaused());
  h.engine->unpause();
  EXPECT_EQ(heard, std::vector<bool>{false});
  h.settle();
  // Once the transition has settled, the pause is taken and the listeners hear true.
  h.engine->pause();
  EXPECT_TRUE(Engine::paused);
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST(EngineFrame, FocusChangesOnlyCallTheFocusListeners) {
  EngineHarness h;
  std::vector<bool> heard;
  h.engine->whenFocusChangedListeners->push(rt::Value(rt::fn([&heard](bool lost) { heard.push_back(lost); })));
  h.stage->broadcast(platform::Event::DEACTIVATE);
  h.stage->broadcast(platform::Event::ACTIVATE);
  // Losing focus passes true and regaining it passes false; neither one pauses the engine.
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_FALSE(Engine::paused);
}

TEST(EngineFrame, AShakeMovesTheMasterLayerUntilItsTimeIsUp) {
  EngineHarness h;
  h.engine->shakeScreen(0.05, 0.5);
  // The duration of 0.5 seconds becomes a timer of 500 ms.
  EXPECT_EQ(h.engine->shakeTimer, 500);
  int moved = 0;
  for (int i = 0; i < 49; ++i) {
    h.engine->update(10);
    if (h.engine->master->x() != 0 || h.engine->master->y() != 0) ++moved;
    // The horizontal offset never goes past 0.05 times 480, which is 24 pixels.
    EXPECT_LE(std::abs(h.engine->master->x()), 0.05 * 480 + 1e-9);
  }
  EXPECT_GT(moved, 40);
  // The fiftieth 10 ms step uses up the 500 ms, ends the shake and puts the master layer back at
  // 0, 0.
  h.engine->update(10);
  EXPECT_FALSE(h.engine->isShaking);
  EXPECT_EQ(h.engine->master->x(), 0);
  EXPECT_EQ(h.engine->master->y(), 0);
}

TEST(EngineFrame, ActorsOutsideTheViewAndItsMarginsAreOffScreen) {
  EngineHarness h;
  auto type = com::quentyl::Data::get()->resources->get(9001).as<com::quentyl::models::actor::ActorType>();
  auto inside = h.engine->createActorOfType(type, 100, 100, 3);
  // With the default margins, x 100 counts as on screen and x 700 does not.
  auto outside = h.engine->createActorOfType(type, 700, 100, 3);
  auto leaving = h.engine->createActorOfType(type, 900, 100, 3);
  leaving->killLeaveScreen = true;
  h.engine->update(10);
  EXPECT_TRUE(inside->isOnScreenCache);
  EXPECT_FALSE(outside->isOnScreenCache);
  // An actor set to die when it leaves the screen is recycled and drops out of allActors in the
  // same step.
  EXPECT_TRUE(leaving->recycled);
  EXPECT_FALSE(h.engine->allActors->exists(leaving->ID));
  // A last margin of 300 pixels is enough to count x 700 as on screen again.
  h.engine->setOffscreenTolerance(0, 0, 0, 300);
  h.engine->update(10);
  EXPECT_TRUE(outside->isOnScreenCache);
}

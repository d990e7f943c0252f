// Transitions: the plain placeholder, the fades drawn on the transition layer by their
// tweens, and what the engine does with them around a scene switch.

#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "engine/graphics/transitions/CrossfadeTransition.h"
#include "engine/graphics/transitions/FadeInTransition.h"
#include "engine/graphics/transitions/FadeOutTransition.h"
#include "engine/models/Scene.h"

using com::quentyl::Engine;
using com::quentyl::behavior::Script;
using engine_testing::EngineHarness;
using namespace com::quentyl::graphics::transitions;

// Without a subclass, start never makes a transition active. A duration of 0 counts as complete
// from the outset, while a positive duration completes only on stop, and reset clears that again.
// A fade of duration 0 is complete as soon as it is built.
TEST(Transition, APlainTransitionNeverRunsByItself) {
  Transition zero(0), one(1);
  EXPECT_TRUE(zero.isComplete());
  zero.start();
  EXPECT_FALSE(zero.isActive());
  one.start();
  EXPECT_FALSE(one.isActive());
  EXPECT_FALSE(one.isComplete());
  one.stop();
  EXPECT_TRUE(one.isComplete());
  one.reset();
  EXPECT_FALSE(one.isComplete());
  EXPECT_DOUBLE_EQ(one.getDuration(), 1);
  EXPECT_TRUE(FadeOutTransition(0).isComplete());
}

// Without a colour, the fade uses opaque black. A colour passed in is kept as given, so only its
// low 24 bits are compared.
TEST(Transition, FadeColoursIgnoreTheTopByte) {
  EXPECT_EQ(static_cast<uint32_t>(FadeOutTransition(0.5).color), 0xFF000000u);
  EXPECT_EQ(FadeOutTransition(0.5, 0).color & 0xFFFFFF, 0);
  EXPECT_EQ(FadeInTransition(0.5, 0xFF0000).color, 0xFF0000);
}

// After 50 frames of 10 ms, each channel should sit halfway between its old value and red, within
// 12. For example, a red channel of 0 should read about 127 and a green channel of 200 about 100.
TEST(Transition, AFadeOutToRedIsHalfRedHalfWayOnTheRenderer) {
  EngineHarness h({9861, true});
  h.settle();
  h.frameAfter(16);
  h.render();
  uint32_t before = h.rgb(20, 20);
  h.engine->switchScene(9842, Script::createFadeOut(1.0, 0xFF0000), Script::createFadeIn(1.0));
  EXPECT_TRUE(h.engine->isTransitioningOut());
  h.frames(50, 10);  // 0.5 s of clock time
  h.render();
  uint32_t now = h.rgb(20, 20);
  auto channel = [](uint32_t c, int shift) { return static_cast<int>((c >> shift) & 255); };
  EXPECT_NEAR(channel(now, 16), (channel(before, 16) + 255) / 2, 12);
  EXPECT_NEAR(channel(now, 8), channel(before, 8) / 2, 12);
  EXPECT_NEAR(channel(now, 0), channel(before, 0) / 2, 12);
  EXPECT_EQ(h.engine->scene->ID, 9861);  // the old scene runs on under the fade
}

// The loop stops at the first frame whose scene ID has changed, capped at 100 frames. covered
// keeps the transition layer's child count from that frame, which shows that the fade-out's
// rectangle is already gone when the scene switches.
TEST(Transition, TheFadeOutStaysUntilTheFadeInCoversTheScreen) {
  EngineHarness h;
  h.settle();
  auto out = Script::createFadeOut(0.2);
  auto in = std::dynamic_pointer_cast<FadeInTransition>(Script::createFadeIn(0.2));
  h.engine->switchScene(9842, out, in);
  int covered = 0, frames = 0;
  while (h.engine->scene->ID == 9861 && frames++ < 100) {
    h.frameAfter(10);
    covered = h.engine->transitionLayer->numChildren();
  }
  ASSERT_EQ(h.engine->scene->ID, 9842);
  EXPECT_EQ(covered, 1);  // only the fade-in's rectangle, fully opaque
  ASSERT_TRUE(in->rect);
  EXPECT_EQ(h.engine->transitionLayer->getChildAt(0), in->rect);
  EXPECT_DOUBLE_EQ(in->rect->alpha(), 1);
  EXPECT_FALSE(in->isComplete());
  EXPECT_TRUE(out->isComplete());
  h.settle();
  EXPECT_EQ(h.engine->transitionLayer->numChildren(), 0);
}

// switchScene clears the completion of a leave transition that already finished, so the engine
// transitions out again.
TEST(Transition, ACompletedLeaveTransitionPassedAgainRunsAgain) {
  EngineHarness h;
  h.settle();
  auto out = Script::createFadeOut(0.1);
  h.engine->switchScene(9842, out, nullptr);
  h.settle();
  ASSERT_TRUE(out->isComplete());
  h.engine->switchScene(9861, out, nullptr);
  EXPECT_FALSE(out->isComplete());
  EXPECT_TRUE(h.engine->isTransitioningOut());
  h.settle();
  EXPECT_EQ(h.engine->scene->ID, 9861);
}

// The crossfade takes the engine's root as its old picture. After 20 frames of 10 ms, half of its
// 0.4 s, the rectangle's alpha is near 0.5. settle then drops both the rectangle and the bitmap.
TEST(Transition, ACrossfadeShowsTheCapturedPictureFading) {
  EngineHarness h({9861, true});
  h.settle();
  auto cross = std::dynamic_pointer_cast<CrossfadeTransition>(Script::createCrossfadeTransition(0.4));
  ASSERT_TRUE(cross);
  EXPECT_EQ(cross->oldImg, h.engine->root);
  h.engine->switchScene(9842, nullptr, cross);
  h.frameAfter(10);
  ASSERT_TRUE(cross->bitmap);
  EXPECT_EQ(cross->bitmap->width(), 480);
  EXPECT_TRUE(cross->isActive());
  h.frames(20, 10);
  EXPECT_NEAR(cross->rect->alpha(), 0.5, 0.06);
  h.settle();
  EXPECT_EQ(cross->rect, nullptr);
  EXPECT_EQ(cross->bitmap, nullptr);
}

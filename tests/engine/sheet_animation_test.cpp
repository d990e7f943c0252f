// Frame timing of animations, in whole milliseconds: a display animation's own timer
// (at most one frame per update, strictly longer than the frame's duration, wrapping
// or stopping), the shared clock of an animation resource that synchronised looping
// animations follow, and the drawing flags of tints and blends.

#include <gtest/gtest.h>

#include "engine/graphics/SheetAnimation.h"
#include "engine/models/actor/Animation.h"
#include "platform/display/Tilesheet.h"

using com::quentyl::graphics::SheetAnimation;
using com::quentyl::models::actor::Animation;
using com::quentyl::models::actor::AnimationPtr;
using platform::Tilesheet;

namespace {

std::shared_ptr<SheetAnimation> sheet(std::vector<int32_t> durations, bool looping, AnimationPtr model = nullptr) {
  auto ts = std::make_shared<Tilesheet>(platform::BitmapData::create(16 * static_cast<int32_t>(durations.size()), 16));
  for (size_t i = 0; i < durations.size(); ++i) ts->addTileRect(16.0 * static_cast<double>(i), 0, 16, 16);
  return std::make_shared<SheetAnimation>(ts, std::move(durations), 16, 16, looping, model);
}

AnimationPtr resource(std::vector<int32_t> durations, bool looping, bool sync) {
  int32_t frames = static_cast<int32_t>(durations.size());
  return Animation::create(0, "A", 1, {}, {}, looping, sync, 16 * frames, 16, 8, 8, std::move(durations), frames,
                           frames, 1, -1);
}

class SheetAnimationTest : public ::testing::Test {
 protected:
  void TearDown() override { Animation::allAnimations.clear(); }
};

}  // namespace

TEST_F(SheetAnimationTest, FramesMoveWhenTheTimerIsStrictlyPastTheirDuration) {
  struct Case {
    const char* what;
    std::vector<int32_t> durations;
    bool looping;
    std::vector<double> updates;
    std::vector<int32_t> frames;  // after each update
    double timer;                 // after the last
    bool finished;
  };
  const Case cases[] = {
      {"60 ms updates on 100 ms frames", {100, 100}, true, {60, 60, 60, 60}, {0, 1, 1, 0}, 40, false},
      {"exactly the duration does not advance", {100, 100}, true, {100}, {0}, 100, false},
      {"one long update advances one frame", {100, 100, 100}, true, {1000}, {1}, 900, false},
      {"a non-looping animation stops on its last frame", {50, 50}, false, {60, 60, 60}, {1, 1, 1}, 30, true},
      {"a duration of 0 lasts one update", {0, 0, 0}, true, {10, 10, 10}, {1, 2, 0}, 30, false},
  };
  for (const auto& c : cases) {
    auto a = sheet(c.durations, c.looping);
    std::vector<int32_t> seen;
    for (double u : c.updates) {
      a->update(u);
      seen.push_back(a->getCurrentFrame());
    }
    EXPECT_EQ(seen, c.frames) << c.what;
    EXPECT_DOUBLE_EQ(a->timer, c.timer) << c.what;
    EXPECT_EQ(a->isFinished(), c.finished) << c.what;
  }
}

TEST_F(SheetAnimationTest, ResetAndSetFrameStartAgainAndAskForARedraw) {
  auto a = sheet({50, 50}, false);
  a->update(60);
  a->update(60);
  ASSERT_TRUE(a->isFinished());
  ASSERT_TRUE(a->needsBitmapUpdate());
  a->updateBitmap();
  EXPECT_FALSE(a->needsBitmapUpdate());
  EXPECT_DOUBLE_EQ(a->data[2], 1);  // the tile drawn is the current frame
  a->reset();
  EXPECT_EQ(a->getCurrentFrame(), 0);
  EXPECT_FALSE(a->isFinished());
  EXPECT_TRUE(a->needsBitmapUpdate());
  a->setFrame(7);  // out of range: frame 0
  EXPECT_EQ(a->getCurrentFrame(), 0);
  a->setFrame(1);
  EXPECT_EQ(a->getCurrentFrame(), 1);
  EXPECT_DOUBLE_EQ(a->timer, 0);
}

TEST_F(SheetAnimationTest, TheSharedClockAdvancesOnceAStepFromTheFirstStep) {
  auto clock = resource({100, 100}, true, false);
  ASSERT_EQ(Animation::allAnimations.size(), 1u);
  for (int step = 1; step <= 10; ++step) Animation::updateAll(10);
  EXPECT_EQ(clock->sharedFrameIndex, 0);
  Animation::updateAll(10);  // the 11th step: 110 > 100
  EXPECT_EQ(clock->sharedFrameIndex, 1);
  EXPECT_DOUBLE_EQ(clock->sharedTimer, 10);
  clock->update(1000);  // one frame at most; the rest stays in the timer
  EXPECT_EQ(clock->sharedFrameIndex, 0);
  EXPECT_DOUBLE_EQ(clock->sharedTimer, 910);

  auto stops = resource({10, 10, 10}, false, true);
  for (int i = 0; i < 6; ++i) stops->update(20);
  EXPECT_EQ(stops->sharedFrameIndex, 2);
}

TEST_F(SheetAnimationTest, OnlyLoopingAnimationsOfSeveralFramesKeepASharedClock) {
  resource({100}, true, true);
  resource({100, 100}, false, true);
  EXPECT_TRUE(Animation::allAnimations.empty());
  resource({100, 100}, true, false);
  EXPECT_EQ(Animation::allAnimations.size(), 1u);
}

TEST_F(SheetAnimationTest, ASynchronisedLoopingAnimationFollowsTheSharedClock) {
  auto clock = resource({100, 100, 100}, true, true);
  auto early = sheet({500, 500, 500}, true, clock);
  Animation::updateAll(10);
  early->update(10);
  for (int i = 0; i < 15; ++i) {
    Animation::updateAll(10);
    early->update(10);
  }
  auto late = sheet({500, 500, 500}, true, clock);  // switched to later
  Animation::updateAll(10);
  early->update(10);
  late->update(10);
  EXPECT_EQ(early->getCurrentFrame(), 1);  // its own 500 ms durations play no part
  EXPECT_EQ(late->getCurrentFrame(), early->getCurrentFrame());
  EXPECT_DOUBLE_EQ(late->timer, clock->sharedTimer);
  // Setting the frame of one moves the shared frame for all.
  late->setFrame(2);
  early->update(10);
  EXPECT_EQ(early->getCurrentFrame(), 2);

  // A synchronised animation that does not loop keeps its own time.
  auto once = sheet({30, 30}, false, clock);
  once->update(40);
  EXPECT_EQ(once->getCurrentFrame(), 1);
}

TEST_F(SheetAnimationTest, DurationsChangedOnOneAnimationStayItsOwn) {
  auto a = sheet({100, 100}, true), b = sheet({100, 100}, true);
  a->setFrameDuration(0, 20);
  a->setFrameDuration(5, 20);  // no such frame: ignored
  a->update(30);
  b->update(30);
  EXPECT_EQ(a->getCurrentFrame(), 1);
  EXPECT_EQ(b->getCurrentFrame(), 0);
  b->setFrameDurations(10);
  EXPECT_EQ(b->getFrameDurations()->get(1).toInt(), 10);
}

TEST_F(SheetAnimationTest, ATintSuspendsTheBlendAndOnlyUpperCaseNamesBlend) {
  auto a = sheet({100}, true);
  EXPECT_EQ(a->drawFlags(), Tilesheet::TILE_RGB);
  a->blendName = "ADD";
  EXPECT_EQ(a->drawFlags(), 65540);
  a->blendName = "MULTIPLY";
  EXPECT_EQ(a->drawFlags(), 131076);
  a->blendName = "SCREEN";
  EXPECT_EQ(a->drawFlags(), 262148);
  a->blendName = "Add";
  EXPECT_EQ(a->drawFlags(), Tilesheet::TILE_RGB);
  a->blendName = "ADD";
  a->tint = true;
  EXPECT_EQ(a->drawFlags(), Tilesheet::TILE_RGB);
}

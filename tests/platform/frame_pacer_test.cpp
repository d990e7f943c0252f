/*
 * Checks FramePacer. frameStarted records a frame's start time and rate, and due and remaining say
 * when the next frame may start.
 */
#include <gtest/gtest.h>

#include "platform/app/FramePacer.h"

namespace {

using platform::FramePacer;

TEST(FramePacer, FramesFollowTheRatesPeriodWithoutDrift) {
  FramePacer pacer;
  const double period = 1.0 / 65;
  EXPECT_TRUE(pacer.due(0));
  pacer.frameStarted(0, 65);
  EXPECT_FALSE(pacer.due(period * 0.5));
  // A quarter of the period after a start, three quarters remain.
  EXPECT_NEAR(pacer.remaining(period * 0.25), period * 0.75, 1e-12);
  // Each frame starts a little late; the schedule keeps the original cadence.
  double now = 0;
  for (int i = 1; i <= 650; ++i) {
    // Each frame starts 4 ms late. Deadlines stay at whole periods from 0, so after frame 650 the
    // next is at 651 * period, leaving period - 0.004.
    now = i * period + 0.004;
    ASSERT_TRUE(pacer.due(now)) << i;
    pacer.frameStarted(now, 65);
  }
  EXPECT_NEAR(pacer.remaining(now), period - 0.004, 1e-9);
}

TEST(FramePacer, AFrameMoreThanAPeriodLateRestartsTheSchedule) {
  FramePacer pacer;
  pacer.frameStarted(0, 50);
  // At 50 per second the period is 0.02; 0.5 is far past it, so the next deadline becomes 0.5 +
  // 0.02 = 0.52.
  pacer.frameStarted(0.5, 50);  // a stall of half a second
  EXPECT_FALSE(pacer.due(0.51));
  EXPECT_TRUE(pacer.due(0.52));
}

TEST(FramePacer, ARateOfZeroRunsFramesBackToBack) {
  FramePacer pacer;
  // With rate 0 a frame is due at once and nothing remains to wait.
  pacer.frameStarted(1, 0);
  EXPECT_TRUE(pacer.due(1));
  EXPECT_EQ(pacer.remaining(1), 0);
}

}  // namespace

// Replacing, stopping and pausing tweens, the order of callbacks, and tweens of
// duration 0 or less.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/tween/Tweener.h"
#include "support/TweenProbe.h"

using platform::Ease;
using platform::TweenId;
using testing_support::TweenProbe;
using Events = std::vector<std::string>;

namespace {
class TweenControl : public testing_support::TweenTest {
 protected:
  // Starts a linear tween of x from wherever x stands, logging "<tag> done" on completion and the
  // stop report under tag, such as "a overwritten" or "a stopped"; the returned id is what
  // isRunning and stop take.
  TweenId moveX(double to, double seconds, const std::string& tag) {
    return tweens.tween(*probe, seconds)
        .to("x", to)
        .ease(Ease::Linear)
        .onComplete(note(tag + " done"))
        .onStop(noteStop(tag))
        .start();
  }
};
}  // namespace

// ---- replacing ----

TEST_F(TweenControl, ANewTweenOfTheSamePropertyReplacesTheRunningOneFromWhereItStands) {
  TweenId a = moveX(100, 1.0, "a");
  at(0.5);
  ASSERT_DOUBLE_EQ(probe->x, 50);
  // b starts at 0.5 with x at 50 and runs to 0 over 1.0, so it reads 25 at 1.0 and exactly 0 at
  // 1.5.
  TweenId b = moveX(0, 1.0, "b");
  // The replaced tween is reported at once, inside start, and never completes.
  EXPECT_EQ(events, Events{"a overwritten"});
  EXPECT_FALSE(tweens.isRunning(a));
  EXPECT_TRUE(tweens.isRunning(b));
  EXPECT_EQ(tweens.runningCount(probe), 1u);
  at(1.0);
  EXPECT_DOUBLE_EQ(probe->x, 25);
  at(1.5);
  EXPECT_EQ(probe->x, 0);
  EXPECT_EQ(events, (Events{"a overwritten", "b done"}));
}

TEST_F(TweenControl, TweensOfOtherPropertiesOtherTargetsOrWithoutOverwriteKeepRunning) {
  struct Case {
    const char* name;
    std::function<void(TweenProbe& other)> second;
  };
  const Case cases[] = {
      {"other property", [this](TweenProbe&) { tweens.tween(*probe, 1.0).to("y", 5).start(); }},
      {"other target", [this](TweenProbe& other) { tweens.tween(other, 1.0).to("x", 5).start(); }},
      {"overwrite off", [this](TweenProbe&) { tweens.tween(*probe, 2.0).to("x", 5).overwrite(false).start(); }},
  };
  // stopAll runs before events.clear so that stop reports left over from the previous case, such
  // as the 2-second overwrite-off tween, are thrown away; clockAt(0) rewinds the clock without
  // advancing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tweens.stopAll();
    events.clear();
    clockAt(0);
    TweenProbe other;
    TweenId a = moveX(100, 1.0, "a");
    c.second(other);
    EXPECT_TRUE(tweens.isRunning(a));
    EXPECT_EQ(tweens.runningCount(), 2u);
    at(1.0);
    EXPECT_EQ(events, Events{"a done"});
  }
}

TEST_F(TweenControl, ReplacingPartOfATweenLeavesItRunningOnTheRest) {
  tweens.tween(*probe, 1.0)
      .to("x", 100)
      .to("y", 100)
      .ease(Ease::Linear)
      .onComplete(note("xy done"))
      .onStop(noteStop("xy"))
      .start();
  clockAt(0.5);
  // The first tween keeps y, so it is neither reported nor ended, and it still completes at 1.0.
  tweens.tween(*probe, 1.0).to("x", -100).ease(Ease::Linear).start();
  EXPECT_TRUE(tweens.isTweening(probe, "y"));
  at(1.0);
  EXPECT_EQ(probe->y, 100);
  EXPECT_DOUBLE_EQ(probe->x, -50);  // from 0, where x stood when replaced (never advanced)
  EXPECT_EQ(events, Events{"xy done"});
}

TEST_F(TweenControl, AnOwnerCountingItsTweensComesBackToZero) {
  // The owner raises its count for every tween that runs and lowers it on
  // completion and on every report of an early end.
  int running = 0;
  auto start = [&](const char* field, double to, double seconds) {
    auto tween = tweens.tween(*probe, seconds);
    tween.to(field, to).onComplete([&] { --running; }).onStop([&](platform::TweenStop) { --running; });
    // A tween of duration 0 or less ends inside start with neither a completion nor a stop report,
    // so counting it would leave the count one too high.
    if (seconds > 0) ++running;
    return tween.start();
  };
  start("x", 10, 1.0);
  start("x", 20, 1.0);  // overwrites
  start("y", 10, 5.0);
  at(0.2);
  tweens.stop(probe, {"y"});
  start("alpha", 0, 1.0);
  start("alpha", 1, 0.0);  // at once: overwrites and pins nothing
  // Trace: x10 +1; x20 overwrites it, -1 +1; y +1, then stopped -1; alpha0 +1; alpha1 overwrites
  // it, -1, and is not counted. Only x20 is left, and it completes at 1.0.
  EXPECT_EQ(running, 1);
  at(1.2);
  EXPECT_EQ(running, 0);
  EXPECT_EQ(tweens.runningCount(), 0u);
}

// ---- stopping ----

TEST_F(TweenControl, StoppingATargetEndsAllItsTweensWhereTheyStandWithoutCompleting) {
  TweenProbe other;
  moveX(100, 1.0, "x");
  tweens.tween(*probe, 1.0).to("y", 100).ease(Ease::Linear).onStop(noteStop("y")).start();
  tweens.tween(other, 1.0).to("x", 100).onComplete(note("other done")).start();
  at(0.5);
  // Both tweens of probe end at 50 and are reported in start order. The tween of other is
  // untouched and completes by 2.
  tweens.stop(probe);
  EXPECT_EQ(events, (Events{"x stopped", "y stopped"}));
  at(2);
  EXPECT_DOUBLE_EQ(probe->x, 50);
  EXPECT_DOUBLE_EQ(probe->y, 50);
  EXPECT_EQ(events, (Events{"x stopped", "y stopped", "other done"}));
}

TEST_F(TweenControl, StoppingPropertiesTakesOnlyThoseAndEndsTweensLeftWithNone) {
  tweens.tween(*probe, 1.0)
      .to("x", 100)
      .to("alpha", 0)
      .ease(Ease::Linear)
      .onComplete(note("xa done"))
      .onStop(noteStop("xa"))
      .start();
  tweens.tween(*probe, 1.0).to("y", 100).ease(Ease::Linear).onStop(noteStop("y")).start();
  tweens.tween(*probe, 1.0).to("level", 100).onStop(noteStop("level")).start();
  at(0.5);
  // alpha is taken from xa, which keeps x and goes on unreported. level was the only property of
  // its tween, so that tween ends with a report.
  tweens.stop(probe, {"alpha", "level"});
  EXPECT_EQ(events, Events{"level stopped"});
  EXPECT_FALSE(tweens.isTweening(probe, "alpha"));
  at(1);
  EXPECT_EQ(probe->x, 100);
  // Held where it stood at 0.5, halfway down to 0, which puts its start at 1.
  EXPECT_DOUBLE_EQ(probe->alpha, 0.5);
  EXPECT_EQ(probe->y, 100);
  EXPECT_EQ(events, (Events{"level stopped", "xa done"}));
}

TEST_F(TweenControl, StoppingOneTweenOrAll) {
  TweenProbe other;
  TweenId a = moveX(100, 1.0, "a");
  tweens.tween(other, 1.0).to("x", 1).onStop(noteStop("b")).start();
  tweens.tween(*probe, 1.0).to("y", 1).onStop(noteStop("c")).start();
  // Stopping by id succeeds once. A second call and the empty TweenId both return false and report
  // nothing.
  EXPECT_TRUE(tweens.stop(a));
  EXPECT_FALSE(tweens.stop(a));
  EXPECT_FALSE(tweens.stop(TweenId{}));
  tweens.stopAll();
  EXPECT_EQ(events, (Events{"a stopped", "b stopped", "c stopped"}));
  EXPECT_EQ(tweens.runningCount(), 0u);
  tweens.stop(probe);  // nothing left: no report
  EXPECT_EQ(events.size(), 3u);
}

// ---- pausing ----

TEST_F(TweenControl, APausedTweenHoldsAndResumesFromWhereItWasWithoutCountingThePause) {
  TweenProbe other;
  TweenId x = moveX(100, 1.0, "x");
  tweens.tween(other, 1.0).to("x", 100).ease(Ease::Linear).start();
  at(0.25);
  tweens.pause(probe);
  EXPECT_TRUE(tweens.isPaused(x));
  at(2.0);
  // Had this pause restarted the pause at 2.0, only 3 of the 4.75 paused seconds would be left
  // out, and the tween would be past its end by 5.25.
  tweens.pause(probe);  // a second pause does not move the pause's start
  at(5.0);
  EXPECT_DOUBLE_EQ(probe->x, 25);
  EXPECT_EQ(other.x, 100);  // other targets are not paused
  EXPECT_TRUE(events.empty());

  tweens.resume(probe);
  EXPECT_FALSE(tweens.isPaused(x));
  at(5.25);
  // Active time is 0.25 before the pause and 0.25 after the resume, 0.5 in all, so x is 50.
  EXPECT_DOUBLE_EQ(probe->x, 50);
  at(5.75);
  EXPECT_EQ(probe->x, 100);
  EXPECT_EQ(events, Events{"x done"});
}

TEST_F(TweenControl, ResumingATargetThatIsNotPausedChangesNothing) {
  moveX(100, 1.0, "x");
  at(0.5);
  // Resuming a running target leaves its timing alone, so it still completes exactly at 1.0.
  tweens.resume(probe);
  at(1.0);
  EXPECT_EQ(events, Events{"x done"});
}

TEST_F(TweenControl, APausedTweenCanBeStoppedOrReplaced) {
  moveX(100, 1.0, "a");
  at(0.5);
  tweens.pause(probe);
  // b replaces the paused a from x 50 and runs unpaused, reaching 25 at 1.0.
  moveX(0, 1.0, "b");
  EXPECT_EQ(events, Events{"a overwritten"});
  at(1.0);
  EXPECT_DOUBLE_EQ(probe->x, 25);  // the new tween is not paused
}

// ---- callbacks ----

TEST_F(TweenControl, EachTweenIsUpdatedThenCompletedInTheOrderTheyStarted) {
  TweenProbe other;
  auto seeing = [&](std::string tag, TweenProbe& p) {
    // tag is copied and the probe is held by pointer, so each update logs the x it sees, truncated
    // to int.
    return [&, tag, q = &p] { events.push_back(tag + " " + std::to_string(int(q->x))); };
  };
  tweens.tween(other, 1.0).to("x", 10).onUpdate(seeing("b", other)).onComplete(note("b done")).start();
  tweens.tween(*probe, 0.5).to("x", 20).onUpdate(seeing("a", *probe)).onComplete(note("a done")).start();
  // b started first, so it is updated first. a, lasting 0.5 seconds, reaches its end of 20 here
  // and is updated before it completes.
  at(0.5);
  EXPECT_EQ(events, (Events{"b 9", "a 20", "a done"}));  // expo out: 9.6875 at halfway
  events.clear();
  at(1.0);
  EXPECT_EQ(events, (Events{"b 10", "b done"}));
}

// ---- duration 0 or less ----

TEST_F(TweenControl, ADurationOfZeroOrLessAppliesTheEndValuesAtOnce) {
  for (double seconds : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(seconds);
    events.clear();
    probe->x = 0;
    probe->y = 0;
    moveX(100, 1.0, "running");
    TweenId id = tweens.tween(*probe, seconds)
                     .to("x", 7)
                     .to("y", 8)
                     .onUpdate(note("update"))
                     .onComplete(note("done"))
                     .onStop(noteStop("now"))
                     .start();
    // An immediate tween returns an empty id. It overwrites the running tween of x, writes every
    // end value and calls onUpdate once. It neither completes nor reports a stop.
    EXPECT_FALSE(id);
    EXPECT_EQ(probe->x, 7);
    EXPECT_EQ(probe->y, 8);
    EXPECT_EQ(events, (Events{"running overwritten", "update"}));
    EXPECT_EQ(tweens.runningCount(), 0u);
    // Nothing is left to advance: the replaced tween of x does not come back, and no more events
    // arrive.
    at(2);
    EXPECT_EQ(probe->x, 7);
    EXPECT_EQ(events.size(), 2u);
  }
}

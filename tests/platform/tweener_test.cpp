/*
 * Checks that a field or setter moves along its ease curve and lands exactly on its end value,
 * that several properties share one tween and one completion, and that integer fields take
 * truncated values. Setter tweens are keyed by the given address and property name, so a second
 * one replaces the first. A field that the target lacks or cannot write throws rt::Error and
 * starts nothing. Targets are found through any pointer to the object, and a tween does not keep
 * its object alive, ending with a "target gone" report once the object is destroyed.
 */
#include "platform/tween/Tweener.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/Error.h"
#include "support/TweenProbe.h"

using platform::Ease;
using platform::TweenId;
using platform::TweenStop;
using testing_support::TweenProbe;
using Events = std::vector<std::string>;

namespace tweener_test {
class Tweener : public testing_support::TweenTest {};

// An engine-side value that is not a reflected field.
struct Volume {
  // Starts at 0.2, so the fade to 1.0 reads 0.6 halfway, and the replacement from 0.6 to 0 reads
  // 0.3 halfway.
  double level = 0.2;
};

TEST_F(Tweener, FieldMovesAlongItsCurveAndEndsExactlyOnTheEndValue) {
  probe->x = 10;
  TweenId id = tweens.tween(*probe, 2.0).to("x", 30).ease(Ease::Linear).onComplete(note("done")).start();
  EXPECT_TRUE(tweens.isRunning(id));
  at(0);
  EXPECT_DOUBLE_EQ(probe->x, 10);
  // Linear from 10 to 30 over 2 seconds gives 15 at 0.5 and 20 at 1.0.
  at(0.5);
  EXPECT_DOUBLE_EQ(probe->x, 15);
  at(1.0);
  EXPECT_DOUBLE_EQ(probe->x, 20);
  EXPECT_TRUE(events.empty());
  at(2.5);  // past the end: the end value exactly, and done once
  EXPECT_EQ(probe->x, 30);
  EXPECT_EQ(events, Events{"done"});
  EXPECT_FALSE(tweens.isRunning(id));
  EXPECT_EQ(tweens.runningCount(), 0u);

  probe->x = 99;  // nothing writes after the end
  at(3);
  EXPECT_EQ(probe->x, 99);
  EXPECT_EQ(events, Events{"done"});
}

TEST_F(Tweener, ValuesFollowTheChosenCurveAndTheDefaultIsExponentialEaseOut) {
  struct Case {
    std::optional<Ease> ease;
    double want;  // x halfway from 0 to 64
  };
  // Halfway from 0 to 64: exponential out gives 1 - 2^-5 = 0.96875, so 62; QuadIn gives 0.25, so
  // 16; CubicOut gives 0.875, so 56; Linear gives 32.
  for (const Case& c :
       {Case{std::nullopt, 62}, Case{Ease::QuadIn, 16}, Case{Ease::CubicOut, 56}, Case{Ease::Linear, 32}}) {
    probe->x = 0;
    auto tween = tweens.tween(*probe, 1.0);
    tween.to("x", 64);
    if (c.ease) tween.ease(*c.ease);
    tween.start();
    at(0.5);
    EXPECT_DOUBLE_EQ(probe->x, c.want);
    // Finishes the tween and rewinds the clock so that the next case starts at time 0.
    at(1);
    clockAt(0);
  }
}

TEST_F(Tweener, OneTweenMovesSeveralPropertiesAndCompletesOnce) {
  probe->x = 0;
  probe->y = 100;
  tweens.tween(*probe, 1.0).to("x", 100).to("y", -100).ease(Ease::Linear).onComplete(note("done")).start();
  at(0.25);
  EXPECT_DOUBLE_EQ(probe->x, 25);
  EXPECT_DOUBLE_EQ(probe->y, 50);
  at(1);
  EXPECT_EQ(probe->x, 100);
  EXPECT_EQ(probe->y, -100);
  EXPECT_EQ(events, Events{"done"});
}

TEST_F(Tweener, IntegerFieldReceivesTheValuesTruncated) {
  probe->level = 15;
  tweens.tween(*probe, 1.4).to("level", 1).ease(Ease::Linear).start();
  // 15 to 1, linear over 1.4 s. At 0.07 the fraction is 0.05, and at 1.33 it is 0.95. 1.7 becomes
  // 1, so values are cut, not rounded.
  at(0.07);  // 14.3
  EXPECT_EQ(probe->level, 14);
  at(1.33);  // 1.7
  EXPECT_EQ(probe->level, 1);
  at(1.4);
  EXPECT_EQ(probe->level, 1);
}

TEST_F(Tweener, SetterTargetsAreKeyedByTheirAddressAndNamedProperty) {
  Volume volume;
  auto fade = [&](double to) {
    return tweens.tween(&volume, 1.0)
        .to("volume", volume.level, to, [&](double v) { volume.level = v; })
        .ease(Ease::Linear)
        .onStop(noteStop("fade"))
        .start();
  };
  TweenId first = fade(1.0);
  at(0.5);
  EXPECT_DOUBLE_EQ(volume.level, 0.6);
  EXPECT_TRUE(tweens.isTweening(&volume, "volume"));

  clockAt(0.5);
  fade(0.0);  // replaces the first, from where it stands
  EXPECT_FALSE(tweens.isRunning(first));
  EXPECT_EQ(events, Events{"fade overwritten"});
  at(1.0);
  EXPECT_DOUBLE_EQ(volume.level, 0.3);
  tweens.stop(&volume);
  EXPECT_EQ(events, (Events{"fade overwritten", "fade stopped"}));
  EXPECT_EQ(tweens.runningCount(), 0u);
}

TEST_F(Tweener, AFieldTheTargetLacksOrCannotWriteFailsAtStartAndStartsNothing) {
  struct Case {
    const char* field;
    const char* error;
  };
  for (const Case& c : {Case{"width", "tests.TweenProbe has no field width"},
                        Case{"speed", "tests.TweenProbe.speed cannot be written"}}) {
    try {
      // The valid x before the bad field is not started either.
      tweens.tween(*probe, 1.0).to("x", 5).to(c.field, 5).start();
      ADD_FAILURE() << "no error for " << c.field;
    } catch (const rt::Error& e) {
      EXPECT_TRUE(e.isText());
      EXPECT_EQ(e.value().str(), c.error);
    }
  }
  EXPECT_EQ(tweens.runningCount(), 0u);
  at(1);
  EXPECT_EQ(probe->x, 0);

  Volume volume;
  // Throws already from to, before start is reached.
  EXPECT_THROW(tweens.tween(&volume, 1.0).to("level", 1.0), rt::Error);  // no object to read fields of
}

TEST_F(Tweener, TheTargetIsFoundThroughAnyPointerToTheObject) {
  struct Base {
    virtual ~Base() = default;
    double pad[3] = {};
  };
  struct Derived : Base, TweenProbe {};
  auto derived = std::make_shared<Derived>();
  // Base comes first, so the rt::Object part of Derived sits at another address. Both lookups
  // below still find the tween.
  ASSERT_NE(static_cast<const void*>(derived.get()), static_cast<const void*>(static_cast<rt::Object*>(derived.get())));

  tweens.tween(*derived, 1.0).to("x", 10).onStop(noteStop("x")).start();
  EXPECT_EQ(tweens.runningCount(derived.get()), 1u);
  EXPECT_EQ(tweens.runningCount(derived), 1u);
  tweens.stop(derived.get());
  EXPECT_EQ(events, Events{"x stopped"});
}

TEST_F(Tweener, TheTweenDoesNotKeepItsObjectAliveAndEndsWhenItIsGone) {
  auto other = std::make_shared<TweenProbe>();
  tweens.tween(*other, 1.0).to("x", 10).onStop(noteStop("x")).onComplete(note("done")).start();
  // The tween takes no share of ownership.
  EXPECT_EQ(other.use_count(), 1);
  other.reset();
  at(0.5);
  // The next advance finds the object gone and ends the tween with this report instead of
  // completing it.
  EXPECT_EQ(events, Events{"x target gone"});
  EXPECT_EQ(tweens.runningCount(), 0u);
}

}  // namespace tweener_test

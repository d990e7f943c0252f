// Callbacks that start, stop, pause or advance tweens while the facility is
// advancing: nothing may crash, be skipped or run twice.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/tween/Tweener.h"
#include "support/TweenProbe.h"

using platform::Ease;
using platform::TweenId;
using testing_support::TweenProbe;
using Events = std::vector<std::string>;

namespace {
// Two more targets held by shared_ptr, the form that the stop, pause and runningCount calls below
// take.
class TweenReentry : public testing_support::TweenTest {
 protected:
  std::shared_ptr<TweenProbe> second = std::make_shared<TweenProbe>();
  std::shared_ptr<TweenProbe> third = std::make_shared<TweenProbe>();
};
}  // namespace

TEST_F(TweenReentry, ACompletionThatStartsTheNextTweenChainsThemWithoutAJump) {
  tweens.tween(*probe, 1.0)
      .to("x", 100)
      .ease(Ease::Linear)
      .onComplete([&] { tweens.tween(*probe, 1.0).to("x", 0).ease(Ease::Linear).onComplete(note("back")).start(); })
      .start();
  // A tween started from a completion is not advanced in the same pass. Its start time is 1.0, so
  // it reads 50 at 1.5 and is done at 2.0.
  at(1.0);
  EXPECT_EQ(probe->x, 100);  // the new tween waits for the next advance
  EXPECT_EQ(tweens.runningCount(), 1u);
  at(1.5);
  EXPECT_DOUBLE_EQ(probe->x, 50);
  at(2.0);
  EXPECT_EQ(events, Events{"back"});
}

TEST_F(TweenReentry, AnUpdateThatStopsALaterTweenNeitherAdvancesItNorSkipsTheNext) {
  tweens.tween(*probe, 1.0).to("x", 100).ease(Ease::Linear).onUpdate([&] { tweens.stop(second); }).start();
  tweens.tween(*second, 1.0).to("x", 100).onUpdate(note("second updated")).onStop(noteStop("second")).start();
  tweens.tween(*third, 1.0).to("x", 100).ease(Ease::Linear).onUpdate(note("third updated")).start();
  // The first tween's update stops second before second's turn in the pass. second keeps x 0 and
  // is never updated, while third, after it, is still advanced to 50.
  at(0.5);
  EXPECT_EQ(second->x, 0);
  EXPECT_DOUBLE_EQ(third->x, 50);
  EXPECT_EQ(events, (Events{"second stopped", "third updated"}));
}

TEST_F(TweenReentry, AnUpdateThatStopsItsOwnTweenEndsItWithoutCompletion) {
  // The callback goes on using what it holds after stopping its own tween.
  TweenId self;
  // self is assigned when start returns, before any advance, so the update reads a live id.
  self = tweens.tween(*probe, 1.0)
             .to("x", 100)
             .onUpdate([this, &self, after = std::string("after the stop")] {
               tweens.stop(self);
               events.push_back(after);
             })
             .onComplete(note("done"))
             .onStop(noteStop("self"))
             .start();
  tweens.tween(*second, 1.0).to("x", 100).onComplete(note("second done")).start();
  // At 1.0 the update comes with x at its end, yet the stop inside it reports at once and cancels
  // completion. The closure's captured string stays usable after the stop.
  at(1.0);
  EXPECT_EQ(probe->x, 100);
  EXPECT_EQ(events, (Events{"self stopped", "after the stop", "second done"}));
  EXPECT_EQ(tweens.runningCount(), 0u);
}

TEST_F(TweenReentry, ASetterThatStopsItsOwnTargetLeavesTheRestUnwritten) {
  double a = 0, b = 0;
  int key = 0;
  tweens.tween(&key, 1.0)
      .to("a", 0, 1,
          [&](double v) {
            a = v;
            // Stopping the target inside a's setter keeps b's setter from being called in this
            // pass.
            tweens.stop(&key);
          })
      .to("b", 0, 1, [&](double v) { b = v; })
      .onStop(noteStop("ab"))
      .start();
  at(1.0);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(events, Events{"ab stopped"});
}

TEST_F(TweenReentry, ACompletionThatStopsAnotherFinishingTweenCancelsItsCompletion) {
  tweens.tween(*probe, 1.0).to("x", 1).onComplete([&] { tweens.stop(second); }).start();
  tweens.tween(*second, 1.0).to("x", 1).onComplete(note("second done")).onStop(noteStop("second")).start();
  // Both tweens end at 1.0. The first one's completion runs before second's and stops it, so
  // second reports a stop and never completes.
  at(1.0);
  EXPECT_EQ(events, Events{"second stopped"});
}

TEST_F(TweenReentry, ManyTweensStartedFromACallbackAllRunFromTheNextAdvance) {
  std::vector<std::shared_ptr<TweenProbe>> spawned;
  tweens.tween(*probe, 0.5)
      .to("x", 1)
      .onUpdate([&] {
        for (int i = 0; i < 300; ++i) {
          spawned.push_back(std::make_shared<TweenProbe>());
          tweens.tween(*spawned.back(), 1.0).to("x", 10).ease(Ease::Linear).start();
        }
      })
      .start();
  tweens.tween(*second, 1.0).to("x", 10).ease(Ease::Linear).start();
  at(0.5);  // the first tween completes after starting 300 more; the second is not skipped
  // The 300 spawned tweens plus second. The first tween has completed, and the spawned ones have
  // not moved yet.
  EXPECT_EQ(tweens.runningCount(), 301u);
  EXPECT_DOUBLE_EQ(second->x, 5);
  EXPECT_EQ(spawned.front()->x, 0);
  // The spawned tweens started at 0.5, so each is halfway, at 5, by 1.0.
  at(1.0);
  for (const auto& p : spawned) ASSERT_DOUBLE_EQ(p->x, 5);
}

TEST_F(TweenReentry, AReplacedTweensReportMayItselfStartATween) {
  // The report of the replaced tween starts a third tween of x, which in its turn
  // replaces the second: one tween of x is left, the third.
  tweens.tween(*probe, 1.0)
      .to("x", 100)
      .onStop([&](platform::TweenStop) { tweens.tween(*probe, 1.0).to("x", -1).ease(Ease::Linear).start(); })
      .start();
  // The id returned for second is already dead. Its start overwrote the first tween, whose report
  // started a third tween that overwrote second.
  TweenId second_ = tweens.tween(*probe, 1.0).to("x", 50).onStop(noteStop("second")).start();
  EXPECT_FALSE(tweens.isRunning(second_));
  EXPECT_EQ(events, Events{"second overwritten"});
  EXPECT_EQ(tweens.runningCount(), 1u);
  at(1.0);
  EXPECT_EQ(probe->x, -1);
}

TEST_F(TweenReentry, PausingAndAdvancingFromACallbackAreSafe) {
  tweens.tween(*probe, 1.0)
      .to("x", 100)
      .ease(Ease::Linear)
      .onUpdate([&] {
        tweens.advance();  // ignored while advancing
        tweens.pause(second);
      })
      .start();
  tweens.tween(*second, 1.0).to("x", 100).ease(Ease::Linear).start();
  // x at 50 shows the nested advance moved nothing. second was paused before its turn in the same
  // pass and stays at 0.
  at(0.5);
  EXPECT_DOUBLE_EQ(probe->x, 50);
  EXPECT_EQ(second->x, 0);
}

TEST_F(TweenReentry, ACallbackThatThrowsLeavesTheFacilityWorking) {
  tweens.tween(*probe, 1.0).to("x", 1).onComplete([] { throw std::runtime_error("boom"); }).start();
  tweens.tween(*second, 2.0).to("x", 100).ease(Ease::Linear).onComplete(note("second done")).start();
  clockAt(1.0);
  // clockAt followed by a direct advance lets the exception from the completion be caught. The
  // throwing tween is gone afterwards, and only second is left.
  EXPECT_THROW(tweens.advance(), std::runtime_error);
  EXPECT_EQ(tweens.runningCount(), 1u);
  at(2.0);
  EXPECT_EQ(second->x, 100);
  EXPECT_EQ(events, Events{"second done"});
  tweens.tween(*third, 1.0).to("x", 1).start();  // reuses the freed slots
  EXPECT_EQ(tweens.runningCount(), 1u);
}

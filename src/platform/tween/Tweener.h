#pragma once
// The tween facility: numeric properties of objects moved from their present values
// to end values over a duration in seconds of platform time (Clock::stamp()), along
// an easing curve. Properties are reflected fields of an rt::Object, read and written
// by name, or values written through setter callbacks.
//
// advance() brings every running tween to the current time; the engine calls it once
// per fixed step. Tweens are advanced in the order they were started. Callbacks may
// start, stop, pause and resume tweens while the facility advances: a tween started
// there first moves at the next advance, a tween stopped there is not advanced
// further, and no other tween is skipped. Advancing does not allocate memory.
//
// A tween that ends without completing is reported to its onStop callback, so that
// an owner counting its running tweens can lower its count; a tween of duration 0 or
// less is over at once and reports nothing.

#include <deque>
#include <initializer_list>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/tween/TweenBuilder.h"
#include "platform/tween/TweenTarget.h"

namespace platform {

class Tweener {
 public:
  Tweener() = default;
  ~Tweener();  // drops every tween without calling back
  Tweener(const Tweener&) = delete;
  Tweener& operator=(const Tweener&) = delete;

  // The facility of the running game.
  static Tweener& shared();

  // A tween of fields of `target` (and of setter values keyed by it).
  TweenBuilder tween(rt::Object& target, double seconds);
  // A tween of setter values keyed by `target`.
  TweenBuilder tween(TweenTarget target, double seconds);

  // Every running tween to Clock::stamp(). A call made from a tween's callback
  // while advancing does nothing.
  void advance();

  // Stopping never runs completion callbacks; each tween that ends reports
  // TweenStop::Stopped. With properties, only those are taken out of the target's
  // tweens, and a tween ends when none of its properties is left.
  void stop(TweenTarget target);
  void stop(TweenTarget target, std::span<const std::string_view> properties);
  void stop(TweenTarget target, std::initializer_list<std::string_view> properties);
  bool stop(TweenId id);  // false when it was not running
  void stopAll();

  // Holds the target's running tweens where they are; resuming continues them from
  // there, the time spent paused not counting.
  void pause(TweenTarget target);
  void resume(TweenTarget target);

  bool isRunning(TweenId id) const;
  bool isPaused(TweenId id) const;
  size_t runningCount() const { return live_; }
  size_t runningCount(TweenTarget target) const;
  bool isTweening(TweenTarget target, std::string_view property) const;

 private:
  friend class TweenBuilder;
  struct Chain {
    uint32_t head = kNoSlot;
    uint32_t tail = kNoSlot;
  };
  class PassGuard;

  TweenId start(TweenSpec&& spec);
  void readStartValues(TweenSpec& spec) const;
  uint32_t takeOverwritten(const TweenSpec& spec);
  uint32_t take(const void* key, std::span<const std::string_view> names, bool all);
  uint32_t acquireSlot();
  void link(uint32_t slot);
  void unlink(uint32_t slot);
  void detach(uint32_t slot);
  void release(uint32_t slot);
  void clearSlot(TweenSlot& s);
  void report(uint32_t ended, TweenStop reason);
  void step(TweenId id, double now);
  void complete(TweenId id);
  void endPass();
  void compact();
  const TweenSlot* find(TweenId id) const;
  const Chain* chainOf(const void* key) const;

  std::deque<TweenSlot> slots_;  // stable addresses: callbacks may start tweens while running
  std::vector<TweenId> order_;   // start order; entries of ended tweens are dropped lazily
  std::unordered_map<const void*, Chain> chains_;
  uint32_t freeHead_ = kNoSlot;
  uint32_t deferredHead_ = kNoSlot;  // ended while advancing; released when the pass ends
  uint32_t nextGeneration_ = 1;
  size_t live_ = 0;
  size_t stale_ = 0;
  bool advancing_ = false;
};

}  // namespace platform

/*
 * Keeps running tweens in a deque of slots reused through a free list, each named by slot and
 * generation so that an id of a reused slot no longer matches. Each target key maps to a chain, a
 * doubly linked list through prev/next of its tweens in start order, which stop, pause, overwrite
 * and the queries walk; order_ lists every tween for advance(). Ending a tween takes two steps:
 * detach() takes it out of its chain and the counts, then report() or complete() runs the callback
 * and release() frees the slot, deferred while a pass runs. Entries of ended tweens stay in order_
 * until compact() drops them.
 */
#include "platform/tween/Tweener.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Clock.h"
#include "runtime/ClassInfo.h"
#include "runtime/Error.h"

namespace platform {

// Marks a pass over the running tweens; when it ends (also by an exception from a
// callback) the slots of tweens that ended during the pass are released.
class Tweener::PassGuard {
 public:
  explicit PassGuard(Tweener& t) : t_(t) { t_.advancing_ = true; }
  ~PassGuard() { t_.endPass(); }
  PassGuard(const PassGuard&) = delete;
  PassGuard& operator=(const PassGuard&) = delete;

 private:
  Tweener& t_;
};

namespace {

// A property with a setter is written through it; otherwise the target's field of that name is
// written.
void write(rt::Object* object, const TweenProperty& p, double v) {
  if (p.set)
    p.set(v);
  else
    object->setField(p.name, rt::Value(v));
}

bool listed(std::span<const std::string_view> names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

Tweener::~Tweener() = default;

Tweener& Tweener::shared() {
  static Tweener tweener;
  return tweener;
}

TweenBuilder Tweener::tween(rt::Object& target, double seconds) {
  return TweenBuilder(*this, &target, TweenTarget(target).key(), seconds);
}

TweenBuilder Tweener::tween(TweenTarget target, double seconds) {
  return TweenBuilder(*this, nullptr, target.key(), seconds);
}

// ---- starting ----

void Tweener::readStartValues(TweenSpec& spec) const {
  for (TweenProperty& p : spec.props) {
    if (p.set) continue;
    // These checks run before anything is written or overwritten, so a spec with a bad field
    // leaves running tweens untouched.
    if (!spec.object->hasField(p.name)) rt::throwText(spec.object->className() + " has no field " + p.name);
    const rt::FieldInfo* field = spec.object->classInfo().field(p.name);
    // A field without class info passes; only a known field lacking a setter is refused.
    if (field && !field->set) rt::throwText(spec.object->className() + "." + p.name + " cannot be written");
    p.from = spec.object->getField(p.name).toFloat();
  }
}

TweenId Tweener::start(TweenSpec&& spec) {
  readStartValues(spec);

  // The negated test also sends a NaN duration here. The end values are written at once,
  // overwritten tweens are reported and onUpdate runs, but no slot is taken.
  if (!(spec.duration > 0)) {
    for (const TweenProperty& p : spec.props) write(spec.object, p, p.to);
    report(spec.overwrite ? takeOverwritten(spec) : kNoSlot, TweenStop::Overwritten);
    if (spec.onUpdate) spec.onUpdate();
    return {};
  }

  // Taken before the new tween is linked, so take() never strips the new tween's own properties.
  const uint32_t overwritten = spec.overwrite ? takeOverwritten(spec) : kNoSlot;
  const uint32_t index = acquireSlot();
  TweenSlot& s = slots_[index];
  // Assigns only the TweenSpec part of the slot; the running state of a reused slot is set below.
  static_cast<TweenSpec&>(s) = std::move(spec);
  if (s.object) {
    s.watch = s.object->weak_from_this();
    // For an object not owned by a shared pointer the weak pointer is expired, so the slot is not
    // watched and step() never reports it gone.
    s.watched = !s.watch.expired();
  }
  s.live = true;
  s.paused = false;
  s.generation = nextGeneration_++;
  // Generation 0 means the empty id, so the counter skips it when it wraps.
  if (nextGeneration_ == 0) nextGeneration_ = 1;
  s.liveProps = static_cast<uint32_t>(s.props.size());
  s.startTime = Clock::stamp();
  link(index);
  // Not while advancing, since advance() walks order_ by index. For example, 70 stale with 50 live
  // compacts, but 70 stale with 100 live does not.
  if (!advancing_ && stale_ > 64 && stale_ > live_) compact();
  const TweenId id{index, s.generation};
  order_.push_back(id);
  ++live_;

  // Reported last, so an onStop callback already sees the new tween running.
  report(overwritten, TweenStop::Overwritten);
  return id;
}

uint32_t Tweener::takeOverwritten(const TweenSpec& spec) {
  std::vector<std::string_view> names;
  names.reserve(spec.props.size());
  for (const TweenProperty& p : spec.props) names.push_back(p.name);
  return take(spec.key, names, false);
}

// Takes the listed properties (or all) out of the target's tweens, detaching the
// tweens left without any; returns them as a list, in start order, to be reported.
uint32_t Tweener::take(const void* key, std::span<const std::string_view> names, bool all) {
  const Chain* chain = chainOf(key);
  if (!chain) return kNoSlot;
  uint32_t head = kNoSlot;
  uint32_t tail = kNoSlot;
  for (uint32_t i = chain->head; i != kNoSlot;) {
    TweenSlot& s = slots_[i];
    // Read before detach(), which clears s.next.
    const uint32_t next = s.next;
    for (TweenProperty& p : s.props) {
      if (p.live && (all || listed(names, p.name))) {
        p.live = false;
        --s.liveProps;
      }
    }
    // A tween that loses its last property ends; one that keeps any property runs on with those.
    if (s.liveProps == 0) {
      detach(i);  // may drop the chain
      // The list of ended tweens goes through link and is appended at the tail, so it keeps start
      // order.
      s.link = kNoSlot;
      (tail == kNoSlot ? head : slots_[tail].link) = i;
      tail = i;
    }
    i = next;
  }
  return head;
}

// ---- slots and chains ----

uint32_t Tweener::acquireSlot() {
  if (freeHead_ != kNoSlot) {
    const uint32_t i = freeHead_;
    // The free list is threaded through link; the link is reset because callers build lists of
    // their own through it.
    freeHead_ = slots_[i].link;
    slots_[i].link = kNoSlot;
    return i;
  }
  slots_.emplace_back();
  return static_cast<uint32_t>(slots_.size() - 1);
}

void Tweener::link(uint32_t i) {
  TweenSlot& s = slots_[i];
  Chain& chain = chains_[s.key];
  // Appends at the tail, so each chain is in start order.
  s.prev = chain.tail;
  s.next = kNoSlot;
  (chain.tail == kNoSlot ? chain.head : slots_[chain.tail].next) = i;
  chain.tail = i;
}

void Tweener::unlink(uint32_t i) {
  TweenSlot& s = slots_[i];
  auto it = chains_.find(s.key);
  if (it == chains_.end()) return;
  Chain& chain = it->second;
  (s.prev == kNoSlot ? chain.head : slots_[s.prev].next) = s.next;
  (s.next == kNoSlot ? chain.tail : slots_[s.next].prev) = s.prev;
  s.prev = s.next = kNoSlot;
  // An empty chain is erased, so chainOf() returns null for a target with no running tween.
  if (chain.head == kNoSlot) chains_.erase(it);
}

void Tweener::detach(uint32_t i) {
  TweenSlot& s = slots_[i];
  // From here find() fails for its id; stale_ counts its entry left in order_.
  s.live = false;
  unlink(i);
  --live_;
  ++stale_;
}

// A slot that ended while advancing may still be running one of its own callbacks
// or setters, so it is reused only after the pass.
void Tweener::release(uint32_t i) {
  TweenSlot& s = slots_[i];
  if (advancing_) {
    s.link = deferredHead_;
    deferredHead_ = i;
    return;
  }
  // The generation stays; the next start of this slot gives it a new one.
  clearSlot(s);
  s.link = freeHead_;
  freeHead_ = i;
}

void Tweener::clearSlot(TweenSlot& s) {
  s.props.clear();
  s.onUpdate = nullptr;
  s.onComplete = nullptr;
  s.onStop = nullptr;
  s.watch.reset();
  s.watched = false;
  s.object = nullptr;
  s.key = nullptr;
  s.paused = false;
}

void Tweener::report(uint32_t ended, TweenStop reason) {
  while (ended != kNoSlot) {
    TweenSlot& s = slots_[ended];
    const uint32_t next = s.link;
    // onStop is moved out before release() clears the slot, and it is called only after the slot
    // is back on a list.
    TweenStopCallback callback = std::move(s.onStop);
    release(ended);
    ended = next;
    if (!callback) continue;
    try {
      callback(reason);
    } catch (...) {
      // When a callback throws, the rest of the list is released without callbacks before
      // rethrowing, so every slot reaches a list.
      for (; ended != kNoSlot;) {
        const uint32_t after = slots_[ended].link;
        release(ended);
        ended = after;
      }
      throw;
    }
  }
}

// ---- advancing ----

void Tweener::advance() {
  if (advancing_) return;
  const double now = Clock::stamp();
  PassGuard pass(*this);
  const size_t end = order_.size();  // tweens started during the pass wait for the next
  for (size_t i = 0; i < end; ++i) {
    const TweenId id = order_[i];
    const TweenSlot* s = find(id);
    if (s && !s->paused) step(id, now);
  }
}

void Tweener::step(TweenId id, double now) {
  TweenSlot& s = slots_[id.slot];
  std::shared_ptr<rt::Object> hold;
  // A watched target with no shared owner left ends as TargetGone; otherwise hold keeps it alive
  // through its setters and callbacks.
  if (s.watched && !(hold = s.watch.lock())) {
    detach(id.slot);
    s.link = kNoSlot;
    report(id.slot, TweenStop::TargetGone);
    return;
  }
  const double elapsed = now - s.startTime;
  // For example, a duration of 2 with 0.5 elapsed gives t 0.25. Elapsed past the duration clamps
  // to 1, and a stamp before startTime clamps to 0.
  const double t = elapsed >= s.duration ? 1.0 : elapsed <= 0 ? 0.0 : elapsed / s.duration;
  // At t 1 the curve is skipped, so the end values are exact whatever the curve returns.
  const double e = t >= 1 ? 1.0 : s.ease(t);
  for (const TweenProperty& p : s.props) {
    if (!p.live) continue;
    write(s.object, p, std::lerp(p.from, p.to, e));
    // s stays valid, because deque addresses are stable and release is deferred during the pass,
    // but the id must be checked again.
    if (!find(id)) return;  // a setter stopped it
  }
  if (s.onUpdate) {
    s.onUpdate();
    if (!find(id)) return;
  }
  // A callback that paused the tween during this step stops completion here; it completes at an
  // advance after resume, with t still 1.
  if (t >= 1 && !s.paused) complete(id);
}

void Tweener::complete(TweenId id) {
  TweenSlot& s = slots_[id.slot];
  TweenCallback callback = std::move(s.onComplete);
  // Detached before the callback runs, so onComplete may start a tween of the same properties
  // without overwriting this one.
  detach(id.slot);
  release(id.slot);
  if (callback) callback();
}

void Tweener::endPass() {
  advancing_ = false;
  while (deferredHead_ != kNoSlot) {
    const uint32_t i = deferredHead_;
    deferredHead_ = slots_[i].link;
    release(i);
  }
  // Any tween that ended during the pass left an entry in order_, which is dropped here.
  if (stale_ > 0) compact();
}

void Tweener::compact() {
  // find() fails for ended tweens and for slots reused by newer ones.
  std::erase_if(order_, [this](TweenId id) { return !find(id); });
  stale_ = 0;
}

// ---- stopping and pausing ----

void Tweener::stop(TweenTarget target) { report(take(target.key(), {}, true), TweenStop::Stopped); }

void Tweener::stop(TweenTarget target, std::span<const std::string_view> properties) {
  report(take(target.key(), properties, false), TweenStop::Stopped);
}

void Tweener::stop(TweenTarget target, std::initializer_list<std::string_view> properties) {
  stop(target, std::span<const std::string_view>(properties.begin(), properties.size()));
}

bool Tweener::stop(TweenId id) {
  if (!find(id)) return false;
  detach(id.slot);
  // report() walks the link list, so this slot must form a list of one.
  slots_[id.slot].link = kNoSlot;
  report(id.slot, TweenStop::Stopped);
  return true;
}

void Tweener::stopAll() {
  uint32_t head = kNoSlot;
  uint32_t tail = kNoSlot;
  for (const TweenId id : order_) {
    if (!find(id)) continue;
    detach(id.slot);
    slots_[id.slot].link = kNoSlot;
    (tail == kNoSlot ? head : slots_[tail].link) = id.slot;
    tail = id.slot;
  }
  report(head, TweenStop::Stopped);
}

void Tweener::pause(TweenTarget target) {
  const Chain* chain = chainOf(target.key());
  if (!chain) return;
  const double now = Clock::stamp();
  for (uint32_t i = chain->head; i != kNoSlot; i = slots_[i].next) {
    TweenSlot& s = slots_[i];
    // An already paused tween keeps its earlier pausedAt.
    if (s.paused) continue;
    s.paused = true;
    s.pausedAt = now;
  }
}

void Tweener::resume(TweenTarget target) {
  const Chain* chain = chainOf(target.key());
  if (!chain) return;
  const double now = Clock::stamp();
  for (uint32_t i = chain->head; i != kNoSlot; i = slots_[i].next) {
    TweenSlot& s = slots_[i];
    if (!s.paused) continue;
    s.paused = false;
    // Started at 10, paused at 11 and resumed at 15, startTime becomes 14, so the elapsed time at
    // 15 is 1, as it was at the pause.
    s.startTime += now - s.pausedAt;
  }
}

// ---- queries ----

const TweenSlot* Tweener::find(TweenId id) const {
  // An empty id, or a slot beyond the deque, names no tween.
  if (!id || id.slot >= slots_.size()) return nullptr;
  const TweenSlot& s = slots_[id.slot];
  return s.live && s.generation == id.generation ? &s : nullptr;
}

const Tweener::Chain* Tweener::chainOf(const void* key) const {
  auto it = chains_.find(key);
  return it == chains_.end() ? nullptr : &it->second;
}

bool Tweener::isRunning(TweenId id) const { return find(id) != nullptr; }

bool Tweener::isPaused(TweenId id) const {
  const TweenSlot* s = find(id);
  return s && s->paused;
}

size_t Tweener::runningCount(TweenTarget target) const {
  size_t n = 0;
  if (const Chain* chain = chainOf(target.key()))
    for (uint32_t i = chain->head; i != kNoSlot; i = slots_[i].next) ++n;
  return n;
}

bool Tweener::isTweening(TweenTarget target, std::string_view property) const {
  const Chain* chain = chainOf(target.key());
  if (!chain) return false;
  for (uint32_t i = chain->head; i != kNoSlot; i = slots_[i].next)
    for (const TweenProperty& p : slots_[i].props)
      if (p.live && p.name == property) return true;
  return false;
}

}  // namespace platform

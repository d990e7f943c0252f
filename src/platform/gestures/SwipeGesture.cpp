/*
 * Recognises swipes by listening on the target's stage for touch begin, move and end, tracking
 * each touch point's start position and time by id. The first time a tracked touch has moved at
 * least minDistance from its start within maxDuration, a SwipeEvent is dispatched to the target.
 * attach registers one function value for all three types and the destructor removes it; the
 * gesture holds target and stage only weakly, and the listener holds the gesture weakly.
 */
#include "platform/gestures/SwipeGesture.h"

#include <cmath>

#include "platform/Clock.h"
#include "platform/events/SwipeEvent.h"
#include "platform/events/TouchEvent.h"

namespace platform {

namespace {
// The event types the listener is added for in attach and removed from in the destructor.
const char* const kTouchTypes[] = {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_MOVE, TouchEvent::TOUCH_END};
}

std::shared_ptr<SwipeGesture> SwipeGesture::attach(const DisplayObjectPtr& target) {
  auto gesture = std::shared_ptr<SwipeGesture>(new SwipeGesture(target));
  auto stage = gesture->stage_.lock();
  // A target that has no stage gets no listener, so the gesture never receives touches.
  if (!stage) return gesture;
  std::weak_ptr<SwipeGesture> weak = gesture;
  // The weak capture keeps the stage's listener list from owning the gesture; once the gesture is
  // gone the listener does nothing.
  gesture->listener_ = rt::makeFunction([weak](rt::Args args) {
    auto self = weak.lock();
    if (self && !args.empty())
      if (auto e = args[0].as<Event>()) self->onTouch(*e);
    return rt::Value();
  });
  for (const char* type : kTouchTypes) stage->addEventListener(type, gesture->listener_);
  return gesture;
}

SwipeGesture::SwipeGesture(const DisplayObjectPtr& target) : target_(target) {
  if (target) stage_ = target->stagePtr();
}

SwipeGesture::~SwipeGesture() {
  if (auto stage = stage_.lock())
    for (const char* type : kTouchTypes) stage->removeEventListener(type, listener_);
}

void SwipeGesture::onTouch(Event& event) {
  auto* touch = dynamic_cast<TouchEvent*>(&event);
  if (!touch) return;
  double now = Clock::stamp();
  if (touch->type == TouchEvent::TOUCH_BEGIN) {
    // A new begin with an id already tracked restarts that track.
    touches_[touch->touchPointID] = Track{touch->stageX, touch->stageY, now, false};
    return;
  }
  auto it = touches_.find(touch->touchPointID);
  if (it == touches_.end()) return;
  Track& track = it->second;
  double dx = touch->stageX - track.x, dy = touch->stageY - track.y;
  // Distance is measured from the start point, not from the previous move. Example: start (0, 0),
  // move to (30, 40) gives 50. The recognised flag makes each touch fire at most once.
  bool recognise = !track.recognised && now - track.startTime <= maxDuration && std::hypot(dx, dy) >= minDistance;
  if (recognise) track.recognised = true;
  // The end is removed after the test, so a touch whose end point passes the threshold still
  // fires.
  if (touch->type == TouchEvent::TOUCH_END) touches_.erase(it);
  if (!recognise) return;
  if (auto target = target_.lock()) target->dispatchEvent(SwipeEvent::make(dx, dy));
}

}  // namespace platform

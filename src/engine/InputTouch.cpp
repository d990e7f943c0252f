// Input: touches, swipes and the accelerometer's start values.

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "platform/events/SwipeEvent.h"
#include "platform/events/TouchEvent.h"
#include "platform/system/Multitouch.h"

namespace com::quentyl {

namespace {

// These values follow the encoding documented for Input::swipeDirection.
enum Swipe { kNone = -1, kLeft = 0, kRight = 1, kUp = 2, kDown = 3 };

// The touch point's id as text keys multiTouchPoints. A non-touch event maps to "0".
std::string touchKey(const platform::EventPtr& event) {
  auto* touch = dynamic_cast<platform::TouchEvent*>(event.get());
  return std::to_string(touch ? touch->touchPointID : 0);
}

// Hands the raw event to the chosen engine listener list. Without an engine, nothing is called.
void callEngine(rt::ListPtr Engine::*list, const platform::EventPtr& event) {
  if (Engine::engine) Engine::invokeListeners2((*Engine::engine).*list, rt::Value(event));
}

}  // namespace

void Input::setUpTouch() {
  // The touch handlers and the point map are installed only when the platform reports touch
  // events. Otherwise multiTouchPoints stays null and the handlers skip it.
  multiTouchEnabled = platform::Multitouch::supportsTouchEvents();
  if (multiTouchEnabled) {
    multiTouchPoints = rt::makeStringMap();
    platform::Multitouch::setInputMode(platform::MultitouchInputMode::TouchPoint);
    listeners_.add(Engine::stage, platform::TouchEvent::TOUCH_BEGIN, &onTouchBegin);
    listeners_.add(Engine::stage, platform::TouchEvent::TOUCH_MOVE, &onTouchMove);
    listeners_.add(Engine::stage, platform::TouchEvent::TOUCH_END, &onTouchEnd);
  }
  // On the engine's root; on the stage itself when input starts before the engine.
  platform::DisplayObjectPtr root = Engine::engine && Engine::engine->root
                                        ? platform::DisplayObjectPtr(Engine::engine->root)
                                        : platform::DisplayObjectPtr(Engine::stage);
  // Swipe recognition is attached whether or not touch is supported.
  swipeGesture_ = platform::SwipeGesture::attach(root);
  listeners_.add(root, platform::SwipeEvent::SWIPE, &onSwipe);
  accelX = accelY = accelZ = 0;
  swipeDirection = kNone;
  swipedLeft = swipedRight = swipedUp = swipedDown = false;
  numTouches = 0;
}

void Input::onTouchBegin(const platform::EventPtr& event) {
  // Listeners run before the point map and the count change. numTouches counts begins minus ends,
  // separately from the map's size.
  callEngine(&Engine::whenMTStartListeners, event);
  if (multiTouchPoints) multiTouchPoints->set(touchKey(event), rt::Value(event));
  ++numTouches;
}

void Input::onTouchMove(const platform::EventPtr& event) {
  callEngine(&Engine::whenMTDragListeners, event);
  if (multiTouchPoints) multiTouchPoints->set(touchKey(event), rt::Value(event));
}

void Input::onTouchEnd(const platform::EventPtr& event) {
  callEngine(&Engine::whenMTEndListeners, event);
  if (multiTouchPoints) multiTouchPoints->remove(touchKey(event));
  --numTouches;
}

// Mostly vertical (a tie included) is up or down; y grows downwards.
void Input::onSwipe(const platform::EventPtr& event) {
  auto* swipe = dynamic_cast<platform::SwipeEvent*>(event.get());
  double x = swipe && swipe->direction ? swipe->direction->x : 0;
  double y = swipe && swipe->direction ? swipe->direction->y : 0;
  // A swipe of (3, -3) is a tie, so it counts as up. (-5, 2) is left. An event without a direction
  // reads as (0, 0), which is up.
  if (std::abs(y) >= std::abs(x))
    swipeDirection = y <= 0 ? kUp : kDown;
  else
    swipeDirection = x <= 0 ? kLeft : kRight;
}

void Input::handOverSwipe() {
  // The flags are cleared on every update, so a swipe is visible for exactly one step. Only the
  // last swipe recorded since the previous update is handed over.
  swipedLeft = swipedRight = swipedUp = swipedDown = false;
  if (swipeDirection <= kNone) return;
  switch (swipeDirection) {
    case kLeft: swipedLeft = true; break;
    case kRight: swipedRight = true; break;
    case kUp: swipedUp = true; break;
    default: swipedDown = true; break;
  }
  if (Engine::engine && Engine::engine->whenSwipedListeners)
    Engine::invokeListeners(Engine::engine->whenSwipedListeners);
  // Resetting here keeps the same swipe from being handed over again by the next update.
  swipeDirection = kNone;
}

}  // namespace com::quentyl

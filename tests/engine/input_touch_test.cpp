// Touches, swipes and the accelerometer: touch events from the window system's queue
// (with a pretend touch screen), swipes recognised on the engine's root, and the
// hand-over of swipes and accelerometer readings by update.

#include <string>
#include <vector>

#include "InputFixture.h"
#include "engine/Input.h"
#include "platform/events/SwipeEvent.h"
#include "platform/events/TouchEvent.h"
#include "platform/system/Accelerometer.h"
#include "platform/system/Multitouch.h"

namespace {

using com::quentyl::Engine;
using com::quentyl::Input;
using input_testing::InputFixture;
using platform::SyntheticInput;
using platform::TouchPhase;

// Input enabled with a touch screen present.
class InputTouch : public InputFixture {
 protected:
  void SetUp() override {
    platform::Multitouch::setOverride(true);
    InputFixture::SetUp();
  }
  void TearDown() override {
    InputFixture::TearDown();
    platform::Multitouch::setOverride(std::nullopt);
    platform::Multitouch::setInputMode(platform::MultitouchInputMode::Gesture);
  }
};

// The default: no touch screen on this desktop.
using InputNoTouch = InputFixture;

platform::EventPtr touch(const char* type, int32_t id) { return platform::TouchEvent::make(type, id, 0, 0); }
platform::EventPtr swipe(double x, double y) { return platform::SwipeEvent::make(x, y); }

TEST_F(InputTouch, TouchesThroughThePlatform) {
  EXPECT_TRUE(Input::multiTouchEnabled);
  EXPECT_EQ(platform::Multitouch::inputMode(), platform::MultitouchInputMode::TouchPoint);
  std::vector<std::vector<rt::Value>> starts, drags, ends;
  engine().whenMTStartListeners->push(recorder(starts));
  engine().whenMTDragListeners->push(recorder(drags));
  engine().whenMTEndListeners->push(recorder(ends));

  SyntheticInput::touch(TouchPhase::Begin, 4, 10, 20);
  SyntheticInput::touch(TouchPhase::Begin, 7, 50, 60);
  deliver();
  EXPECT_EQ(Input::numTouches, 2);
  ASSERT_TRUE(Input::multiTouchPoints);
  EXPECT_EQ(Input::multiTouchPoints->keys(), (std::vector<std::string>{"4", "7"}));
  ASSERT_EQ(starts.size(), 2u);
  auto first = starts[0][0].as<platform::TouchEvent>();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->touchPointID, 4);
  EXPECT_NEAR(first->stageX, 10, 0.01);
  EXPECT_NEAR(first->stageY, 20, 0.01);

  SyntheticInput::touch(TouchPhase::Move, 4, 12, 25);
  deliver();
  ASSERT_EQ(drags.size(), 1u);
  EXPECT_EQ(Input::multiTouchPoints->get("4").object(), drags[0][0].object());  // the latest event
  EXPECT_EQ(Input::numTouches, 2);

  SyntheticInput::touch(TouchPhase::End, 4, 12, 25);
  deliver();
  EXPECT_EQ(ends.size(), 1u);
  EXPECT_EQ(Input::numTouches, 1);
  EXPECT_EQ(Input::multiTouchPoints->keys(), std::vector<std::string>{"7"});
  step();  // touches are not per-step state
  EXPECT_EQ(Input::numTouches, 1);
}

// A move without a begin is stored without counting; an end without a begin still
// counts down, below 0 if need be.
TEST_F(InputTouch, UnmatchedTouchEvents) {
  Input::onTouchMove(touch("touchMove", 3));
  EXPECT_EQ(Input::numTouches, 0);
  EXPECT_TRUE(Input::multiTouchPoints->exists("3"));
  Input::onTouchEnd(touch("touchEnd", 9));
  EXPECT_EQ(Input::numTouches, -1);
  EXPECT_TRUE(Input::multiTouchPoints->exists("3"));
}

TEST_F(InputNoTouch, WithoutATouchScreenTouchesAreNotTracked) {
  EXPECT_FALSE(Input::multiTouchEnabled);
  EXPECT_EQ(Input::multiTouchPoints, nullptr);
  EXPECT_EQ(stage().listenerCount("touchBegin"), 1u);  // the swipe recognizer's only
  SyntheticInput::touch(TouchPhase::Begin, 1, 10, 10);
  deliver();
  EXPECT_EQ(Input::numTouches, 0);
}

TEST(InputSwipe, DirectionOfASwipe) {
  const struct {
    double x, y;
    int32_t direction;
  } cases[] = {
      {3, -3, 2}, {3, -2, 1}, {0, 0, 2}, {-5, 1, 0}, {1, 5, 3}, {-4, 4, 3}, {-4, -4, 2}, {0.5, 0, 1}, {-0.5, 0, 0},
  };
  for (const auto& c : cases) {
    Input::onSwipe(swipe(c.x, c.y));
    EXPECT_EQ(Input::swipeDirection, c.direction) << c.x << ", " << c.y;
  }
  Input::swipeDirection = -1;
}

// A swipe recognised between steps is handed over by the next update: its flag is set
// for the following step and the swipe listeners run inside that update. Of two
// swipes, the later one wins.
TEST_F(InputNoTouch, SwipesAreHandedOverByUpdate) {
  int calls = 0;
  bool flagDuringListener = false;
  engine().whenSwipedListeners->push(rt::makeFunction([&](rt::Args) {
    ++calls;
    flagDuringListener = Input::swipedDown;
    return rt::Value();
  }));
  Input::onSwipe(swipe(-10, 1));
  Input::onSwipe(swipe(0, 10));
  EXPECT_FALSE(Input::swipedDown);
  step();
  EXPECT_TRUE(Input::swipedDown);
  EXPECT_FALSE(Input::swipedLeft);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(flagDuringListener);
  EXPECT_EQ(Input::swipeDirection, -1);
  step();
  EXPECT_FALSE(Input::swipedDown);
  EXPECT_EQ(calls, 1);
}

// A finger dragged across the screen is recognised on the engine's root, with or
// without touch support reported.
TEST_F(InputNoTouch, FingerSwipesReachInputThroughTheRecognizer) {
  SyntheticInput::touch(TouchPhase::Begin, 2, 120, 60);
  SyntheticInput::touch(TouchPhase::Move, 2, 100, 62);
  SyntheticInput::touch(TouchPhase::Move, 2, 40, 66);
  SyntheticInput::touch(TouchPhase::End, 2, 30, 66);
  deliver();
  EXPECT_EQ(Input::swipeDirection, 0);
  step();
  EXPECT_TRUE(Input::swipedLeft);
}

TEST_F(InputNoTouch, AccelerometerIsSampledByUpdate) {
  step();
  EXPECT_EQ(Input::accelX, 0);  // no accelerometer here
  EXPECT_EQ(Input::accelZ, 0);
  platform::Accelerometer::setOverride(platform::AccelerometerReading{0.25, -0.5, -1});
  step();
  platform::Accelerometer::setOverride(std::nullopt);
  EXPECT_DOUBLE_EQ(Input::accelX, 0.25);
  EXPECT_DOUBLE_EQ(Input::accelY, -0.5);
  EXPECT_DOUBLE_EQ(Input::accelZ, -1);
}

}  // namespace

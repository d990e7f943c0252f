// Touch and controller events from the window system's queue, as the stage receives
// them, and the swipe recognizer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/app/SyntheticInput.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/events/JoystickEvent.h"
#include "platform/events/SwipeEvent.h"
#include "platform/events/TouchEvent.h"
#include "platform/gestures/SwipeGesture.h"
#include "support/HeadlessApp.h"

namespace {

using platform::Event;
using platform::JoystickEvent;
using platform::SwipeEvent;
using platform::SwipeGesture;
using platform::SyntheticInput;
using platform::TouchEvent;
using platform::TouchPhase;
using testing_support::HeadlessApp;

// Reaches the stage through the current Application, so it names the stage of whichever
// HeadlessApp the test created.
platform::Stage& stageOf() { return platform::Application::current()->stage(); }

TEST(TouchEvents, GoToTheObjectUnderTheFingerAndBubble) {
  HeadlessApp app;
  auto box = std::make_shared<platform::Sprite>();
  box->graphics().beginFill(0xFF0000);
  box->graphics().drawRect(0, 0, 40, 40);
  box->graphics().endFill();
  box->setX(20);
  box->setY(10);
  app.app().root()->addChild(box);
  std::vector<std::string> onBox, onStage;
  // Records the touch id and the local position, to check that coordinates are converted into the
  // box's space.
  box->addEventListener(TouchEvent::TOUCH_BEGIN, [&](Event& e) {
    auto& t = static_cast<TouchEvent&>(e);
    onBox.push_back(std::to_string(t.touchPointID) + " " + std::to_string(static_cast<int>(t.localX)) + "," +
                    std::to_string(static_cast<int>(t.localY)));
  });
  for (const char* type : {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_MOVE, TouchEvent::TOUCH_END})
    stageOf().addEventListener(type, [&](Event& e) { onStage.push_back(e.type); });

  // The box covers stage x 20–60 and y 10–50, so (30, 20) is local (10, 10).
  SyntheticInput::touch(TouchPhase::Begin, 5, 30, 20);  // on the box
  // The move and end fall outside the box, and the box listens only for begins, so they must not
  // reach its list.
  SyntheticInput::touch(TouchPhase::Move, 5, 100, 100);
  SyntheticInput::touch(TouchPhase::End, 5, 100, 100);
  SyntheticInput::touch(TouchPhase::Begin, 6, 150, 110);  // beside it
  // Queued touches are delivered only when events are pumped, all four in one pass and in the
  // order they were queued.
  app.eventsAt(0.01);
  EXPECT_EQ(onBox, std::vector<std::string>{"5 10,10"});
  // The stage sees every touch, including the one that hit the box and bubbled up.
  EXPECT_EQ(onStage, (std::vector<std::string>{"touchBegin", "touchMove", "touchEnd", "touchBegin"}));
}

TEST(JoystickEvents, AxesHatsAndButtonsReachTheStage) {
  HeadlessApp app;
  std::vector<std::shared_ptr<JoystickEvent>> seen;
  for (const char* type : {JoystickEvent::AXIS_MOVE, JoystickEvent::HAT_MOVE, JoystickEvent::BUTTON_DOWN,
                           JoystickEvent::BUTTON_UP, JoystickEvent::BALL_MOVE})
    stageOf().addEventListener(
        type, [&](Event& e) { seen.push_back(std::static_pointer_cast<JoystickEvent>(e.shared_from_this())); });
  // The first move on axis 2 already yields three values, with zeros for the axes not yet seen.
  SyntheticInput::joystickAxis(1, 2, -1.0);
  SyntheticInput::joystickAxis(1, 0, 0.5);
  SyntheticInput::joystickHat(1, -1, 1);
  SyntheticInput::joystickButton(1, 7, true);
  // Device 3 never moved an axis, so its event carries none.
  SyntheticInput::joystickButton(3, 0, false);
  SyntheticInput::joystickBall(1, 0, 5, -2);
  app.eventsAt(0.01);
  // Six inputs must give six events, in queue order.
  ASSERT_EQ(seen.size(), 6u);

  EXPECT_EQ(seen[0]->type, "axisMove");
  EXPECT_EQ(seen[0]->device, 1);
  EXPECT_EQ(seen[0]->axis, (std::vector<double>{0, 0, -1}));  // every axis of the device so far
  EXPECT_NEAR(seen[1]->axis[0], 0.5, 1e-4);
  EXPECT_EQ(seen[1]->axis[2], -1);

  EXPECT_EQ(seen[2]->type, "hatMove");
  EXPECT_EQ(seen[2]->x, -1);
  EXPECT_EQ(seen[2]->y, 1);
  EXPECT_EQ(seen[2]->axis.size(), 3u);  // hats carry the axes as well

  EXPECT_EQ(seen[3]->type, "buttonDown");
  EXPECT_EQ(seen[3]->id, 7);
  EXPECT_EQ(seen[4]->type, "buttonUp");
  EXPECT_EQ(seen[4]->device, 3);
  EXPECT_TRUE(seen[4]->axis.empty());  // a device without axes seen

  EXPECT_EQ(seen[5]->type, "ballMove");
  EXPECT_EQ(seen[5]->x, 5);
  EXPECT_EQ(seen[5]->y, -2);
}

// The recognizer on a display object watches the touches of its stage.
class Swipes : public ::testing::Test {
 protected:
  // A swipe needs at least 30 pixels of travel within 0.5 s of the touch beginning.
  void SetUp() override {
    target = std::make_shared<platform::Sprite>();
    app.app().root()->addChild(target);
    gesture = SwipeGesture::attach(target);
    gesture->minDistance = 30;
    gesture->maxDuration = 0.5;
    target->addEventListener(SwipeEvent::SWIPE, [this](Event& e) {
      auto& s = static_cast<SwipeEvent&>(e);
      swipes.push_back({s.direction->x, s.direction->y});
    });
  }
  // Each touch is pumped at the given clock time, so durations are measured between these times.
  void touchAt(double time, TouchPhase phase, int id, int x, int y) {
    SyntheticInput::touch(phase, id, x, y);
    app.eventsAt(time);
  }

  HeadlessApp app;
  platform::SpritePtr target;
  std::shared_ptr<SwipeGesture> gesture;
  std::vector<std::pair<double, double>> swipes;
};

TEST_F(Swipes, AFastLongMoveIsOneSwipe) {
  touchAt(1.0, TouchPhase::Begin, 1, 20, 100);
  touchAt(1.1, TouchPhase::Move, 1, 40, 100);  // 20 pixels: not yet
  EXPECT_TRUE(swipes.empty());
  // From (20, 100) to (60, 90) is about 41 pixels after 0.2 s, which is enough; the reported
  // direction is the offset (40, -10).
  touchAt(1.2, TouchPhase::Move, 1, 60, 90);
  // The touch that already swiped is ignored from here until it ends.
  touchAt(1.3, TouchPhase::Move, 1, 120, 80);  // the same touch gives no second swipe
  touchAt(1.4, TouchPhase::End, 1, 130, 80);
  ASSERT_EQ(swipes.size(), 1u);
  EXPECT_NEAR(swipes[0].first, 40, 0.01);
  EXPECT_NEAR(swipes[0].second, -10, 0.01);
}

TEST_F(Swipes, SlowOrShortMovesAreNoSwipes) {
  touchAt(1.0, TouchPhase::Begin, 1, 20, 20);
  // 100 pixels, but 0.6 s is over the 0.5 s limit.
  touchAt(1.6, TouchPhase::End, 1, 120, 20);  // too slow
  touchAt(2.0, TouchPhase::Begin, 2, 20, 20);
  // 25 pixels in 0.1 s is under the 30-pixel minimum.
  touchAt(2.1, TouchPhase::End, 2, 20, 45);   // too short
  // Id 3 has no begin, so its moves and end are never tracked.
  touchAt(3.0, TouchPhase::Move, 3, 90, 90);  // never began
  touchAt(3.1, TouchPhase::End, 3, 10, 10);
  EXPECT_TRUE(swipes.empty());
  touchAt(4.0, TouchPhase::Begin, 4, 50, 10);
  // 90 pixels in 0.2 s with no move in between is recognised on the end itself, giving the
  // direction (0, 90).
  touchAt(4.2, TouchPhase::End, 4, 50, 100);  // recognised at the end
  ASSERT_EQ(swipes.size(), 1u);
  EXPECT_NEAR(swipes[0].second, 90, 0.01);
}

TEST_F(Swipes, ADestroyedRecognizerLeavesTheStage) {
  // The recognizer adds one begin listener to the stage, and destroying it must remove exactly
  // that one.
  size_t with = stageOf().listenerCount(TouchEvent::TOUCH_BEGIN);
  gesture.reset();
  EXPECT_EQ(stageOf().listenerCount(TouchEvent::TOUCH_BEGIN), with - 1);
  touchAt(1.0, TouchPhase::Begin, 1, 20, 100);
  touchAt(1.1, TouchPhase::End, 1, 120, 100);
  EXPECT_TRUE(swipes.empty());
}

}  // namespace

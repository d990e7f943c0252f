// Mouse buttons, wheel and pointer position through the real platform.

#include "InputFixture.h"
#include "engine/Input.h"

namespace {

using com::quentyl::Engine;
using com::quentyl::Input;
using input_testing::InputFixture;
using platform::MouseButton;
using platform::SyntheticInput;

using InputMouse = InputFixture;

struct Flags {
  bool *down, *up, *pressed, *released;
};

// The three buttons behave alike, each with its own four flags.
TEST_F(InputMouse, ButtonsArePressedAndReleasedForOneStep) {
  const struct {
    MouseButton button;
    Flags flags;
  } cases[] = {
      {MouseButton::Left, {&Input::mouseDown, &Input::mouseUp, &Input::mousePressed, &Input::mouseReleased}},
      {MouseButton::Right,
       {&Input::rightMouseDown, &Input::rightMouseUp, &Input::rightMousePressed, &Input::rightMouseReleased}},
      {MouseButton::Middle,
       {&Input::middleMouseDown, &Input::middleMouseUp, &Input::middleMousePressed, &Input::middleMouseReleased}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.button));
    const Flags& f = c.flags;
    EXPECT_FALSE(*f.down || *f.up || *f.pressed || *f.released);
    SyntheticInput::mouseButton(c.button, true, 20, 20);
    deliver();
    EXPECT_TRUE(*f.down);
    EXPECT_FALSE(*f.up);
    EXPECT_TRUE(*f.pressed);
    EXPECT_FALSE(*f.released);
    step();
    EXPECT_TRUE(*f.down);
    EXPECT_FALSE(*f.pressed);
    SyntheticInput::mouseButton(c.button, false, 20, 20);
    deliver();
    EXPECT_FALSE(*f.down);
    EXPECT_TRUE(*f.up);
    EXPECT_TRUE(*f.released);
    step();
    EXPECT_FALSE(*f.released);
    EXPECT_TRUE(*f.up);  // stays until the next press
  }
}

// A click whose press and release come between the same two steps (a touchpad's tap):
// the next step sees the press with the button down, the one after it the release,
// each of the three buttons alike.
TEST_F(InputMouse, AClickWithinOneStepIsSeenAsAPressThenARelease) {
  const struct {
    MouseButton button;
    Flags flags;
  } cases[] = {
      {MouseButton::Left, {&Input::mouseDown, &Input::mouseUp, &Input::mousePressed, &Input::mouseReleased}},
      {MouseButton::Right,
       {&Input::rightMouseDown, &Input::rightMouseUp, &Input::rightMousePressed, &Input::rightMouseReleased}},
      {MouseButton::Middle,
       {&Input::middleMouseDown, &Input::middleMouseUp, &Input::middleMousePressed, &Input::middleMouseReleased}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.button));
    const Flags& f = c.flags;
    SyntheticInput::mouseButton(c.button, true, 30, 30);
    SyntheticInput::mouseButton(c.button, false, 30, 30);
    deliver();
    EXPECT_TRUE(*f.pressed);
    EXPECT_FALSE(*f.released);
    EXPECT_TRUE(*f.down);
    step();
    EXPECT_FALSE(*f.pressed);
    EXPECT_TRUE(*f.released);
    EXPECT_FALSE(*f.down);
    EXPECT_TRUE(*f.up);
    step();
    EXPECT_FALSE(*f.pressed || *f.released || *f.down);
    EXPECT_TRUE(*f.up);
  }
}

// A second tap before the first is over counts as one click; the button ends up.
TEST_F(InputMouse, TwoTapsWithinOneStepAreOneClick) {
  for (bool down : {true, false, true, false}) SyntheticInput::mouseButton(MouseButton::Left, down, 30, 30);
  deliver();
  EXPECT_TRUE(Input::mousePressed);
  step();
  EXPECT_TRUE(Input::mouseReleased);
  step();
  EXPECT_FALSE(Input::mousePressed || Input::mouseReleased || Input::mouseDown);
}

// A press already seen by a step and its release: the release comes with the next
// step as ever, and a new press in the same interval is that step's too.
TEST_F(InputMouse, AReleaseAfterASeenPressIsNotHeldBack) {
  SyntheticInput::mouseButton(MouseButton::Left, true, 30, 30);
  deliver();
  step();
  SyntheticInput::mouseButton(MouseButton::Left, false, 30, 30);
  deliver();
  EXPECT_TRUE(Input::mouseReleased);
  EXPECT_FALSE(Input::mouseDown);
}

// At a scene's teardown a held-back release is dropped with the press: the button is
// up, and no step is told of either.
TEST_F(InputMouse, TheTeardownDropsAHeldBackRelease) {
  SyntheticInput::mouseButton(MouseButton::Left, true, 30, 30);
  SyntheticInput::mouseButton(MouseButton::Left, false, 30, 30);
  deliver();
  Input::dropHeldBackReleases();
  Input::update();
  EXPECT_FALSE(Input::mousePressed || Input::mouseReleased || Input::mouseDown);
  EXPECT_TRUE(Input::mouseUp);
  step();
  EXPECT_FALSE(Input::mouseReleased);
}

// A lost up event: the second down is no new press. An up without a down still
// counts as a release.
TEST_F(InputMouse, LostEvents) {
  SyntheticInput::mouseButton(MouseButton::Left, true, 30, 30);
  deliver();
  step();
  SyntheticInput::mouseButton(MouseButton::Left, true, 30, 30);
  deliver();
  EXPECT_FALSE(Input::mousePressed);
  EXPECT_TRUE(Input::mouseDown);

  SyntheticInput::mouseButton(MouseButton::Right, false, 30, 30);
  deliver();
  EXPECT_TRUE(Input::rightMouseReleased);
  EXPECT_TRUE(Input::rightMouseUp);
}

TEST_F(InputMouse, WheelDeltaLastsOneStepAndTheWheelFlagForever) {
  SyntheticInput::wheel(3);
  SyntheticInput::wheel(-2);
  deliver();
  EXPECT_TRUE(Input::mouseWheel);
  EXPECT_EQ(Input::mouseWheelDelta, -2);  // the last event's amount
  step();
  EXPECT_EQ(Input::mouseWheelDelta, 0);
  EXPECT_TRUE(Input::mouseWheel);
}

// The position is sampled by update from the stage's pointer, in scaled game pixels:
// minus the root's offset, divided by its scale. A step sees the position sampled
// after the previous step.
TEST_F(InputMouse, PositionIsSampledAfterEachStep) {
  Engine::screenOffsetX = 40;
  Engine::screenOffsetY = 10;
  Engine::screenScaleX = 2;
  Engine::screenScaleY = 4;
  SyntheticInput::mouseMove(100, 50);
  deliver();
  EXPECT_EQ(Input::mouseX, 0);  // nothing sampled before the first update
  EXPECT_EQ(Input::mouseY, 0);
  step();
  EXPECT_DOUBLE_EQ(Input::mouseX, 30);
  EXPECT_DOUBLE_EQ(Input::mouseY, 10);
  SyntheticInput::mouseMove(41, 13);
  deliver();
  EXPECT_DOUBLE_EQ(Input::mouseX, 30);  // mouse events do not move it
  step();
  EXPECT_DOUBLE_EQ(Input::mouseX, 0.5);
  EXPECT_DOUBLE_EQ(Input::mouseY, 0.75);
  // A button event places the pointer as well.
  SyntheticInput::mouseButton(MouseButton::Left, true, 60, 30);
  deliver();
  step();
  EXPECT_DOUBLE_EQ(Input::mouseX, 10);
  EXPECT_DOUBLE_EQ(Input::mouseY, 5);
}

// Before screen scaling records the root's scale, positions are not scaled.
TEST_F(InputMouse, UnsetScaleCountsAsOne) {
  Engine::screenScaleX = Engine::screenScaleY = 0;
  SyntheticInput::mouseMove(12, 7);
  deliver();
  step();
  EXPECT_DOUBLE_EQ(Input::mouseX, 12);
  EXPECT_DOUBLE_EQ(Input::mouseY, 7);
}

}  // namespace

// Game controllers: events from the window system's queue, their controls, bindings
// to named controls, pressure, and the configuration kept in a save store.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "InputFixture.h"
#include "engine/Input.h"
#include "engine/utils/Utils.h"
#include "platform/SaveStore.h"
#include "platform/events/JoystickEvent.h"
#include "platform/events/KeyboardEvent.h"
#include "support/TempStorage.h"

namespace {

using com::quentyl::Engine;
using com::quentyl::Input;
using com::quentyl::JoystickButton;
using input_testing::InputFixture;
using platform::JoystickEvent;
using platform::SyntheticInput;

class InputJoystick : public InputFixture {
 protected:
  void SetUp() override {
    InputFixture::SetUp();
    Input::enableJoystick();
    engine().whenAnyGamepadPressedListeners->push(rt::makeFunction([this](rt::Args a) {
      log.push_back("+" + a[0].toString());
      return rt::Value();
    }));
    engine().whenAnyGamepadReleasedListeners->push(rt::makeFunction([this](rt::Args a) {
      log.push_back("-" + a[0].toString());
      return rt::Value();
    }));
  }
  std::vector<std::string> takeLog() { return std::exchange(log, {}); }

  std::vector<std::string> log;
};

platform::EventPtr axes(int32_t device, std::vector<double> values) {
  auto e = JoystickEvent::make(JoystickEvent::AXIS_MOVE, device);
  e->axis = std::move(values);
  return e;
}

platform::EventPtr button(int32_t device, int32_t id, bool down) {
  auto e = JoystickEvent::make(down ? JoystickEvent::BUTTON_DOWN : JoystickEvent::BUTTON_UP, device);
  e->id = id;
  return e;
}

using Log = std::vector<std::string>;

TEST_F(InputJoystick, AxisControlsThroughThePlatform) {
  SyntheticInput::joystickAxis(0, 1, 0.5);
  deliver();
  EXPECT_EQ(takeLog(), Log{"+0, +axis 1"});
  SyntheticInput::joystickAxis(0, 1, 0.6);  // still on the same side
  deliver();
  EXPECT_EQ(takeLog(), Log{});
  // A swing to the other side in one event releases, then presses.
  SyntheticInput::joystickAxis(0, 1, -0.5);
  deliver();
  EXPECT_EQ(takeLog(), (Log{"-0, +axis 1", "+0, -axis 1"}));
  SyntheticInput::joystickAxis(0, 1, 0.05);  // inside the dead zone
  deliver();
  EXPECT_EQ(takeLog(), Log{"-0, -axis 1"});
  // The event carries every axis of the device: axis 0 stays centred.
  EXPECT_EQ(Input::_joyAxisPressure->get(0).list()->length(), 2);
  EXPECT_EQ(Input::_joyAxisState->get(0).list()->get(0).toInt(), 0);
}

// A value exactly on the dead zone's edge is centred.
TEST_F(InputJoystick, DeadZoneEdgeIsCentred) {
  Input::setJoySensitivity(0.25);
  Input::onJoyAxisMove(axes(0, {0.25, -0.25, 0.2500001, -0.2500001}));
  EXPECT_EQ(takeLog(), (Log{"+0, +axis 2", "+0, -axis 3"}));
}

// A hat moved diagonally presses x before y and releases in the same order.
TEST_F(InputJoystick, HatThroughThePlatform) {
  SyntheticInput::joystickHat(0, 1, -1);
  deliver();
  EXPECT_EQ(takeLog(), (Log{"+0, right hat", "+0, up hat"}));
  SyntheticInput::joystickHat(0, 0, 0);
  deliver();
  EXPECT_EQ(takeLog(), (Log{"-0, right hat", "-0, up hat"}));
  SyntheticInput::joystickHat(0, -1, 1);
  deliver();
  EXPECT_EQ(takeLog(), (Log{"+0, left hat", "+0, down hat"}));
  SyntheticInput::joystickHat(0, -1, 0);  // y only
  deliver();
  EXPECT_EQ(takeLog(), Log{"-0, down hat"});
}

TEST_F(InputJoystick, ButtonsThroughThePlatform) {
  SyntheticInput::joystickButton(2, 5, true);
  SyntheticInput::joystickButton(2, 5, true);  // every down presses again
  SyntheticInput::joystickButton(2, 5, false);
  SyntheticInput::joystickBall(2, 0, 4, 4);  // trackballs do nothing
  deliver();
  EXPECT_EQ(takeLog(), (Log{"+2, 5", "+2, 5", "-2, 5"}));
  EXPECT_TRUE(Input::_joyControllerReady->get(2).toBool());
  EXPECT_FALSE(Input::_joyButtonState->get(2).list()->get(5).toBool());
}

TEST_F(InputJoystick, EventsBeforeEnablingAreIgnored) {
  input_testing::resetInputStatics();
  Engine::stage = app().app().stagePtr();
  Input::enable();
  SyntheticInput::joystickButton(0, 1, true);
  deliver();
  EXPECT_TRUE(Input::_joyControllerReady->empty());
  Input::enableJoystick();
  SyntheticInput::joystickButton(0, 1, true);
  deliver();
  EXPECT_TRUE(Input::_joyControllerReady->get(0).toBool());
}

// A bound controller control presses the named control like its first key; the press
// and release are seen for one step each, as keys are.
TEST_F(InputJoystick, BoundControlsPressNamedControls) {
  Input::mapJoystickButton("0, 3", "action1");
  SyntheticInput::joystickButton(0, 3, true);
  deliver();
  EXPECT_TRUE(Input::pressed("action1"));
  EXPECT_TRUE(Input::check("action1"));
  EXPECT_EQ(Input::lastKey, 90);
  step();
  EXPECT_FALSE(Input::pressed("action1"));
  EXPECT_TRUE(Input::check("action1"));
  SyntheticInput::joystickButton(0, 3, false);
  deliver();
  EXPECT_TRUE(Input::released("action1"));
  EXPECT_FALSE(Input::check("action1"));
  EXPECT_EQ(takeLog(), (Log{"+0, 3", "-0, 3"}));  // any-gamepad listeners still hear it
}

// Binding a controller control to a second named control moves it.
TEST_F(InputJoystick, RebindingMovesTheControl) {
  Input::mapJoystickButton("0, 3", "action1");
  Input::mapJoystickButton("0, 4", "action1");
  Input::mapJoystickButton("0, 3", "action2");
  auto action1 = Input::_controlButtonMap->get("action1").list();
  auto action2 = Input::_controlButtonMap->get("action2").list();
  ASSERT_EQ(action1->length(), 1);
  EXPECT_EQ(action1->get(0).as<JoystickButton>()->id, "0, 4");
  ASSERT_EQ(action2->length(), 1);
  EXPECT_EQ(action2->get(0).as<JoystickButton>()->id, "0, 3");
  EXPECT_EQ(Input::_joyControlMap->get("0, 3").toString(), "action2");
  Input::mapJoystickButton("0, 3", "action2");  // the same binding again keeps one entry
  EXPECT_EQ(action2->length(), 1);

  Input::onJoyButtonDown(button(0, 3, true));
  EXPECT_TRUE(Input::check("action2"));
  EXPECT_FALSE(Input::check("action1"));
}

// An unbound control presses nothing but reaches the any-gamepad listeners.
TEST_F(InputJoystick, UnboundControlsOnlyReachTheListeners) {
  Input::onJoyButtonDown(button(0, 9, true));
  EXPECT_EQ(Input::_keyNum, 0);
  EXPECT_EQ(takeLog(), Log{"+0, 9"});
}

TEST_F(InputJoystick, ButtonPressure) {
  // No binding: the keyboard decides.
  EXPECT_EQ(Input::getButtonPressure("right"), 0);
  SyntheticInput::key("Right", true);
  deliver();
  EXPECT_EQ(Input::getButtonPressure("right"), 1);
  SyntheticInput::key("Right", false);
  deliver();

  // A bound axis gives its deflection; of two, the stronger one in its direction.
  Input::mapJoystickButton("0, +axis 0", "right");
  Input::mapJoystickButton("0, -axis 1", "right");
  Input::mapJoystickButton("7, 1", "right");  // a device never seen is skipped
  Input::onJoyAxisMove(axes(0, {0.6, 0}));
  EXPECT_DOUBLE_EQ(Input::getButtonPressure("right"), 0.6);
  Input::onJoyAxisMove(axes(0, {0.3, -0.8}));
  EXPECT_DOUBLE_EQ(Input::getButtonPressure("right"), 0.8);
  Input::onJoyAxisMove(axes(0, {-0.9, 0.8}));  // both against their direction
  EXPECT_EQ(Input::getButtonPressure("right"), 0);

  // A held button or hat direction gives 1.
  Input::mapJoystickButton("0, 2", "right");
  Input::onJoyButtonDown(button(0, 2, true));
  EXPECT_EQ(Input::getButtonPressure("right"), 1);
  Input::onJoyButtonUp(button(0, 2, false));
  Input::mapJoystickButton("0, right hat", "right");
  auto hat = JoystickEvent::make(JoystickEvent::HAT_MOVE, 0);
  hat->x = 1;
  Input::onJoyHatMove(hat);
  EXPECT_EQ(Input::getButtonPressure("right"), 1);
  hat = JoystickEvent::make(JoystickEvent::HAT_MOVE, 0);
  Input::onJoyHatMove(hat);
  EXPECT_EQ(Input::getButtonPressure("right"), 0);

  // Nothing of the controller operated, but the control's key held.
  Input::onKeyDown(platform::KeyboardEvent::make("keyDown", 39));
  EXPECT_EQ(Input::getButtonPressure("right"), 1);
}

class InputJoystickStore : public InputJoystick {
 protected:
  testing_support::TempStorage storage;
};

// Saving and loading under the same name restores the bindings, as new objects, and
// the dead zone.
TEST_F(InputJoystickStore, SaveAndLoadRestoreBindingsAndDeadZone) {
  Input::mapJoystickButton("0, 3", "action1");
  Input::mapJoystickButton("0, +axis 1", "down");
  Input::mapJoystickButton("1, left hat", "left");
  Input::setJoySensitivity(0.3);
  auto before = Input::_controlButtonMap->get("action1").list()->get(0).as<JoystickButton>();
  Input::saveJoystickConfig("pad");
  EXPECT_TRUE(std::filesystem::exists(storage.file("_jc-pad.sol")));
  EXPECT_EQ(Input::joyData, nullptr);

  Input::clearJoystickConfig();
  EXPECT_TRUE(Input::_joyControlMap->empty());
  EXPECT_TRUE(Input::_controlButtonMap->empty());
  EXPECT_DOUBLE_EQ(Input::joySensitivity, 0.12);

  Input::loadJoystickConfig("pad");
  EXPECT_EQ(Input::joyData, nullptr);
  EXPECT_DOUBLE_EQ(Input::joySensitivity, 0.3);
  EXPECT_EQ(Input::_joyControlMap->keys(), (std::vector<std::string>{"0, 3", "0, +axis 1", "1, left hat"}));
  EXPECT_EQ(Input::_joyControlMap->get("0, +axis 1").toString(), "down");
  auto after = Input::_controlButtonMap->get("action1").list()->get(0).as<JoystickButton>();
  ASSERT_TRUE(after);
  EXPECT_NE(after, before);
  EXPECT_TRUE(after->equals(before));
  EXPECT_EQ(Input::_controlButtonMap->get("left").list()->get(0).as<JoystickButton>()->a->get(3).toInt(), -1);

  // The loaded bindings work.
  Input::onJoyAxisMove(axes(0, {0, 0.9}));
  EXPECT_TRUE(Input::check("down"));
}

TEST_F(InputJoystickStore, LoadingAMissingConfigurationChangesNothing) {
  Input::mapJoystickButton("0, 3", "action1");
  Input::setJoySensitivity(0.4);
  Input::loadJoystickConfig("nothing saved");
  EXPECT_EQ(Input::_joyControlMap->get("0, 3").toString(), "action1");
  EXPECT_DOUBLE_EQ(Input::joySensitivity, 0.4);
  EXPECT_EQ(Input::joyData, nullptr);
}

// A store without the dead zone loads it as 0.
TEST_F(InputJoystickStore, AStoreWithoutTheDeadZone) {
  auto controls = rt::makeStringMap();
  controls->set("0, 1", "enter");
  auto data = rt::makeStringMap();
  data->set("_joyControlMap", controls);
  com::quentyl::utils::Utils::saveMap(data, "_jc-old", nullptr);
  Input::loadJoystickConfig("old");
  EXPECT_EQ(Input::joySensitivity, 0);
  EXPECT_EQ(Input::_controlButtonMap->get("enter").list()->length(), 1);
}

}  // namespace

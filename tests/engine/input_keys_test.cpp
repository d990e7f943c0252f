// Keys and named controls through the real platform: key events from the window
// system's queue, per-step state as each fixed step sees it, and the ageing between
// steps.

#include <string>
#include <vector>

#include "InputFixture.h"
#include "engine/Input.h"
#include "engine/Key.h"
#include "platform/events/KeyboardEvent.h"

namespace {

using com::quentyl::Engine;
using com::quentyl::Input;
using com::quentyl::Key;
using input_testing::InputFixture;
using platform::SyntheticInput;

using InputKeys = InputFixture;

void keyDown(int32_t code) { Input::onKeyDown(platform::KeyboardEvent::make("keyDown", code)); }
void keyUp(int32_t code) { Input::onKeyUp(platform::KeyboardEvent::make("keyUp", code)); }

struct StepState {
  bool pressed, down, released;
};

StepState stateOf(const rt::Value& control) {
  return {Input::pressed(control), Input::check(control), Input::released(control)};
}

void expectState(const rt::Value& control, StepState want, const std::string& when) {
  StepState got = stateOf(control);
  EXPECT_EQ(got.pressed, want.pressed) << control.toString() << " pressed, " << when;
  EXPECT_EQ(got.down, want.down) << control.toString() << " down, " << when;
  EXPECT_EQ(got.released, want.released) << control.toString() << " released, " << when;
}

// A press is seen by exactly one step, the key stays down until it is released, and
// the release is seen by exactly one step.
TEST_F(InputKeys, PressAndReleaseAreEachSeenByExactlyOneStep) {
  const struct {
    const char* keyName;
    const char* control;
    int32_t code;
  } cases[] = {{"Escape", "Pause", 27}, {"Z", "action1", 90}, {"X", "action2", 88}, {"Up", "up", 38}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    SyntheticInput::key(c.keyName, true);
    deliver();
    expectState(c.control, {true, true, false}, "step after the press");
    expectState(c.code, {true, true, false}, "step after the press, by code");
    step();
    expectState(c.control, {false, true, false}, "next step, held");
    step();
    expectState(c.control, {false, true, false}, "later step, held");
    SyntheticInput::key(c.keyName, false);
    deliver();
    expectState(c.control, {false, false, true}, "step after the release");
    step();
    expectState(c.control, {false, false, false}, "next step");
  }
  EXPECT_EQ(Input::_keyNum, 0);
}

// A press and a release between two steps: the next step sees both, and the key is up.
TEST_F(InputKeys, PressAndReleaseInOneStepCountAsBoth) {
  SyntheticInput::key("Z", true);
  SyntheticInput::key("Z", false);
  deliver();
  expectState("action1", {true, false, true}, "the step");
  expectState("action2", {false, false, false}, "another control");
  step();
  expectState("action1", {false, false, false}, "the step after");
}

// Frames that run no step do not age the state: the press waits for the next step.
TEST_F(InputKeys, APressWaitsForTheNextStep) {
  SyntheticInput::key("X", true);
  deliver();
  deliver();
  deliver();
  EXPECT_TRUE(Input::pressed("action2"));
  step();
  EXPECT_FALSE(Input::pressed("action2"));
  EXPECT_TRUE(Input::check("action2"));
}

// Auto-repeat delivers more key-down events for a held key: no second press, the same
// count of held keys, but the any-key listeners hear every one.
TEST_F(InputKeys, AutoRepeatAddsNoPressButReachesAnyKeyListeners) {
  std::vector<std::vector<rt::Value>> pressedCalls, releasedCalls;
  engine().whenAnyKeyPressedListeners->push(recorder(pressedCalls));
  engine().whenAnyKeyReleasedListeners->push(recorder(releasedCalls));
  SyntheticInput::key("Z", true);
  deliver();
  step();
  for (int i = 0; i < 3; ++i) SyntheticInput::key("Z", true);
  deliver();
  EXPECT_FALSE(Input::pressed("action1"));
  EXPECT_EQ(Input::_keyNum, 1);
  EXPECT_EQ(Input::_pressNum, 0);
  ASSERT_EQ(pressedCalls.size(), 4u);
  auto event = pressedCalls[0][0].as<platform::KeyboardEvent>();
  ASSERT_TRUE(event);
  EXPECT_EQ(event->keyCode, 90);
  SyntheticInput::key("Z", false);
  SyntheticInput::key("Q", false);  // up without down: no release recorded, listeners still hear it
  deliver();
  EXPECT_EQ(Input::_releaseNum, 1);
  EXPECT_EQ(releasedCalls.size(), 2u);
}

// Several keys on one control; -1 in a control's list means any key; numbers ask for
// one key code, negative numbers for any key.
TEST_F(InputKeys, ControlsWithSeveralKeysAndAnyKey) {
  Input::define("fire", rt::makeList(Key::SPACE, Key::ENTER));
  Input::define("anything", rt::makeList(Key::ANY));
  expectState("fire", {false, false, false}, "before");
  expectState("anything", {false, false, false}, "before");
  expectState(-1, {false, false, false}, "before");

  SyntheticInput::key("Return", true);
  deliver();
  expectState("fire", {true, true, false}, "enter down");
  expectState("anything", {true, true, false}, "enter down");
  expectState(-1, {true, true, false}, "enter down");
  expectState(Key::SPACE, {false, false, false}, "enter down");
  step();
  SyntheticInput::key("Space", true);
  SyntheticInput::key("Return", false);
  deliver();
  expectState("fire", {true, true, true}, "space down, enter up");
  step();
  SyntheticInput::key("Space", false);
  deliver();
  expectState("fire", {false, false, true}, "space up");
  expectState("anything", {false, false, true}, "space up");
  expectState(-1, {false, false, true}, "space up");
}

TEST_F(InputKeys, UnknownControlsAndCodesBeyondTheTableAreFalse) {
  SyntheticInput::key("Z", true);
  deliver();
  expectState("never defined", {false, false, false}, "unknown name");
  expectState(6000, {false, false, false}, "code beyond the table");
  // A number given as text is a control name.
  expectState("90", {false, false, false}, "code as text");
}

// The list given to define is kept, not copied: changing it changes the control.
TEST_F(InputKeys, DefineKeepsTheListAndReplacesEarlierBindings) {
  auto keys = rt::makeList(Key::A);
  Input::define("jump", keys);
  EXPECT_EQ(Input::getControlMap()->get("jump").list(), keys);
  keys->push(Key::B);
  SyntheticInput::key("B", true);
  deliver();
  EXPECT_TRUE(Input::check("jump"));
  Input::define("jump", rt::makeList(Key::C));
  EXPECT_FALSE(Input::check("jump"));
}

// The shift and control keys reach the internal controls.
TEST_F(InputKeys, ShiftAndControlReachTheInternalControls) {
  SyntheticInput::key("Left Shift", true);
  SyntheticInput::key("Right Ctrl", true);
  deliver();
  EXPECT_TRUE(Input::check(Engine::INTERNAL_SHIFT));
  EXPECT_TRUE(Input::check(Engine::INTERNAL_CTRL));
}

TEST_F(InputKeys, LastKeyAndCodesAboveSevenThousand) {
  SyntheticInput::key("A", true);
  deliver();
  EXPECT_EQ(Input::lastKey, 65);
  SyntheticInput::key("A", false);
  deliver();
  EXPECT_EQ(Input::lastKey, 65);  // key-up leaves it
  step();

  std::vector<std::vector<rt::Value>> calls;
  engine().whenAnyKeyPressedListeners->push(recorder(calls));
  keyDown(7001);
  EXPECT_EQ(Input::lastKey, 7001);
  EXPECT_EQ(Input::_keyNum, 0);
  EXPECT_EQ(Input::_pressNum, 0);
  EXPECT_TRUE(calls.empty());
  keyDown(7000);
  EXPECT_EQ(Input::_keyNum, 1);
  EXPECT_EQ(calls.size(), 1u);
}

// keyString collects digits, letters and blanks, keeps at most 101 characters and
// loses its last character to backspace.
TEST_F(InputKeys, TypedText) {
  keyDown(8);
  EXPECT_EQ(Input::keyString, "");
  for (int32_t code : {72, 73, 32, 49, 188, 13, 16}) keyDown(code);  // "HI 1", then keys that type nothing
  EXPECT_EQ(Input::keyString, "HI 1");
  keyDown(8);
  EXPECT_EQ(Input::keyString, "HI ");

  Input::keyString.clear();
  std::string typed;
  for (int i = 0; i < 110; ++i) {
    int32_t code = 65 + i % 26;
    keyUp(code);  // so that every key-down is a new press
    keyDown(code);
    typed += static_cast<char>(code);
  }
  EXPECT_EQ(Input::keyString, typed.substr(typed.size() - 101));
}

// A typed key through the platform: the text and the key code arrive together.
TEST_F(InputKeys, TypingThroughThePlatform) {
  for (const char* k : {"P", "L", "Space", "7", "Backspace", "9"}) {
    SyntheticInput::key(k, true);
    SyntheticInput::key(k, false);
  }
  deliver();
  EXPECT_EQ(Input::keyString, "PL 9");
}

// The engine's teardown and every step call update: held keys stay down.
TEST_F(InputKeys, UpdateForgetsPressesAndReleasesButNotHeldKeys) {
  SyntheticInput::key("Up", true);
  SyntheticInput::key("Down", true);
  SyntheticInput::key("Down", false);
  deliver();
  EXPECT_EQ(Input::_pressNum, 2);
  EXPECT_EQ(Input::_releaseNum, 1);
  step();
  EXPECT_EQ(Input::_pressNum, 0);
  EXPECT_EQ(Input::_releaseNum, 0);
  EXPECT_EQ(Input::_press->get(0).toInt(), -1);
  EXPECT_EQ(Input::_press->get(1).toInt(), -1);
  EXPECT_EQ(Input::_release->get(0).toInt(), -1);
  EXPECT_TRUE(Input::check("up"));
  EXPECT_EQ(Input::_keyNum, 1);
}

// simulateKeyPress acts as the control's first key going down: key state, typed text
// and the any-key listeners react; after the step's key poll, the control's key-state
// listeners hear it at once.
TEST_F(InputKeys, SimulatedPressesAndReleases) {
  std::vector<std::vector<rt::Value>> anyKey, keyState;
  engine().whenAnyKeyPressedListeners->push(recorder(anyKey));
  auto stateList = rt::makeList(recorder(keyState));
  engine().whenKeyPressedListeners->set("action1", stateList);

  Input::simulateKeyPress("action1");
  EXPECT_TRUE(Input::pressed("action1"));
  EXPECT_TRUE(Input::check("action1"));
  EXPECT_EQ(Input::lastKey, 90);
  EXPECT_EQ(Input::keyString, "Z");
  ASSERT_EQ(anyKey.size(), 1u);
  auto event = anyKey[0][0].as<platform::KeyboardEvent>();
  ASSERT_TRUE(event);
  EXPECT_EQ(event->keyCode, 90);
  EXPECT_EQ(event->charCode, 90);
  EXPECT_TRUE(event->cancelable);
  EXPECT_TRUE(keyState.empty());  // no poll yet: the step's own poll will see the press

  step();
  engine().keyPollOccurred = true;
  Input::simulateKeyPress("action1");  // already held: no new press, listeners still run
  EXPECT_FALSE(Input::pressed("action1"));
  EXPECT_EQ(anyKey.size(), 2u);
  ASSERT_EQ(keyState.size(), 1u);
  EXPECT_EQ(keyState[0][0].toBool(), true);
  EXPECT_EQ(keyState[0][1].toBool(), false);

  Input::simulateKeyRelease("action1");
  EXPECT_TRUE(Input::released("action1"));
  EXPECT_FALSE(Input::check("action1"));
  ASSERT_EQ(keyState.size(), 2u);
  EXPECT_EQ(keyState[1][0].toBool(), false);
  EXPECT_EQ(keyState[1][1].toBool(), true);

  Input::simulateKeyPress("never defined");  // nothing happens
  EXPECT_EQ(anyKey.size(), 2u);
  EXPECT_EQ(Input::_keyNum, 0);
}

// A control with no keys presses key 0.
TEST_F(InputKeys, SimulatedPressOfAnEmptyControlPressesKeyZero) {
  Input::define("empty", std::make_shared<rt::List>());
  Input::simulateKeyPress("empty");
  EXPECT_EQ(Input::lastKey, 0);
  EXPECT_TRUE(Input::pressed(0));
}

TEST_F(InputKeys, EnableRunsOnceAndWaitsForTheStage) {
  // Already enabled by the fixture: a second call installs nothing more.
  size_t before = stage().listenerCount("keyDown");
  Input::enable();
  EXPECT_EQ(stage().listenerCount("keyDown"), before);

  input_testing::resetInputStatics();
  Input::enable();  // no stage: nothing changes
  EXPECT_FALSE(Input::_enabled);
  Engine::stage = app().app().stagePtr();
  Input::enable();
  EXPECT_TRUE(Input::_enabled);
  EXPECT_EQ(Input::swipeDirection, -1);
}

TEST(InputKeyCodes, IndexOf) {
  auto list = rt::makeList(3, 5, 5, -1);
  EXPECT_EQ(Input::indexOf(list, 5), 1);
  EXPECT_EQ(Input::indexOf(list, -1), 3);
  EXPECT_EQ(Input::indexOf(list, 7), -1);
  EXPECT_EQ(Input::indexOf(nullptr, 7), -1);
}

// Every field but kKeyStringMax reads by name; the operations are callable by name.
TEST(InputReflection, FieldsAndOperationsByName) {
  input_testing::resetInputStatics();
  const rt::ClassInfo* info = rt::registry::find("com.quentyl.Input");
  ASSERT_NE(info, nullptr);
  EXPECT_FALSE(info->creatable());
  for (const char* name : {"_key", "_keyNum", "_press", "_pressNum", "_release", "_releaseNum", "lastKey", "keyString",
                           "_control", "_enabled", "mouseX", "mouseWheelDelta", "middleMouseReleased", "joySensitivity",
                           "_joyControlMap", "multiTouchPoints", "swipeDirection", "accelZ"})
    EXPECT_NE(info->staticField(name), nullptr) << name;
  EXPECT_EQ(info->staticField("kKeyStringMax"), nullptr);
  EXPECT_DOUBLE_EQ(info->staticField("joySensitivity")->get().toFloat(), 0.12);
  info->staticMethod("define")->invoke(std::vector<rt::Value>{"jump", rt::makeList(32)});
  Input::onKeyDown(platform::KeyboardEvent::make("keyDown", 32));
  EXPECT_TRUE(info->staticMethod("check")->invoke(std::vector<rt::Value>{"jump"}).toBool());
  input_testing::resetInputStatics();
}

}  // namespace

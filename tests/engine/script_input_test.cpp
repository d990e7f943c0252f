// The input statics of the scripting interface, driven by real key and mouse events
// through the engine's steps: named controls, key-state listeners, the internal shift
// control, the pointer in stage units and the last press and release positions; and
// character codes as text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineInApp.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/behavior/SceneScript.h"

using com::quentyl::Engine;
using com::quentyl::Input;
using com::quentyl::behavior::SceneScript;
using com::quentyl::behavior::Script;
using engine_testing::EngineInApp;
using platform::MouseButton;
using platform::SyntheticInput;

namespace {

using ScriptInput = EngineInApp;

// What a script asks about a control in one step.
struct Seen {
  bool pressed, down, released;
  bool operator==(const Seen&) const = default;
};

}  // namespace

// "Pause" is Escape, "action1" Z and "action2" X: a press and a release are each seen
// by exactly one step, the key is down in between.
TEST_F(ScriptInput, NamedControlsStepByStep) {
  const struct {
    const char* control;
    const char* key;
  } cases[] = {{"Pause", "Escape"}, {"action1", "Z"}, {"action2", "X"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    std::vector<Seen> seen;
    std::string control = c.control;
    auto script = std::make_shared<SceneScript>();
    auto f = rt::fn([&seen, control](double) {
      seen.push_back({Script::isKeyPressed(control), Script::isKeyDown(control), Script::isKeyReleased(control)});
    });
    script->addWhenUpdatedListener(nullptr, f);
    SyntheticInput::key(c.key, true);
    steps(2);
    SyntheticInput::key(c.key, false);
    steps(2);
    EXPECT_EQ(seen, (std::vector<Seen>{
                        {true, true, false}, {false, true, false}, {false, false, true}, {false, false, false}}));
    engine().whenUpdatedListeners->remove(rt::Value(f));
  }
}

// A key-state listener hears its control in the steps of the press and of the release
// only: (true, false), then (false, true). A press and release between two steps are
// heard together.
TEST_F(ScriptInput, KeyStateListenersHearPressesAndReleases) {
  std::vector<std::pair<bool, bool>> heard;
  auto script = std::make_shared<SceneScript>();
  script->addKeyStateListener("action1", rt::fn([&heard](bool p, bool r) { heard.emplace_back(p, r); }));
  SyntheticInput::key("Z", true);
  steps(3);
  SyntheticInput::key("Z", false);
  steps(3);
  SyntheticInput::key("Z", true);
  SyntheticInput::key("Z", false);
  steps(2);
  EXPECT_EQ(heard, (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}, {true, true}}));
}

// isShiftDown follows the internal control, whatever keys it is bound to; a key code
// given as a name names a control of that text.
TEST_F(ScriptInput, ShiftAndKeyCodesGoThroughControls) {
  SyntheticInput::key("Left Shift", true);
  SyntheticInput::key("Up", true);
  step();
  EXPECT_TRUE(Script::isShiftDown());
  EXPECT_FALSE(Script::isCtrlDown());
  EXPECT_FALSE(Script::isKeyDown("38"));
  Input::define("38", rt::makeList(38));
  EXPECT_TRUE(Script::isKeyDown("38"));
  Input::define(Engine::INTERNAL_SHIFT, rt::makeList(90));
  EXPECT_FALSE(Script::isShiftDown());
  SyntheticInput::key("Z", true);
  step();
  EXPECT_TRUE(Script::isShiftDown());
  EXPECT_FALSE(Script::isKeyPressed("nothing"));
}

// At drawing scale 4, a press at window position (51, 13) is stage position
// (12.75, 3.25): the pointer reads as that, the press position as (12, 3); the release
// position is kept apart, and both stay until the next press or release.
TEST_F(ScriptInput, ThePointerAndTheLastPressAndRelease) {
  Engine::SCALE = 4;
  EXPECT_EQ(Script::getMousePressedX(), 0);
  SyntheticInput::mouseMove(51, 13);
  step();
  EXPECT_DOUBLE_EQ(Script::getMouseX(), 12.75);
  EXPECT_DOUBLE_EQ(Script::getMouseY(), 3.25);
  SyntheticInput::mouseButton(MouseButton::Left, true, 51, 13);
  step();
  EXPECT_EQ(Script::getMousePressedX(), 12);
  EXPECT_EQ(Script::getMousePressedY(), 3);
  EXPECT_EQ(Script::getMouseReleasedX(), 0);
  EXPECT_TRUE(Script::isMouseDown());
  SyntheticInput::mouseMove(81, 41);
  step();
  SyntheticInput::mouseButton(MouseButton::Left, false, 81, 41);
  step();
  EXPECT_EQ(Script::getMouseReleasedX(), 20);
  EXPECT_EQ(Script::getMouseReleasedY(), 10);
  EXPECT_EQ(Script::getMousePressedX(), 12);
  Engine::SCALE = 1;
}

// The pointer in the scene is its place on the stage plus the view's corner; the
// camera's offsets are screen pixels and negative once the view moves right or down.
TEST_F(ScriptInput, ThePointerInTheSceneFollowsTheCamera) {
  Engine::SCALE = 4;
  SyntheticInput::mouseMove(400, 60);
  step();
  EXPECT_DOUBLE_EQ(Script::getMouseWorldX(), 100);
  Engine::cameraX = -200 * 4;  // the view 200 units right
  Engine::cameraY = -30 * 4;
  EXPECT_DOUBLE_EQ(Script::getMouseWorldX(), 300);
  EXPECT_DOUBLE_EQ(Script::getMouseWorldY(), 15 + 30);
  Engine::cameraX = Engine::cameraY = 0;
  Engine::SCALE = 1;
}

TEST(ScriptCharacters, CharFromCharCode) {
  const struct {
    rt::Value code;
    std::string text;
  } cases[] = {
      {rt::Value(), ""},    {rt::Value(31), ""},  {rt::Value(127), ""},     {rt::Value(159), ""},
      {rt::Value(32), " "}, {rt::Value(65), "A"}, {rt::Value(160), "\xA0"}, {rt::Value(0x263A), "\xE2\x98\xBA"},
  };
  for (const auto& c : cases) EXPECT_EQ(Script::charFromCharCode(c.code), c.text) << c.code.toString();
}

/*
 * Tests of the platform application loop, run through a headless harness: HeadlessApp calls a
 * start callback in its constructor, and each test then drives frames at chosen clock times
 * (frameAt, frames, tickAt, or cycle under a manual clock) and checks pixels, events seen by
 * listeners, and the loop's running state and exit code. Input is queued through SyntheticInput
 * before the frame that delivers it, and listeners are registered in the start callback so they
 * exist before any frame. The tests that change the working directory, the asset library or the
 * registered application info put them back before returning.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/app/Application.h"
#include "platform/app/SyntheticInput.h"
#include "platform/app/UncaughtErrorEvent.h"
#include "platform/assets/Assets.h"
#include "platform/display/Shape.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"
#include "runtime/Error.h"
#include "support/HeadlessApp.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <filesystem>

namespace {

using platform::Event;
using platform::KeyboardEvent;
using platform::MouseEvent;
using platform::SyntheticInput;
using testing_support::HeadlessApp;

// Dereferences the application pointer without a check; every use below happens inside a start
// callback or while a HeadlessApp is alive.
platform::Application& current() { return *platform::Application::current(); }

// The start callback has already run when the HeadlessApp constructor returns, which is why
// started is true straight after it.
TEST(Application, StartCallbackRunsWithTheStageAndRootBeforeAnyFrame) {
  int frames = 0;
  bool started = false;
  HeadlessApp::Options options;
  options.frameRate = 65;
  options.background = 0x102030;
  HeadlessApp app(
      [&] {
        started = true;
        auto& a = current();
        EXPECT_EQ(a.root()->parent(), &a.stage());
        EXPECT_EQ(a.stage().frameRate(), 65);
        EXPECT_EQ(a.stage().stageWidth(), 160);
        a.stage().addEventListener(Event::ENTER_FRAME, [&](Event&) { ++frames; });
        // No frame has run while the start callback is still running, so a listener added here
        // sees every frame from the first.
        EXPECT_EQ(frames, 0);
      },
      options);
  EXPECT_TRUE(started);
  EXPECT_EQ(app.startResult(), 0);
  // Three frames 20 ms apart, each dispatching ENTER_FRAME once, bring the count from 0 to 3.
  app.frames(3, 0.02);
  EXPECT_EQ(frames, 3);
  // The stage is drawn in its background colour.
  EXPECT_EQ(app.rgb(5, 5), 0x102030u);
}

// The loop's cycle runs a frame only when one is due at the stage's rate; events and
// polls happen in every cycle.
TEST(Application, CyclesRunFramesAtTheStagesRate) {
  int frames = 0, keys = 0;
  HeadlessApp::Options options;
  options.frameRate = 50;  // one frame every 20 ms
  HeadlessApp app(
      [&] {
        current().stage().addEventListener(Event::ENTER_FRAME, [&](Event&) { ++frames; });
        current().stage().addEventListener(KeyboardEvent::KEY_DOWN, [&](Event&) { ++keys; });
      },
      options);
  // Sets the manual clock and runs one loop cycle; cycle returns true while the loop is still
  // running.
  auto cycleAt = [&](double t) {
    platform::Clock::setManual(t);
    return app.app().cycle();
  };
  // At 50 fps a frame is due every 20 ms; the first cycle, at 0 s, runs one.
  EXPECT_TRUE(cycleAt(0));
  EXPECT_EQ(frames, 1);
  SyntheticInput::key("A", true);
  // At 10 ms no frame is due, yet the queued key is still dispatched, so keys moves to 1 while
  // frames stays at 1.
  cycleAt(0.010);
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(keys, 1);
  // 20.1 ms is past the 20 ms mark, so the second frame runs.
  cycleAt(0.0201);
  EXPECT_EQ(frames, 2);
  current().stage().setFrameRate(10);
  // The frame that was due at 40 ms under the old rate still runs at 41 ms; after it, frames are
  // 100 ms apart at 10 fps.
  cycleAt(0.041);
  EXPECT_EQ(frames, 3);
  // 0.1 s is under 100 ms after the frame at 0.041 s, so no frame runs; the cycle at 0.141 s runs
  // the fourth.
  cycleAt(0.1);
  EXPECT_EQ(frames, 3);
  cycleAt(0.141);
  EXPECT_EQ(frames, 4);
}

TEST(Application, FramesShowTheDisplayTree) {
  HeadlessApp app([] {
    auto box = std::make_shared<platform::Shape>();
    box->graphics().beginFill(0xFF0000, 1);
    box->graphics().drawRect(0, 0, 20, 10);
    box->setX(40);
    box->setName("box");
    current().root()->addChild(box);
  });
  // The 20×10 red box at x = 40 covers pixel (45, 5) but not (30, 5), which keeps the black
  // background.
  app.frameAt(0);
  EXPECT_EQ(app.rgb(45, 5), 0xFF0000u);
  EXPECT_EQ(app.rgb(30, 5), 0x000000u);
  // Moving the box to x = 0 only shows after the next frame redraws the tree.
  current().root()->getChildByName("box")->setX(0);
  app.frameAt(0.02);
  EXPECT_EQ(app.rgb(5, 5), 0xFF0000u);
  EXPECT_EQ(app.rgb(45, 5), 0x000000u);
}

// A frame that shows what the window shows already is not drawn again, yet it runs
// and is the frame on the screen: its pixels read back. A change draws; so does the
// window system's notice that the window's picture may be lost (an exposure).
TEST(Application, FramesAtRestAreNotDrawnAgain) {
  int frames = 0;
  std::shared_ptr<platform::Shape> box;
  HeadlessApp app([&] {
    box = std::make_shared<platform::Shape>();
    box->graphics().beginFill(0xFF0000, 1);
    box->graphics().drawRect(0, 0, 20, 10);
    box->setX(40);
    current().root()->addChild(box);
    current().stage().addEventListener(Event::ENTER_FRAME, [&](Event&) { ++frames; });
  });
  app.frameAt(0);
  // The draw count after the first frame; the three unchanged frames that follow must leave it as
  // it is.
  const uint64_t drawn = current().framesDrawn();
  for (int i = 1; i <= 3; ++i) app.frameAt(0.02 * i);
  // Four frames ran (the one at 0 s and three more), although none of the last three was drawn.
  EXPECT_EQ(frames, 4);
  EXPECT_EQ(current().framesDrawn(), drawn);
  EXPECT_EQ(app.rgb(45, 5), 0xFF0000u);
  EXPECT_EQ(app.rgb(30, 5), 0x000000u);

  // A window exposure forces exactly one redraw: the frame at 0.08 s draws, the unchanged frame at
  // 0.10 s does not.
  SyntheticInput::exposeWindow();
  app.frameAt(0.08);
  EXPECT_EQ(current().framesDrawn(), drawn + 1);
  app.frameAt(0.10);
  EXPECT_EQ(current().framesDrawn(), drawn + 1);

  // A moved object counts as a change, so the frame at 0.12 s draws again and the red box shows at
  // its new place.
  box->setX(0);
  app.frameAt(0.12);
  EXPECT_EQ(current().framesDrawn(), drawn + 2);
  EXPECT_EQ(app.rgb(5, 5), 0xFF0000u);
  EXPECT_EQ(app.rgb(45, 5), 0x000000u);
}

// One row of the key table: the key name given to SyntheticInput, whether shift is held, and the
// keyCode, charCode and keyLocation expected on both the down and the up event.
struct KeyCase {
  const char* keyName;
  bool shift;
  int32_t keyCode;
  int32_t charCode;
  int32_t location;
};

// Lets gtest print a case as its key name plus "with shift", so failures say which key was tested.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << '"' << c.keyName << (c.shift ? "\" with shift" : "\""); }

class KeyTranslation : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTranslation, GivesTheLegacyKeyCodeAndCharacter) {
  const KeyCase& c = GetParam();
  std::vector<std::shared_ptr<KeyboardEvent>> seen;
  HeadlessApp app([&] {
    // shared_from_this keeps each event alive after dispatch, so the test can read its fields once
    // the frame is over.
    auto record = [&](Event& e) { seen.push_back(std::static_pointer_cast<KeyboardEvent>(e.shared_from_this())); };
    current().stage().addEventListener(KeyboardEvent::KEY_DOWN, record);
    current().stage().addEventListener(KeyboardEvent::KEY_UP, record);
  });
  // Press and release are queued together; a single frame delivers both, down before up.
  SyntheticInput::key(c.keyName, true, c.shift);
  SyntheticInput::key(c.keyName, false, c.shift);
  app.frameAt(0);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0]->type, KeyboardEvent::KEY_DOWN);
  EXPECT_EQ(seen[1]->type, KeyboardEvent::KEY_UP);
  for (const auto& e : seen) {
    EXPECT_EQ(e->keyCode, c.keyCode);
    EXPECT_EQ(e->charCode, c.charCode);
    EXPECT_EQ(e->keyLocation, c.location);
    EXPECT_EQ(e->shiftKey, c.shift);
  }
}

// Shift changes the character and leaves the code alone ("1" gives '!' with code 49, "]" gives '}'
// with code 221); Delete's character is 127; the left and right variants and the keypad differ
// only in location (1, 2, 3); Menu has no code or character at all.
const KeyCase kKeys[] = {
    {"Backspace", false, 8, 8, 0},    {"Tab", false, 9, 9, 0},          {"Return", false, 13, 13, 0},
    {"Left Shift", false, 16, 0, 1},  {"Right Ctrl", false, 17, 0, 2},  {"CapsLock", false, 20, 0, 0},
    {"Escape", false, 27, 27, 0},     {"Space", false, 32, 32, 0},      {"PageUp", false, 33, 0, 0},
    {"PageDown", false, 34, 0, 0},    {"End", false, 35, 0, 0},         {"Home", false, 36, 0, 0},
    {"Left", false, 37, 0, 0},        {"Up", false, 38, 0, 0},          {"Right", false, 39, 0, 0},
    {"Down", false, 40, 0, 0},        {"Insert", false, 45, 0, 0},      {"Delete", false, 46, 127, 0},
    {"0", false, 48, '0', 0},         {"9", false, 57, '9', 0},         {"1", true, 49, '!', 0},
    {"A", false, 65, 'a', 0},         {"Z", false, 90, 'z', 0},         {"Z", true, 90, 'Z', 0},
    {"X", false, 88, 'x', 0},         {"Keypad 0", false, 96, '0', 3},  {"Keypad 9", false, 105, '9', 3},
    {"Keypad *", false, 106, '*', 3}, {"Keypad +", false, 107, '+', 3}, {"Keypad Enter", false, 108, 13, 3},
    {"Keypad -", false, 109, '-', 3}, {"Keypad .", false, 110, '.', 3}, {"Keypad /", false, 111, '/', 3},
    {"F1", false, 112, 0, 0},         {"F12", false, 123, 0, 0},        {"F13", false, 124, 0, 0},
    {"F15", false, 126, 0, 0},        {"[", false, 219, '[', 0},        {"]", false, 221, ']', 0},
    {"]", true, 221, '}', 0},         {"Menu", false, 0, 0, 0},
};

// Test names are the row index and key code, with "_shift" appended, so rows sharing a key code
// (such as "Z" and "]" with and without shift) still get distinct names.
INSTANTIATE_TEST_SUITE_P(Keys, KeyTranslation, ::testing::ValuesIn(kKeys), [](const auto& info) {
  std::string n = std::to_string(info.index) + "_" + std::to_string(info.param.keyCode);
  return info.param.shift ? n + "_shift" : n;
});

// An unknown key name is refused when the input is queued, not when a frame delivers it.
TEST(Application, UnknownKeyNamesAreRefused) { EXPECT_THROW(SyntheticInput::key("NoSuchKey", true), rt::Error); }

// Records every mouse event that reaches an object, with its target and position.
struct MouseLog {
  // Each field is copied out of the event, so entries stay valid after dispatch has finished.
  struct Entry {
    std::string type;
    std::string target;
    double stageX, stageY, localX, localY;
    int32_t delta;
    bool buttonDown;
  };
  std::vector<Entry> entries;
  // Adds one listener for each of the eleven mouse event types; each listener captures this, so
  // the log must outlive the dispatcher's listeners, which is why tests declare it before the
  // HeadlessApp.
  void listen(platform::EventDispatcher& d) {
    for (const char* t :
         {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK, MouseEvent::MOUSE_MOVE,
          MouseEvent::MOUSE_WHEEL, MouseEvent::RIGHT_MOUSE_DOWN, MouseEvent::RIGHT_MOUSE_UP, MouseEvent::RIGHT_CLICK,
          MouseEvent::MIDDLE_MOUSE_DOWN, MouseEvent::MIDDLE_MOUSE_UP, MouseEvent::MIDDLE_CLICK})
      d.addEventListener(t, [this](Event& e) {
        auto& m = static_cast<MouseEvent&>(e);
        // A target that is not a display object is logged as "?".
        auto target = std::dynamic_pointer_cast<platform::DisplayObject>(m.getTarget());
        entries.push_back(
            {m.type, target ? target->name() : "?", m.stageX, m.stageY, m.localX, m.localY, m.delta, m.buttonDown});
      });
  }
  // Flattens the log to "type@target" strings such as "click@box" for order checks.
  std::vector<std::string> types() const {
    std::vector<std::string> out;
    for (auto& e : entries) out.push_back(e.type + "@" + e.target);
    return out;
  }
};

// Adds a 20×20 green square at (x, y) to the root and returns it, so a caller can move it under
// another container.
std::shared_ptr<platform::Shape> addBox(const std::string& name, double x, double y) {
  auto box = std::make_shared<platform::Shape>();
  box->graphics().beginFill(0x00FF00, 1);
  box->graphics().drawRect(0, 0, 20, 20);
  box->setX(x);
  box->setY(y);
  box->setName(name);
  current().root()->addChild(box);
  return box;
}

TEST(Application, MouseButtonsGoToTheObjectUnderThePointerAndBubbleToTheStage) {
  MouseLog onStage;
  HeadlessApp app([&] {
    current().stage().setName("stage");
    onStage.listen(current().stage());
    addBox("box", 50, 40);
  });
  // The left press (55, 45) and release (56, 46) both land inside the box spanning 50–70 × 40–60,
  // so a click follows; the right pair at (5, 5)/(6, 6) misses the box and goes to the stage.
  SyntheticInput::mouseButton(platform::MouseButton::Left, true, 55, 45);
  SyntheticInput::mouseButton(platform::MouseButton::Left, false, 56, 46);
  SyntheticInput::mouseButton(platform::MouseButton::Right, true, 5, 5);
  SyntheticInput::mouseButton(platform::MouseButton::Right, false, 6, 6);
  // The middle press is on the box but its release is off it, so the expected list has no middle
  // click.
  SyntheticInput::mouseButton(platform::MouseButton::Middle, true, 55, 45);
  SyntheticInput::mouseButton(platform::MouseButton::Middle, false, 5, 5);
  app.frameAt(0);
  EXPECT_EQ(onStage.types(), (std::vector<std::string>{"mouseDown@box", "mouseUp@box", "click@box",
                                                       "rightMouseDown@stage", "rightMouseUp@stage", "rightClick@stage",
                                                       "middleMouseDown@box", "middleMouseUp@stage"}));
  const auto& down = onStage.entries[0];
  EXPECT_EQ(down.stageX, 55);
  // Local coordinates are relative to the box: 55 − 50 = 5 and 45 − 40 = 5.
  EXPECT_EQ(down.localX, 5);
  EXPECT_EQ(down.localY, 5);
  EXPECT_TRUE(down.buttonDown);
  EXPECT_FALSE(onStage.entries[1].buttonDown);
  // The stage's pointer position is the last one given, the middle release at (5, 5).
  EXPECT_EQ(app.stage().mouseX(), 5);
}

TEST(Application, MovesAndWheelUseThePointerPosition) {
  MouseLog onStage;
  HeadlessApp app([&] {
    current().stage().setName("stage");
    onStage.listen(current().stage());
    addBox("box", 50, 40);
  });
  SyntheticInput::mouseMove(10, 12);
  SyntheticInput::mouseMove(60, 50);
  // The wheel has no position of its own; it uses the last move, (60, 50), which is inside the
  // box, so the box is its target.
  SyntheticInput::wheel(-2);
  app.frameAt(0);
  EXPECT_EQ(onStage.types(), (std::vector<std::string>{"mouseMove@stage", "mouseMove@box", "mouseWheel@box"}));
  EXPECT_EQ(onStage.entries[2].delta, -2);
  EXPECT_EQ(onStage.entries[2].stageX, 60);
  EXPECT_EQ(app.stage().mouseY(), 50);
}

TEST(Application, ContainersWithoutMouseChildrenTakeTheirChildrensEvents) {
  MouseLog onStage;
  HeadlessApp app([&] {
    current().stage().setName("stage");
    onStage.listen(current().stage());
    auto holder = std::make_shared<platform::Sprite>();
    holder->setName("holder");
    current().root()->addChild(holder);
    auto box = addBox("box", 50, 40);
    holder->addChild(box);
    // With mouseChildren off, a press on the box inside the holder is reported with the holder as
    // target.
    holder->setMouseChildren(false);
    auto ghost = addBox("ghost", 0, 0);
    // The ghost lies under (5, 5) but is not mouse-enabled, so that press falls through to the
    // stage.
    ghost->setMouseEnabled(false);
  });
  SyntheticInput::mouseButton(platform::MouseButton::Left, true, 55, 45);
  SyntheticInput::mouseButton(platform::MouseButton::Left, true, 5, 5);
  app.frameAt(0);
  EXPECT_EQ(onStage.types(), (std::vector<std::string>{"mouseDown@holder", "mouseDown@stage"}));
  // Neither mouse-enabled nor with mouse children: the events go past it (and the
  // release completes a click on the stage, where the last press went).
  auto holder = current().root()->getChildByName("holder");
  std::static_pointer_cast<platform::Sprite>(holder)->setMouseEnabled(false);
  onStage.entries.clear();
  SyntheticInput::mouseButton(platform::MouseButton::Left, false, 55, 45);
  app.frameAt(0.02);
  EXPECT_EQ(onStage.types(), (std::vector<std::string>{"mouseUp@stage", "click@stage"}));
}

TEST(Application, FocusChangesAreBroadcastAsActivateAndDeactivate) {
  std::vector<std::string> seen;
  HeadlessApp app([&] {
    auto child = std::make_shared<platform::Sprite>();
    current().root()->addChild(child);
    for (const char* t : {Event::ACTIVATE, Event::DEACTIVATE}) {
      current().stage().addEventListener(t, [&](Event& e) { seen.push_back("stage " + e.type); });
      child->addEventListener(t, [&](Event& e) { seen.push_back("child " + e.type); });
    }
  });
  // Losing and then regaining focus is broadcast to both stage and child as deactivate and then
  // activate, with the stage first each time.
  SyntheticInput::focus(false);
  SyntheticInput::focus(true);
  app.frameAt(0);
  EXPECT_EQ(seen,
            (std::vector<std::string>{"stage deactivate", "child deactivate", "stage activate", "child activate"}));
}

TEST(Application, CloseRequestEndsTheLoopWithExitCodeZero) {
  int frames = 0;
  HeadlessApp app([&] { current().stage().addEventListener(Event::ENTER_FRAME, [&](Event&) { ++frames; }); });
  // The close request is handled before any ENTER_FRAME of that frame, so frames stays at 0 and
  // every later cycle returns false.
  SyntheticInput::closeWindow();
  app.frameAt(0);
  EXPECT_FALSE(app.app().running());
  EXPECT_EQ(app.app().exitCode(), 0);
  EXPECT_EQ(frames, 0);
  EXPECT_FALSE(app.app().cycle());
}

// A callback waits for the frame that is shown next: a frame's work alone does not
// call it, and it runs once. One registered by such a callback waits for the frame
// after.
TEST(Application, AfterNextPresentRunsOnceRightAfterTheNextFrameIsShown) {
  HeadlessApp app([] {});
  int calls = 0;
  // The inner registration happens while the first callback is running, so it waits for the frame
  // shown after that one.
  current().afterNextPresent([&] {
    ++calls;
    current().afterNextPresent([&] { calls += 10; });
  });
  // A tick does work without presenting a frame, so the callback does not run yet.
  app.tickAt(0.02);
  EXPECT_EQ(calls, 0);
  app.frameAt(0.04);
  EXPECT_EQ(calls, 1);
  app.frameAt(0.06);
  EXPECT_EQ(calls, 11);
  app.frameAt(0.08);
  EXPECT_EQ(calls, 11);
}

TEST(Application, ErrorEscapingTheStartCallbackIsReportedAndEndsWithOne) {
  ::testing::internal::CaptureStderr();
  // The error is thrown from inside the HeadlessApp constructor; the harness reports it through
  // startResult and stderr instead of letting it escape.
  HeadlessApp app([] { rt::throwText("no game here"); });
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(app.startResult(), 1);
  EXPECT_FALSE(app.app().running());
  // A runtime error is printed as its text, then a line starting "Called from ", and the report
  // ends with a blank line.
  EXPECT_EQ(err.rfind("no game here\nCalled from ", 0), 0u) << err;
  EXPECT_EQ(err.substr(err.size() - 2), "\n\n");
}

TEST(Application, ErrorEscapingAFrameListenerEndsTheLoopWithOne) {
  int frames = 0;
  HeadlessApp app([&] {
    current().stage().addEventListener(Event::ENTER_FRAME, [&](Event&) {
      // The first frame passes and the second throws, so the loop is still running after frame one
      // and stopped with exit code 1 after frame two.
      if (++frames == 2) throw std::runtime_error("broken frame");
    });
  });
  ::testing::internal::CaptureStderr();
  app.frameAt(0);
  EXPECT_TRUE(app.app().running());
  app.frameAt(0.02);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(app.app().running());
  EXPECT_EQ(app.app().exitCode(), 1);
  // No call stack is known for an error that is not the runtime's: the text and a newline.
  EXPECT_EQ(err, "broken frame\n");
}

TEST(Application, ErrorsInInputListenersAreGuardedToo) {
  HeadlessApp app(
      [] { current().stage().addEventListener(KeyboardEvent::KEY_DOWN, [](Event&) { rt::throwText("bad key"); }); });
  SyntheticInput::key("A", true);
  ::testing::internal::CaptureStderr();
  app.frameAt(0);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(app.app().exitCode(), 1);
  EXPECT_EQ(err.rfind("bad key\n", 0), 0u) << err;
}

TEST(Application, UncaughtErrorListenerSeesTheErrorAndMayKeepTheLoopRunning) {
  rt::Value caught;
  bool prevent = true;
  HeadlessApp app([&] {
    // Gives the root a LoaderInfo, whose uncaughtErrorEvents dispatcher receives errors that
    // escape a listener.
    current().root()->loaderInfo = std::make_shared<platform::LoaderInfo>();
    current().root()->loaderInfo->uncaughtErrorEvents->addEventListener(
        platform::UncaughtErrorEvent::UNCAUGHT_ERROR, [&](Event& e) {
          caught = static_cast<platform::UncaughtErrorEvent&>(e).error;
          // preventDefault on the uncaught-error event is what keeps the loop running; without it,
          // the same error ends the loop and is printed.
          if (prevent) e.preventDefault();
        });
    current().stage().addEventListener(Event::ENTER_FRAME, [](Event&) { throw rt::Error(rt::Value(42)); });
  });
  ::testing::internal::CaptureStderr();
  app.frameAt(0);
  EXPECT_TRUE(caught.equals(rt::Value(42)));
  EXPECT_TRUE(app.app().running());
  prevent = false;
  app.frameAt(0.02);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(app.app().running());
  EXPECT_EQ(err.rfind("42\nCalled from ", 0), 0u) << err;
}

// The main loop lets the asset libraries poll: with "-livereload" a changed manifest
// is read again within about two seconds of frames.
TEST(Application, TheLoopPollsTheAssetLibrariesForLiveReload) {
  testing_support::TempDir dir;
  auto old = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  auto record = [](const std::string& id) {
    // Builds a manifest entry in which every string is written as 'y', its length, ':' and the
    // text, with fields id, path and type inside "o…g", and the whole list wrapped in "a…h".
    auto text = [](const std::string& t) { return "y" + std::to_string(t.size()) + ":" + t; };
    return "o" + text("id") + text(id) + text("path") + text(id) + text("type") + text("TEXT") + "g";
  };
  testing_support::writeFile("manifest", "a" + record("a.txt") + "h");
  platform::Assets::reset();
  {
    HeadlessApp app([] { platform::Assets::initialize({"-livereload"}); });
    app.frameAt(0);
    testing_support::writeFile("manifest", "a" + record("a.txt") + record("b.txt") + "h");
    // The modification time is pushed 5 s ahead so that the poll sees the rewrite as a change even
    // when both writes fall in the same timestamp.
    std::filesystem::last_write_time("manifest",
                                     std::filesystem::last_write_time("manifest") + std::chrono::seconds(5));
    // Sixty frames at 1/65 s add up to about 0.92 s, too soon for a reread; a hundred more bring
    // the total to about 2.5 s, and "b.txt" is listed.
    app.frames(60, 1.0 / 65);  // under a second
    EXPECT_FALSE(platform::Assets::exists("b.txt"));
    app.frames(100, 1.0 / 65);
    EXPECT_TRUE(platform::Assets::exists("b.txt"));
  }
  // The library is reset again and the working directory restored so that later tests see neither
  // the temporary manifest nor its folder.
  platform::Assets::reset();
  std::filesystem::current_path(old);
}

TEST(Application, StorageFolderIsNamedAfterTheRegisteredApplication) {
  testing_support::TempDir home;
  // The storage folder is built under XDG_DATA_HOME, pointed at a temporary directory here, from
  // the first two fields of the registration, with a trailing slash; asking for it creates it.
  testing_support::ScopedEnv dataHome("XDG_DATA_HOME", home.path());
  const platform::ApplicationInfo before = platform::Application::info();
  platform::Application::registerApplication({"Quarnstone", "Pale Lantern PREVIEW", "com.example.game", "1.1"});
  EXPECT_EQ(platform::Application::info().version, "1.1");
  std::string dir = platform::Application::storageDirectory();
  EXPECT_EQ(dir, home.path() + "/Quarnstone/Pale Lantern PREVIEW/");
  EXPECT_TRUE(std::filesystem::is_directory(dir));
  // Restores the registration captured at the start so that later tests see the original
  // application info.
  platform::Application::registerApplication(before);
}

TEST(Application, TheMainWindowIsRequestedOncePerProcess) {
  HeadlessApp app;
  // The HeadlessApp has already asked for the process's window, so a second request throws.
  EXPECT_THROW(platform::Application::createWindow({}, platform::WindowRequest{}), rt::Error);
}

TEST(Application, FullScreenDisplayStateCoversTheDisplayAndNormalGivesTheWindowBack) {
  HeadlessApp app;
  auto& stage = app.stage();
  ASSERT_EQ(stage.stageWidth(), 160);
  // Entering full screen takes effect at once: the stage grows to the window's width, which is
  // wider than the 160-pixel window.
  stage.setDisplayState(platform::StageDisplayState::FullScreenInteractive);
  EXPECT_TRUE(app.app().window().isFullScreen());
  int32_t fullWidth = stage.stageWidth();
  EXPECT_GT(fullWidth, 160);
  EXPECT_EQ(fullWidth, app.app().window().width());
  stage.setDisplayState(platform::StageDisplayState::Normal);
  // Going back to normal is checked only after a frame, and it restores the 160 × 120 stage.
  app.frameAt(0);
  EXPECT_FALSE(app.app().window().isFullScreen());
  EXPECT_EQ(stage.stageWidth(), 160);
  EXPECT_EQ(stage.stageHeight(), 120);
}

}  // namespace

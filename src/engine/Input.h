#pragma once
// The process-wide input state: keys, mouse buttons and pointer, the named controls,
// game controllers, touches, swipes and the accelerometer. Everything is static.
//
// Input listens to the stage's events once enable() has run. Each press and release
// is recorded as it arrives and forgotten by update(), which the engine calls after
// every fixed step and at every scene teardown, so every press and release is seen by
// exactly one step; keys and buttons that are held stay down. A key pressed and
// released between two steps is seen pressed and released by the next step, where it
// is no longer down. A mouse button's release that arrives before any step has seen
// its press (a touchpad's tap, a synthetic click) is held back for one step: the
// next step sees the press, the one after it the release, so actors and regions see
// states 3 and then 5 and every button takes the click.
//
// Named controls map a name to a list of key codes (Key); -1 in the list means any
// key. A controller's control (JoystickButton text) can be bound to a named control;
// operating it then acts like pressing the control's first key.
//
// The pointer position (mouseX, mouseY) is sampled by update() from the stage:
// (stage x - Engine::screenOffsetX) / Engine::screenScaleX, likewise for y; divide by
// Engine::SCALE for stage units.

#include <cstdint>
#include <string>

#include "engine/JoystickButton.h"
#include "engine/ListenerSet.h"
#include "platform/events/Event.h"
#include "platform/gestures/SwipeGesture.h"
#include "runtime/List.h"
#include "runtime/OrderedMap.h"
#include "runtime/Reflect.h"

namespace com::quentyl {

class Input : public rt::Object {
  RT_OBJECT(Input)
 public:
  // ---- Keys, mouse and named controls ----

  // Installs the stage listeners, the touch handlers and the swipe recognizer once;
  // does nothing before Engine::stage exists.
  static void enable();
  // Binds the control to the key codes, keeping the list given (not a copy) and
  // replacing an earlier binding of the name.
  static void define(const std::string& controlName, rt::ListPtr keyCodes);
  // A control name (text) or a key code (number; negative means any key). Held down
  // now; went down since the last update; went up since the last update. An unknown
  // name gives false.
  static bool check(const rt::Value& control);
  static bool pressed(const rt::Value& control);
  static bool released(const rt::Value& control);
  // The control map itself.
  static rt::StringMapPtr getControlMap();
  // Position of the first element equal to the value, or -1.
  static int32_t indexOf(const rt::ListPtr& list, int32_t value);
  // Ages the per-step state; the engine calls it after every step and at teardown. A
  // held-back release becomes the next step's.
  static void update();
  // Lets the buttons whose release is held back go up without a release for any step:
  // the scene teardown calls it before update(), so that no press or release of the
  // old scene reaches the new one.
  static void dropHeldBackReleases();
  // As if the control's first key went down (up): the key state, the any-key
  // listeners and, when the current step has already polled them, the control's
  // key-state listeners react. An unknown control does nothing.
  static void simulateKeyPress(const std::string& controlName);
  static void simulateKeyRelease(const std::string& controlName);

  // Stage handlers (installed by enable; callable directly).
  static void onKeyDown(const platform::EventPtr& event);
  static void onKeyUp(const platform::EventPtr& event);
  static void onMouseDown(const platform::EventPtr& event);
  static void onMouseUp(const platform::EventPtr& event);
  static void onRightMouseDown(const platform::EventPtr& event);
  static void onRightMouseUp(const platform::EventPtr& event);
  static void onMiddleMouseDown(const platform::EventPtr& event);
  static void onMiddleMouseUp(const platform::EventPtr& event);
  static void onMouseWheel(const platform::EventPtr& event);

  // ---- Game controllers ----

  // Installs the controller listeners once and starts the platform's controller
  // input; does nothing before Engine::stage exists.
  static void enableJoystick();
  static void onJoyAxisMove(const platform::EventPtr& event);
  static void onJoyBallMove(const platform::EventPtr& event);
  static void onJoyHatMove(const platform::EventPtr& event);
  static void onJoyButtonDown(const platform::EventPtr& event);
  static void onJoyButtonUp(const platform::EventPtr& event);
  // Creates the state of the event's device.
  static void initJoyController(const platform::EventPtr& event);
  // A controller control went down (up): presses (releases) the named control it is
  // bound to, then calls the any-gamepad listeners with the control text.
  static void joyPress(const std::string& id);
  static void joyRelease(const std::string& id);
  // Binds the controller control to the named control, moving it from any earlier one.
  static void mapJoystickButton(const std::string& id, const std::string& controlName);
  // 1 for a held button, hat direction or key of the control, the deflection of a
  // bound axis, 0 when idle.
  static double getButtonPressure(const std::string& controlName);
  static void setJoySensitivity(double sensitivity);
  // The bindings and the dead zone in the save store "_jc-" + name.
  static void saveJoystickConfig(const std::string& name);
  static void loadJoystickConfig(const std::string& name);
  // Drops every binding and restores the dead zone; device state stays.
  static void clearJoystickConfig();

  // ---- Touch, swipes ----

  static void onTouchBegin(const platform::EventPtr& event);
  static void onTouchMove(const platform::EventPtr& event);
  static void onTouchEnd(const platform::EventPtr& event);
  // Records the direction of a swipe (a platform SwipeEvent).
  static void onSwipe(const platform::EventPtr& event);
  // Swipes are always detected once enable has run; these do nothing.
  static void enableSwipeDetection() {}
  static void disableSwipeDetection() {}

  // Forgets everything (listeners leave the stage they were installed on), for tests.
  static void reset();

  // ---- Keyboard state ----
  static inline rt::ListPtr _key = std::make_shared<rt::List>();  // key code -> held
  static inline int32_t _keyNum = 0;
  static inline rt::ListPtr _press = std::make_shared<rt::List>();  // codes down since update
  static inline int32_t _pressNum = 0;
  static inline rt::ListPtr _release = std::make_shared<rt::List>();  // codes up since update
  static inline int32_t _releaseNum = 0;
  static inline int32_t lastKey = 0;
  static inline std::string keyString;
  static constexpr int32_t kKeyStringMax = 100;
  static inline rt::StringMapPtr _control = rt::makeStringMap();
  static inline bool _enabled = false;

  // ---- Mouse state ----
  static inline double mouseX = 0, mouseY = 0;
  static inline bool mouseDown = false, mouseUp = false, mousePressed = false, mouseReleased = false;
  static inline bool rightMouseDown = false, rightMouseUp = false, rightMousePressed = false,
                     rightMouseReleased = false;
  static inline bool middleMouseDown = false, middleMouseUp = false, middleMousePressed = false,
                     middleMouseReleased = false;
  static inline bool mouseWheel = false;
  static inline int32_t mouseWheelDelta = 0;

  // ---- Controller state ----
  static inline double joySensitivity = 0.12;
  static inline bool _joystickEnabled = false;
  static inline rt::IntMapPtr _joyControllerReady = rt::makeIntMap();      // device -> true
  static inline rt::IntMapPtr _joyAxisState = rt::makeIntMap();            // device -> list of -1, 0, 1
  static inline rt::IntMapPtr _joyAxisPressure = rt::makeIntMap();         // device -> list of raw values
  static inline rt::IntMapPtr _joyHatState = rt::makeIntMap();             // device -> [x, y]
  static inline rt::IntMapPtr _joyButtonState = rt::makeIntMap();          // device -> list of held flags
  static inline rt::StringMapPtr _joyControlMap = rt::makeStringMap();     // control text -> control name
  static inline rt::StringMapPtr _controlButtonMap = rt::makeStringMap();  // control name -> JoystickButtons
  static inline rt::StringMapPtr joyData;                                  // only while saving or loading

  // ---- Touch, swipe and accelerometer state ----
  static inline bool multiTouchEnabled = false;
  static inline rt::StringMapPtr multiTouchPoints;  // touch id text -> latest event; null without touch
  static inline int32_t numTouches = 0;
  static inline int32_t swipeDirection = -1;  // -1 none, 0 left, 1 right, 2 up, 3 down
  static inline bool swipedLeft = false, swipedRight = false, swipedUp = false, swipedDown = false;
  static inline double accelX = 0, accelY = 0, accelZ = 0;

 private:
  // Touch handlers, the swipe recognizer and the swipe state (part of enable).
  static void setUpTouch();
  // Hands the recorded swipe over to the swipe flags and listeners (part of update).
  static void handOverSwipe();

  // A release held back for the next step, per button (see the class comment).
  static inline bool mouseReleaseHeldBack_ = false, rightMouseReleaseHeldBack_ = false,
                     middleMouseReleaseHeldBack_ = false;

  // Every stage and root listener input installed.
  static inline ListenerSet listeners_;
  static inline platform::SwipeGesturePtr swipeGesture_;
};

}  // namespace com::quentyl

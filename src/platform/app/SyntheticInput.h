#pragma once
// Input made up by the program (tests, demo recordings): keyboard, mouse, touch,
// controller and window events put on the window system's event queue, so that the
// application's next cycle translates them exactly like real ones. Positions are
// window coordinates.

#include <string>

namespace platform {

enum class MouseButton { Left, Middle, Right };
enum class TouchPhase { Begin, Move, End };

class SyntheticInput {
 public:
  // Key names as the window system knows them: "A", "1", "Return", "Escape", "Space",
  // "Left", "Left Shift", "Keypad 5", "F1", "[" ... Raises a text error for an unknown
  // name. With shift the key carries the shift modifier.
  static void key(const std::string& keyName, bool down, bool shift = false);
  static void mouseButton(MouseButton button, bool down, int x, int y);
  static void mouseMove(int x, int y);
  // Positive turns away from the user.
  static void wheel(int lines);
  // One finger of a touch screen; the id stays the same from begin to end.
  static void touch(TouchPhase phase, int fingerId, int x, int y);
  // Controller input: an axis moved to a value from -1 to 1; the hat moved to x and y
  // (each -1, 0 or +1, -1 is left and up); a button went down or up; a trackball
  // moved by dx, dy.
  static void joystickAxis(int device, int axis, double value);
  static void joystickHat(int device, int x, int y);
  static void joystickButton(int device, int button, bool down);
  static void joystickBall(int device, int ball, int dx, int dy);
  // Focus gained or lost by the application's window.
  static void focus(bool gained);
  // The window's close button.
  static void closeWindow();
  // The window uncovered (its picture may be lost: the application draws it again).
  static void exposeWindow();
  // Drops every event still queued, real or made up.
  static void discardQueued();
};

}  // namespace platform

#pragma once
// Input made up by the program (tests, demo recordings): keyboard, mouse and window
// events put on the window system's event queue, so that the application's next
// cycle translates them exactly like real ones. Positions are window coordinates.

#include <string>

namespace platform {

enum class MouseButton { Left, Middle, Right };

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
  // Focus gained or lost by the application's window.
  static void focus(bool gained);
  // The window's close button.
  static void closeWindow();
  // Drops every event still queued, real or made up.
  static void discardQueued();
};

}  // namespace platform

#pragma once
// The system mouse cursor over the window.

namespace platform {

class Mouse {
 public:
  static void show();
  static void hide();
  static bool isVisible();
};

}  // namespace platform

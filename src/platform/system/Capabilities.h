#pragma once
// What the device offers: the screen's resolution in pixels and its dots per inch.
// Tests replace the values to play a given screen.

#include <cstdint>
#include <optional>

namespace platform {

struct ScreenCapabilities {
  int32_t width = 0;
  int32_t height = 0;
  double dpi = 96;
};

class Capabilities {
 public:
  static double screenResolutionX();
  static double screenResolutionY();
  static double screenDPI();

  // The values to report instead of the real screen's (tests); nullopt restores them.
  static void setOverride(std::optional<ScreenCapabilities> screen);

 private:
  static ScreenCapabilities screen();
};

}  // namespace platform

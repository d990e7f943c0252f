#pragma once
// What the program asks of its main window.

#include <cstdint>
#include <string>

namespace platform {

// Window flag bits.
struct WindowFlags {
  static constexpr uint32_t FULLSCREEN = 1;  // full screen at creation
  static constexpr uint32_t BORDERLESS = 2;
  static constexpr uint32_t RESIZABLE = 4;
  static constexpr uint32_t HARDWARE = 8;
  static constexpr uint32_t VSYNC = 16;
  static constexpr uint32_t ANTIALIASING = 32;
  static constexpr uint32_t HIGH_QUALITY_ANTIALIASING = 96;  // includes ANTIALIASING
  static constexpr uint32_t ALLOW_SHADERS = 128;
  static constexpr uint32_t REQUIRE_SHADERS = 256;
  static constexpr uint32_t DEPTH_BUFFER = 512;
  static constexpr uint32_t STENCIL_BUFFER = 1024;
};

struct WindowRequest {
  int32_t width = 800;
  int32_t height = 600;
  double frameRate = 60;
  uint32_t background = 0xFFFFFF;
  uint32_t flags = WindowFlags::HARDWARE | WindowFlags::VSYNC;
  std::string title;
  // Path of the window icon; empty for none.
  std::string icon;
};

// Who the application is; decides, among other things, its storage folder.
struct ApplicationInfo {
  std::string company;
  std::string file;
  std::string packageId;
  std::string version;
};

}  // namespace platform

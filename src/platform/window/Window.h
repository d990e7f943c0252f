#pragma once
// The application window with an OpenGL 2.1 compatibility context (GLSL 1.10
// shaders), and the renderer of that context. The game has one window; with several,
// the last one created is the one bitmaps and the renderer lookups use. Works headless under
// SDL_VIDEODRIVER=offscreen (Mesa over EGL) and under an X server. The event loop
// is not here: the application pumps events and calls swap().

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/window/SubBufferCopy.h"

namespace platform {

struct WindowOptions {
  std::string title;
  int32_t width = 800;
  int32_t height = 600;
  bool fullScreen = false;  // desktop full screen at creation
  bool resizable = false;
  bool borderless = false;
  bool vsync = true;
  bool hidden = false;
};

// The desktop the window is on: its resolution in pixels and its dots per inch.
struct ScreenInfo {
  int32_t width = 0;
  int32_t height = 0;
  double dpi = 96;
};

class Window {
 public:
  // Creates the window and its context and makes the context current; a failure
  // raises a text error with the reason.
  static std::unique_ptr<Window> create(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void setTitle(const std::string& title);
  std::string title() const;
  // The drawable size in device pixels.
  int32_t width() const;
  int32_t height() const;
  void setSize(int32_t width, int32_t height);
  // Desktop full screen (the desktop's resolution, no mode change) or windowed.
  void setFullScreen(bool on);
  bool isFullScreen() const;
  // Returns whether the driver accepted the setting.
  bool setVsync(bool on);
  bool vsync() const { return vsync_; }

  void makeCurrent();
  void swap();
  // Shows the frame drawn in the back buffer, of which the rectangle (from the top
  // left) is all that changed since the frame shown before: where the window can copy
  // part of its back buffer to the screen (SubBufferCopy.h), only that part is copied
  // and the back buffer keeps the picture; elsewhere the buffers are swapped.
  void present(int32_t x, int32_t y, int32_t width, int32_t height);
  // Whether present() keeps the back buffer (copies instead of swapping).
  bool keepsBackBuffer() const { return copier_ != nullptr; }
  // Pixels of the default framebuffer (the back buffer: read before swap()) as ARGB
  // words, rows from the top. After frames that drew nothing new (Renderer::renderFrame)
  // the picture they show is drawn into the back buffer first.
  std::vector<uint32_t> readPixels(int32_t x, int32_t y, int32_t width, int32_t height) const;

  Renderer& renderer() { return *renderer_; }
  // The window's id in the event queue.
  uint32_t id() const;
  // Text of the GL version and renderer in use.
  std::string glDescription() const;

  static ScreenInfo screenInfo();

  struct Native;
  Native& native() { return *native_; }

 private:
  Window();
  std::unique_ptr<Native> native_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<SubBufferCopy> copier_;
  bool vsync_ = false;
  uint64_t generation_ = 0;
};

}  // namespace platform

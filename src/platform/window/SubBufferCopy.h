#pragma once
// Shows part of a window's back buffer on the screen without swapping the buffers, where
// the window is an X11 window and its GL offers it (GLX_MESA_copy_sub_buffer, which
// Mesa's software rasteriser has): the back buffer then keeps the picture from one
// frame to the next, so that a frame that changes part of it redraws and shows only
// that part. Private to the platform layer.

#include <cstdint>
#include <memory>

struct SDL_Window;

namespace platform {

class SubBufferCopy {
 public:
  // The copier of the window, or null where there is none (another video driver, or no
  // such extension).
  static std::unique_ptr<SubBufferCopy> forWindow(SDL_Window* window);
  // Copies the rectangle (window pixels from the top left) of the back buffer to the
  // window, after the GL work queued so far.
  void copy(int32_t x, int32_t y, int32_t width, int32_t height, int32_t windowHeight) const;

 private:
  SubBufferCopy(void* display, unsigned long drawable) : display_(display), drawable_(drawable) {}
  void* display_;
  unsigned long drawable_;
};

}  // namespace platform

#pragma once
// Shows part of a window's back buffer on the screen without swapping the buffers: the
// part is read back and put into the X11 window. Used where GL renders on the CPU (Mesa's
// software rasterisers, whose swap is itself such a copy of the whole back buffer): the
// back buffer, never swapped, then keeps the picture from one frame to the next, so that
// a frame that changes part of it redraws and shows only that part. Elsewhere (another
// video driver, a GPU) there is none and the buffers are swapped. Private to the
// platform layer.

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Window;

namespace platform {

class SubBufferCopy {
 public:
  // The copier of the window whose GL context is current, or null.
  static std::unique_ptr<SubBufferCopy> forWindow(SDL_Window* window);
  ~SubBufferCopy();
  SubBufferCopy(const SubBufferCopy&) = delete;
  SubBufferCopy& operator=(const SubBufferCopy&) = delete;

  // Copies the rectangle (pixels from the top left) of the back buffer of a window of
  // the given height into the window.
  void copy(int32_t x, int32_t y, int32_t width, int32_t height, int32_t windowHeight);

 private:
  SubBufferCopy(void* display, unsigned long window, void* visual, int depth)
      : display_(display), window_(window), visual_(visual), depth_(depth) {}
  void* display_;
  unsigned long window_;
  void* visual_;
  int depth_;
  void* gc_ = nullptr;
  std::vector<uint32_t> rows_;
};

}  // namespace platform

#include "platform/window/SubBufferCopy.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/render/GLHeaders.h"

namespace platform {

namespace {

// Whether the current context renders on the CPU.
bool softwareRasteriser() {
  const GLubyte* name = glGetString(GL_RENDERER);
  if (!name) return false;
  const std::string renderer = reinterpret_cast<const char*>(name);
  for (const char* cpu : {"llvmpipe", "softpipe", "swrast"})
    if (renderer.find(cpu) != std::string::npos) return true;
  return false;
}

}  // namespace

std::unique_ptr<SubBufferCopy> SubBufferCopy::forWindow(SDL_Window* window) {
  if (!window || !softwareRasteriser()) return nullptr;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display) return nullptr;
  Display* display = info.info.x11.display;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, info.info.x11.window, &attributes) || !attributes.visual) return nullptr;
  // Pixels go in as 32-bit words 0x00RRGGBB, which is what GL reads back as BGRA, as
  // Mesa's own swap puts them (SDL may give the window a DirectColor visual).
  const Visual* v = attributes.visual;
  if ((v->c_class != TrueColor && v->c_class != DirectColor) || (attributes.depth != 24 && attributes.depth != 32) ||
      v->red_mask != 0xFF0000 || v->green_mask != 0xFF00 || v->blue_mask != 0xFF)
    return nullptr;
  return std::unique_ptr<SubBufferCopy>(
      new SubBufferCopy(display, info.info.x11.window, attributes.visual, attributes.depth));
}

SubBufferCopy::~SubBufferCopy() {
  if (gc_) XFreeGC(static_cast<Display*>(display_), static_cast<GC>(gc_));
}

void SubBufferCopy::copy(int32_t x, int32_t y, int32_t width, int32_t height, int32_t windowHeight) {
  if (width <= 0 || height <= 0) return;
  Display* display = static_cast<Display*>(display_);
  if (!gc_) gc_ = XCreateGC(display, window_, 0, nullptr);
  rows_.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  GLint read = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  // GL counts rows from the bottom: the image is read upside down and put row by row.
  glReadPixels(x, windowHeight - (y + height), width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, rows_.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
  XImage image;
  std::memset(&image, 0, sizeof image);
  image.width = width;
  image.height = height;
  image.format = ZPixmap;
  image.data = reinterpret_cast<char*>(rows_.data());
  image.byte_order = LSBFirst;
  image.bitmap_unit = 32;
  image.bitmap_bit_order = LSBFirst;
  image.bitmap_pad = 32;
  image.depth = depth_;
  image.bytes_per_line = width * 4;
  image.bits_per_pixel = 32;
  const Visual* v = static_cast<const Visual*>(visual_);
  image.red_mask = v->red_mask;
  image.green_mask = v->green_mask;
  image.blue_mask = v->blue_mask;
  if (!XInitImage(&image)) return;
  // Rows from the top, as X puts them.
  for (int32_t r = 0; r < height / 2; ++r)
    std::swap_ranges(rows_.begin() + static_cast<long>(r) * width, rows_.begin() + static_cast<long>(r + 1) * width,
                     rows_.begin() + static_cast<long>(height - 1 - r) * width);
  XPutImage(display, window_, static_cast<GC>(gc_), &image, 0, 0, x, y, static_cast<unsigned>(width),
            static_cast<unsigned>(height));
  XFlush(display);
}

}  // namespace platform

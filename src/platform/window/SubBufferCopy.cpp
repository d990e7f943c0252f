#include "platform/window/SubBufferCopy.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <epoxy/glx.h>

namespace platform {

std::unique_ptr<SubBufferCopy> SubBufferCopy::forWindow(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  Display* display = info.info.x11.display;
  // Only a GLX context current on this window can copy (SDL makes GLX contexts on X11
  // unless told to use EGL).
  if (!display || glXGetCurrentContext() == nullptr ||
      glXGetCurrentDrawable() != static_cast<GLXDrawable>(info.info.x11.window))
    return nullptr;
  if (!epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_MESA_copy_sub_buffer")) return nullptr;
  return std::unique_ptr<SubBufferCopy>(new SubBufferCopy(display, info.info.x11.window));
}

void SubBufferCopy::copy(int32_t x, int32_t y, int32_t width, int32_t height, int32_t windowHeight) const {
  if (width <= 0 || height <= 0) return;
  // GLX counts rows from the bottom.
  glXCopySubBufferMESA(static_cast<Display*>(display_), static_cast<GLXDrawable>(drawable_), x,
                       windowHeight - (y + height), width, height);
}

}  // namespace platform

#include "platform/window/Window.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <string>

#include "platform/render/GLContext.h"
#include "platform/render/GLHeaders.h"
#include "platform/window/DisplayLoss.h"
#include "platform/window/WindowNative.h"
#include "runtime/Error.h"

namespace platform {

namespace {

// Keeps the GL driver that the new context loaded mapped until the process ends. Mesa
// does not free every block when its last context goes; once the driver is unloaded
// those blocks read as leaks under the leak checker, and the next window would load
// the driver again.
void pinGlDriver() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        const char* name = info->dlpi_name;
        if (name && std::strstr(name, "/dri/") && std::strstr(name, "_dri.so"))
          dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

// Starts SDL's video. Without SDL_VIDEODRIVER set, SDL falls back to its offscreen
// driver when no display answers; the game would then run with no window anyone can
// see, so that case is refused: only an explicit SDL_VIDEODRIVER picks a headless driver.
bool startVideo(std::string* why) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    *why = SDL_GetError();
    return false;
  }
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  const char* driver = SDL_GetCurrentVideoDriver();
  bool headless = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  if (headless && !(asked && *asked)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    *why = "no display could be opened (is DISPLAY set and the X server running?)";
    return false;
  }
  return true;
}

}  // namespace

Window::Window() : native_(std::make_unique<Native>()) {}

std::unique_ptr<Window> Window::create(const WindowOptions& o) {
  std::string whyNot;
  if (!startVideo(&whyNot)) rt::throwText("cannot start video: " + whyNot);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

  Uint32 flags = SDL_WINDOW_OPENGL;
  if (o.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (o.borderless) flags |= SDL_WINDOW_BORDERLESS;
  flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;

  std::unique_ptr<Window> w(new Window());
  w->native_->window =
      SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
  if (!w->native_->window) {
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    rt::throwText("cannot create the window: " + why);
  }
  w->native_->context = SDL_GL_CreateContext(w->native_->window);
  if (!w->native_->context) {
    std::string why = SDL_GetError();
    SDL_DestroyWindow(w->native_->window);
    w->native_->window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    rt::throwText("cannot create the OpenGL context: " + why);
  }
  SDL_GL_MakeCurrent(w->native_->window, w->native_->context);
  DisplayLoss::watch();
  w->generation_ = gl::contextCreated();
  pinGlDriver();
  w->setVsync(o.vsync);
  w->renderer_ = std::make_unique<Renderer>();
  w->copier_ = SubBufferCopy::forWindow(w->native_->window);
  w->renderer_->keepBackBuffer(w->copier_ != nullptr);
  return w;
}

Window::~Window() {
  // The renderer's GL objects belong to this window's context.
  if (native_->context) SDL_GL_MakeCurrent(native_->window, native_->context);
  renderer_.reset();
  // Its graphics context lives on the window's display connection, which closes below.
  copier_.reset();
  if (native_->context) {
    gl::contextDestroyed(generation_);
    SDL_GL_DeleteContext(native_->context);
  }
  if (native_->window) {
    SDL_DestroyWindow(native_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

void Window::setTitle(const std::string& title) { SDL_SetWindowTitle(native_->window, title.c_str()); }

std::string Window::title() const { return SDL_GetWindowTitle(native_->window); }

int32_t Window::width() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(native_->window, &w, &h);
  return w;
}

int32_t Window::height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(native_->window, &w, &h);
  return h;
}

void Window::setSize(int32_t width, int32_t height) { SDL_SetWindowSize(native_->window, width, height); }

void Window::setFullScreen(bool on) {
  SDL_SetWindowFullscreen(native_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::isFullScreen() const {
  return (SDL_GetWindowFlags(native_->window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

bool Window::setVsync(bool on) {
  bool ok = SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
  vsync_ = ok ? on : false;
  return ok;
}

void Window::makeCurrent() { SDL_GL_MakeCurrent(native_->window, native_->context); }

void Window::swap() {
  SDL_GL_SwapWindow(native_->window);
  renderer_->swapped();
}

void Window::present(int32_t x, int32_t y, int32_t width, int32_t height) {
  if (!copier_) {
    swap();
    return;
  }
  copier_->copy(x, y, width, height, this->height());
}

std::vector<uint32_t> Window::readPixels(int32_t x, int32_t y, int32_t width, int32_t height) const {
  std::vector<uint32_t> out;
  if (width <= 0 || height <= 0) return out;
  out.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  // A frame left unchanged after a swap leaves the back buffer without the picture.
  renderer_->restoreBackBuffer();
  GLint prevRead = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &prevRead);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  // GL counts rows from the bottom.
  glReadPixels(x, this->height() - y - height, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, out.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(prevRead));
  for (int32_t r = 0; r < height / 2; ++r)
    std::swap_ranges(out.begin() + static_cast<long>(r) * width, out.begin() + static_cast<long>(r + 1) * width,
                     out.begin() + static_cast<long>(height - 1 - r) * width);
  return out;
}

uint32_t Window::id() const { return SDL_GetWindowID(native_->window); }

std::string Window::glDescription() const {
  auto str = [](GLenum e) {
    const GLubyte* s = glGetString(e);
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
  };
  return str(GL_VERSION) + " / " + str(GL_RENDERER);
}

ScreenInfo Window::screenInfo() {
  ScreenInfo info;
  bool started = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  std::string whyNot;
  if (!started && !startVideo(&whyNot)) return info;
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    info.width = mode.w;
    info.height = mode.h;
  }
  float ddpi = 0;
  if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) info.dpi = ddpi;
  if (!started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return info;
}

}  // namespace platform

#pragma once
// What the drawing benchmarks share: one hidden 1920 by 1080 window on the offscreen
// video driver (no vsync), made on first use, and the CPU time of the calling thread,
// which other processes on the machine do not inflate.

#include <cstdlib>
#include <ctime>
#include <memory>

#include "platform/window/Window.h"

namespace bench {

inline platform::Window& window() {
  static std::unique_ptr<platform::Window> w = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    platform::WindowOptions o;
    o.title = "bench";
    o.width = 1920;
    o.height = 1080;
    o.vsync = false;
    o.hidden = true;
    return platform::Window::create(o);
  }();
  return *w;
}

inline double threadSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

}  // namespace bench

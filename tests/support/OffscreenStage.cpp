/*
 * Creates one hidden offscreen window on first use, renders each test's own stage into it and
 * keeps the last frame's pixels for lookups.
 */
#include "support/OffscreenStage.h"

#include <algorithm>
#include <cstdlib>

namespace testing_support {

platform::Window& OffscreenStage::window() {
  // Destroyed at exit, which also checks that closing the window leaves no leaks.
  static std::unique_ptr<platform::Window> w = [] {
    // Tests never need a display server.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    platform::WindowOptions o;
    o.title = "tests";
    o.width = kWidth;
    o.height = kHeight;
    o.vsync = false;
    o.hidden = true;
    return platform::Window::create(o);
  }();
  return *w;
}

OffscreenStage::OffscreenStage() : stage_(std::make_shared<platform::Stage>()) {
  auto& w = window();
  stage_->setSize(w.width(), w.height());
  stage_->setColor(0x000000);
}

void OffscreenStage::render() {
  auto& w = window();
  w.renderer().renderStage(*stage_);
  pixels_ = w.readPixels(0, 0, w.width(), w.height());
}

uint32_t OffscreenStage::pixel(int32_t x, int32_t y) const {
  int32_t w = window().width();
  // Coordinates outside the window's width or past the captured rows give 0.
  if (x < 0 || y < 0 || x >= w || static_cast<size_t>(y) * static_cast<size_t>(w) >= pixels_.size()) return 0;
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] | 0xFF000000u;
}

int colorDistance(uint32_t a, uint32_t b) {
  int d = 0;
  // Shifts 0, 8 and 16 take blue, green and red; alpha is ignored. 0x102030 against 0x152030 gives
  // 5.
  for (int s = 0; s <= 16; s += 8) {
    int ca = static_cast<int>((a >> s) & 255), cb = static_cast<int>((b >> s) & 255);
    d = std::max(d, std::abs(ca - cb));
  }
  return d;
}

}  // namespace testing_support

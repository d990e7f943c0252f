#pragma once
// A headless window (SDL offscreen video, Mesa GL) shared by all tests of a program,
// with a fresh stage per test: build a display tree on stage(), call render(), then
// read pixels back. Rendering leaves the frame in the back buffer; nothing is shown.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/window/Window.h"

namespace testing_support {

class OffscreenStage {
 public:
  static constexpr int32_t kWidth = 160;
  static constexpr int32_t kHeight = 120;

  // The shared window, created on first use.
  static platform::Window& window();

  // A new stage of the window's size with a black background.
  OffscreenStage();
  platform::Stage& stage() { return *stage_; }
  const platform::StagePtr& stagePtr() { return stage_; }

  // Renders the stage into the window's default framebuffer and reads it back.
  void render();
  // ARGB of a pixel of the last render (alpha forced to 255).
  uint32_t pixel(int32_t x, int32_t y) const;
  uint32_t rgb(int32_t x, int32_t y) const { return pixel(x, y) & 0xFFFFFF; }
  const std::vector<uint32_t>& pixels() const { return pixels_; }
  const platform::FrameStats& stats() const { return window().renderer().lastFrame(); }

 private:
  platform::StagePtr stage_;
  std::vector<uint32_t> pixels_;
};

// Channel distance: the largest difference of red, green and blue.
int colorDistance(uint32_t a, uint32_t b);

}  // namespace testing_support

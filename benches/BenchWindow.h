#pragma once
// What the drawing benchmarks share: one hidden 1920 by 1080 window on the offscreen
// video driver (no vsync), made on first use; the clocks (BenchClock.h); and the
// renderer's counts summed over the frames rendered.
//
// A rendered frame ends with glFinish, so that the GPU's share of a frame (with Mesa's
// software rasteriser, filling the pixels) is counted in the frame that queued it and
// never spills into the next frame or the next benchmark.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>

#include "BenchClock.h"
#include "platform/display/Stage.h"
#include "platform/render/GLES.h"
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

// Renders stages into the window and keeps the renderer's counts: times summed over
// the frames, draw calls and vertices of the last one.
struct RenderedFrames {
  double buildSeconds = 0;   // CPU building the frames (tree walk, batching), without GL calls
  double submitSeconds = 0;  // CPU in GL calls: handing the work to the driver's queue
  double swapSeconds = 0;    // CPU in the buffer swap
  double finishSeconds = 0;  // wall time waiting in glFinish for the queued work
  double uploads = 0;
  uint32_t drawCalls = 0, vertices = 0;

  void render(platform::Stage& stage) {
    platform::Renderer& renderer = window().renderer();
    renderer.renderStage(stage);
    const double swap0 = threadSeconds();
    window().swap();
    swapSeconds += threadSeconds() - swap0;
    const double wait0 = wallSeconds();
    platform::gles::finish();
    finishSeconds += wallSeconds() - wait0;
    const platform::FrameStats& f = renderer.lastFrame();
    buildSeconds += f.cpuSeconds - f.glSeconds;
    submitSeconds += f.glSeconds;
    uploads += f.textureUploads;
    drawCalls = f.drawCalls;
    vertices = f.vertices;
  }
};

// Renders the stage once per iteration, each frame after beforeFrame (the scene's own
// work, such as drawing anew), and sets the counters: cpu_ms, the thread's CPU for the
// whole frame (beforeFrame, walking and batching, GL submission, swap); total_ms, the
// wall time until the GL has drawn it; and their parts: prepare_ms (beforeFrame),
// build_ms (beforeFrame with the tree walk and batching, without GL), gl_submit_ms (CPU
// in GL calls, which only queue the work), gpu_wait_ms (waiting in glFinish); draw
// calls, vertices and texture uploads per frame. A first frame, not counted, uploads
// the images, so that the frames measured show the steady cost.
inline void renderLoop(benchmark::State& state, platform::Stage& stage, const std::function<void()>& beforeFrame = {}) {
  RenderedFrames frames;
  if (beforeFrame) beforeFrame();
  frames.render(stage);
  frames = {};
  double cpu = 0, wall = 0, prep = 0;
  for (auto _ : state) {
    const double c0 = threadSeconds(), w0 = wallSeconds();
    if (beforeFrame) beforeFrame();
    prep += threadSeconds() - c0;
    frames.render(stage);
    cpu += threadSeconds() - c0;
    wall += wallSeconds() - w0;
  }
  const double n = static_cast<double>(state.iterations());
  auto ms = [n](double seconds) { return seconds / n * 1000.0; };
  state.counters["cpu_ms"] = ms(cpu);
  state.counters["total_ms"] = ms(wall);
  state.counters["prepare_ms"] = ms(prep);
  state.counters["build_ms"] = ms(prep + frames.buildSeconds);
  state.counters["gl_submit_ms"] = ms(frames.submitSeconds);
  state.counters["gpu_wait_ms"] = ms(frames.finishSeconds);
  state.counters["draw_calls"] = frames.drawCalls;
  state.counters["vertices"] = frames.vertices;
  state.counters["uploads"] = frames.uploads / n;
}

}  // namespace bench

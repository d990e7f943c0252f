// Effect passes at 1920 by 1080, beside their floor.
//
// Engine: the furnished sample scene 9861 at drawing scale 4 with no effect, one effect
// (grayscale) or a chain of two (tint into grayscale); each frame is the engine's frame (fixed
// steps and draw pass, which arms the first pass), the display list rendered into the
// pass and the passes drawn to the window, then glFinish.
//
// Floor: the same full-screen work with nothing else, in raw GL through the platform's
// GL functions and the effects' own compiled programs: the frame's picture (a full-screen
// texture) drawn into a framebuffer, then the programs drawn full screen from
// framebuffer to framebuffer and finally to the window, then glFinish (with no pass:
// the picture straight to the window).
//
// Each pass, in both, is timed on its own between two glFinish calls (PassClock), so its
// time holds neither the scene drawn before it nor anything else queued: pass_ms is that
// wall time per pass, gpu_pass_ms what a timer query around the pass reads. frame_ms and
// frame_cpu_ms are a whole frame's wall and CPU time. sideBySide draws an engine frame
// and a floor frame in turn, so that both meet the same state of the machine, and
// reports the medians over frames of the passes' time and their ratio: the engine's
// passes should cost at most 1.2 times the floor's. On llvmpipe, run it with
// LP_NUM_THREADS=0 (rendering in the calling thread) pinned to one core.
// Run headless with SDL_VIDEODRIVER=offscreen.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "RunningEngine.h"
#include "engine/graphics/shaders/GrayscaleShader.h"
#include "engine/graphics/shaders/PostProcess.h"
#include "engine/graphics/shaders/Shader.h"
#include "engine/graphics/shaders/TintShader.h"
#include "platform/Clock.h"
#include "platform/render/GLES.h"

namespace {

namespace gles = platform::gles;
using namespace com::quentyl::graphics::shaders;

constexpr int kW = 1920, kH = 1080;

const char* const kCopy = R"glsl(
varying vec2 vTexCoord;
uniform sampler2D uImage0;
void main() { gl_FragColor = texture2D(uImage0, vTexCoord); })glsl";

// Times one pass's drawing. The queue is drained first (glFinish), so that the pass's
// time holds neither the frame drawn into it nor anything queued before; the pass is
// then drawn and drained again: `wall` is the pass's whole cost, GPU work included, and
// `gpu` what a timer query around it reads.
struct PassClock {
  uint32_t query = gles::createQuery();
  double wall = 0, gpu = 0;
  ~PassClock() { gles::deleteQuery(query); }
  template <class Draw>
  void time(Draw&& draw) {
    gles::finish();
    double w0 = bench::wallSeconds();
    gles::beginTimeElapsed(query);
    draw();
    gles::endTimeElapsed();
    gles::finish();
    wall += bench::wallSeconds() - w0;
    gpu += static_cast<double>(gles::timeElapsedNanoseconds(query)) * 1e-9;
  }
};

// The engine's passes, each drawn through a PassClock.
struct TimedPasses {
  PassClock clock;
  std::vector<BasicShaderPtr> effects;
  explicit TimedPasses(int passes) {
    if (passes == 1) {
      effects.push_back(std::make_shared<GrayscaleShader>());
      effects[0]->enable();
    } else if (passes == 2) {
      effects.push_back(std::make_shared<TintShader>(0x0000FF, 0.3));
      effects.push_back(std::make_shared<GrayscaleShader>());
      effects[0]->combine(effects[1])->enable();
    }
    for (auto& e : effects)
      e->model->setRenderCallback(
          [this, p = e->model.get()](const platform::RenderView& view) { clock.time([&] { p->render(view); }); });
  }
};

// The sample scene running in the engine, past its fade-in.
struct SceneEngine {
  bench::RunningEngine run{{9861, 4, 1}};
  SceneEngine() {
    for (int i = 0; i < 100; ++i) {
      platform::Clock::advance(0.01);
      run.stage()->broadcast(platform::Event::ENTER_FRAME);
    }
  }
  ~SceneEngine() { run.engine->clearShaders(); }
  void frame() {
    platform::Clock::advance(1.0 / 65);
    run.stage()->broadcast(platform::Event::ENTER_FRAME);
    bench::window().renderer().renderStage(*run.stage());
    bench::window().swap();
    gles::finish();
  }
};

void engineFrames(benchmark::State& state) {
  const int passes = static_cast<int>(state.range(0));
  bench::window();
  SceneEngine scene;
  TimedPasses timed(passes);
  double cpu = 0, wall = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    double c0 = bench::threadSeconds(), w0 = bench::wallSeconds();
    scene.frame();
    cpu += bench::threadSeconds() - c0;
    wall += bench::wallSeconds() - w0;
    ++frames;
  }
  const auto n = static_cast<double>(frames);
  state.counters["frame_ms"] = wall / n * 1e3;
  state.counters["frame_cpu_ms"] = cpu / n * 1e3;
  if (passes > 0) {
    state.counters["pass_ms"] = timed.clock.wall / (n * passes) * 1e3;
    state.counters["gpu_pass_ms"] = timed.clock.gpu / (n * passes) * 1e3;
  }
}

// A framebuffer with a full-screen colour texture.
struct Target {
  uint32_t framebuffer = gles::createFramebuffer(), texture = gles::createTexture();
  Target() {
    gles::bindTexture(gles::TEXTURE_2D, texture);
    gles::texImage2D(gles::TEXTURE_2D, 0, gles::RGB, kW, kH, gles::RGB, gles::UNSIGNED_BYTE);
    gles::texParameteri(gles::TEXTURE_2D, gles::TEXTURE_MIN_FILTER, static_cast<int32_t>(gles::LINEAR));
    gles::texParameteri(gles::TEXTURE_2D, gles::TEXTURE_MAG_FILTER, static_cast<int32_t>(gles::LINEAR));
    gles::bindFramebuffer(gles::FRAMEBUFFER, framebuffer);
    gles::framebufferTexture2D(gles::FRAMEBUFFER, gles::COLOR_ATTACHMENT0, gles::TEXTURE_2D, texture, 0);
    gles::bindFramebuffer(gles::FRAMEBUFFER, 0);
  }
  ~Target() {
    gles::deleteFramebuffer(framebuffer);
    gles::deleteTexture(texture);
  }
};

// One full-screen draw of a texture through a program: the floor's own copy program, or
// an effect's program as the engine compiled it (so that both draw the same GLSL).
struct Quad {
  ShaderPtr program;
  uint32_t buffer = gles::createBuffer();
  int32_t vertex, texCoord, image;
  explicit Quad(const char* fragment)
      : Quad(std::make_shared<Shader>(std::vector<Shader::Source>{{PostProcess::vertexShader, false}, {fragment, true}},
                                      "floor")) {}
  explicit Quad(ShaderPtr program_)
      : program(std::move(program_)),
        vertex(program->attribute("aVertex")),
        texCoord(program->attribute("aTexCoord")),
        image(program->uniform("uImage0")) {
    std::vector<float> quad;
    for (auto& v : PostProcess::get_vertices()->items) quad.push_back(static_cast<float>(v.toFloat()));
    gles::bindBuffer(gles::ARRAY_BUFFER, buffer);
    gles::bufferData(gles::ARRAY_BUFFER, quad, gles::STATIC_DRAW);
    gles::bindBuffer(gles::ARRAY_BUFFER, 0);
  }
  ~Quad() { gles::deleteBuffer(buffer); }
  void draw(uint32_t texture, uint32_t into, const char* amount = nullptr) {
    gles::bindFramebuffer(gles::FRAMEBUFFER, into);
    gles::viewport(0, 0, kW, kH);
    gles::clear(gles::COLOR_BUFFER_BIT);
    program->bind();
    gles::enableVertexAttribArray(vertex);
    gles::enableVertexAttribArray(texCoord);
    gles::activeTexture(gles::TEXTURE0);
    gles::bindTexture(gles::TEXTURE_2D, texture);
    gles::bindBuffer(gles::ARRAY_BUFFER, buffer);
    gles::vertexAttribPointer(vertex, 2, gles::FLOAT, false, 16, 0);
    gles::vertexAttribPointer(texCoord, 2, gles::FLOAT, false, 16, 8);
    gles::uniform1i(image, 0);
    if (amount) {  // the tint's amount and colour (blue), as the engine's tint takes them
      gles::uniform1f(program->uniform(amount), 0.3f);
      gles::uniform1f(program->uniform("red"), 0.0f);
      gles::uniform1f(program->uniform("green"), 0.0f);
      gles::uniform1f(program->uniform("blue"), 1.0f);
    }
    gles::drawArrays(gles::TRIANGLES, 0, 6);
    gles::disableVertexAttribArray(vertex);
    gles::disableVertexAttribArray(texCoord);
  }
};

// The floor's frame: the picture into the first target, then the passes (each through
// the clock) from target to target and finally to the window.
struct Floor {
  Target picture, captured, chained;
  TintShader tintEffect{0x0000FF, 0.3};
  GrayscaleShader greyEffect;
  Quad copy{kCopy}, tint{tintEffect.model->fullScreenShader}, grey{greyEffect.model->fullScreenShader};
  PassClock clock;
  ~Floor() {
    gles::useProgram(0);
    gles::bindBuffer(gles::ARRAY_BUFFER, 0);
  }
  void frame(int passes) {
    if (passes == 0) {
      copy.draw(picture.texture, 0);  // the frame straight to the window
    } else {
      copy.draw(picture.texture, captured.framebuffer);  // the frame into the first pass
      if (passes == 1) {
        clock.time([&] { grey.draw(captured.texture, 0); });
      } else {
        clock.time([&] { tint.draw(captured.texture, chained.framebuffer, "amount"); });
        clock.time([&] { grey.draw(chained.texture, 0); });
      }
    }
    bench::window().swap();
    gles::finish();
  }
};

void floorFrames(benchmark::State& state) {
  const int passes = static_cast<int>(state.range(0));
  bench::window();
  Floor floor;
  double wall = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    double w0 = bench::wallSeconds();
    floor.frame(passes);
    wall += bench::wallSeconds() - w0;
    ++frames;
  }
  const auto n = static_cast<double>(frames);
  state.counters["frame_ms"] = wall / n * 1e3;
  if (passes > 0) {
    state.counters["pass_ms"] = floor.clock.wall / (n * passes) * 1e3;
    state.counters["gpu_pass_ms"] = floor.clock.gpu / (n * passes) * 1e3;
  }
}

// The engine's frame and the floor's frame one after the other, so that both meet the
// same state of the machine: the median over frames of the passes' time in each, and
// their ratio (the engine's passes should cost at most 1.2 times the floor's).
void sideBySide(benchmark::State& state) {
  const int passes = static_cast<int>(state.range(0));
  bench::window();
  SceneEngine scene;
  TimedPasses timed(passes);
  Floor floor;
  std::vector<double> engineMs, floorMs;
  for (auto _ : state) {
    double e0 = timed.clock.wall, f0 = floor.clock.wall;
    scene.frame();
    floor.frame(passes);
    engineMs.push_back((timed.clock.wall - e0) * 1e3);
    floorMs.push_back((floor.clock.wall - f0) * 1e3);
  }
  const double e = bench::median(engineMs), f = bench::median(floorMs);
  state.counters["engine_passes_ms"] = e;
  state.counters["floor_passes_ms"] = f;
  state.counters["ratio"] = f > 0 ? e / f : 0;
  const double em = (timed.clock.wall) * 1e3 / static_cast<double>(engineMs.size()),
               fm = (floor.clock.wall) * 1e3 / static_cast<double>(floorMs.size());
  state.counters["mean_ratio"] = fm > 0 ? em / fm : 0;
}

}  // namespace

BENCHMARK(engineFrames)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(floorFrames)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(engineFrames)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(floorFrames)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(engineFrames)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(floorFrames)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(sideBySide)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(sideBySide)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(200);

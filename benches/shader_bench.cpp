// Effect passes at 1920 by 1080, beside their floor.
//
// Engine: the furnished sample scene 9861 at drawing scale 4 with no effect, one effect
// (grayscale) or a chain of two (tint into grayscale); each frame is the engine's frame (fixed
// steps and draw pass, which arms the first pass), the display list rendered into the
// pass and the passes drawn to the window, then glFinish. Counters: frame_ms (wall time
// of a whole frame, GPU included), frame_cpu_ms (CPU of this thread per frame) and
// gpu_pass_ms (GPU time of one pass, from timer queries around each pass's drawing; on a
// deferred renderer such as llvmpipe the first pass's time also holds the drawing of
// the frame into it, which its reading of the frame waits for).
//
// Floor: the same full-screen work with nothing else, in raw GL through the platform's
// GL functions: the frame's picture (a full-screen texture) drawn into a framebuffer,
// then the same fragment programs drawn full screen from framebuffer to framebuffer and
// finally to the window, then glFinish (with no pass: the picture straight to the
// window), with the same timer around each pass. The cost of the passes is a frame's
// frame_ms less that of the frame with no pass: the engine's should stay within 1.2
// times the floor's. Both run in one program, so they share the machine's state; the
// order of the runs moves the figures, so compare repetitions interleaved at random.
// Run headless with SDL_VIDEODRIVER=offscreen.

#include <benchmark/benchmark.h>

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

const char* const kGrey = R"glsl(
varying vec2 vTexCoord;
uniform sampler2D uImage0;
void main() {
  float g = dot(texture2D(uImage0, vTexCoord).rgb, vec3(0.299, 0.587, 0.114));
  gl_FragColor = vec4(g, g, g, 1.0);
})glsl";

const char* const kTint = R"glsl(
varying vec2 vTexCoord;
uniform sampler2D uImage0;
uniform float amount;
void main() {
  vec3 c = texture2D(uImage0, vTexCoord).rgb;
  gl_FragColor = vec4(c * (1.0 - amount) + vec3(0.0, 0.0, 1.0) * amount, 1.0);
})glsl";

const char* const kCopy = R"glsl(
varying vec2 vTexCoord;
uniform sampler2D uImage0;
void main() { gl_FragColor = texture2D(uImage0, vTexCoord); })glsl";

// Times the GPU work of one pass's drawing with a timer query.
struct PassTimer {
  uint32_t query = gles::createQuery();
  double seconds = 0;
  ~PassTimer() { gles::deleteQuery(query); }
  void wrap(const PostProcessPtr& pass) {
    pass->setRenderCallback([this, p = pass.get()](const platform::RenderView& view) {
      gles::beginTimeElapsed(query);
      p->render(view);
      gles::endTimeElapsed();
      seconds += static_cast<double>(gles::timeElapsedNanoseconds(query)) * 1e-9;
    });
  }
};

void engineFrames(benchmark::State& state) {
  const int passes = static_cast<int>(state.range(0));
  bench::window();
  bench::RunningEngine run({9861, 4, 1});
  auto& engine = *run.engine;
  for (int i = 0; i < 100; ++i) {  // past the first scene's fade-in
    platform::Clock::advance(0.01);
    run.stage()->broadcast(platform::Event::ENTER_FRAME);
  }
  std::vector<BasicShaderPtr> effects;
  if (passes == 0) {
    // the frame without effects: the display list drawn to the window
  } else if (passes == 1) {
    effects.push_back(std::make_shared<GrayscaleShader>());
    effects[0]->enable();
  } else {
    effects.push_back(std::make_shared<TintShader>(0x0000FF, 0.3));
    effects.push_back(std::make_shared<GrayscaleShader>());
    effects[0]->combine(effects[1])->enable();
  }
  std::vector<std::unique_ptr<PassTimer>> timers;
  for (auto& e : effects) {
    timers.push_back(std::make_unique<PassTimer>());
    timers.back()->wrap(e->model);
  }
  double cpu = 0, wall = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    double c0 = bench::threadSeconds(), w0 = bench::wallSeconds();
    platform::Clock::advance(1.0 / 65);
    run.stage()->broadcast(platform::Event::ENTER_FRAME);
    bench::window().renderer().renderStage(*run.stage());
    bench::window().swap();
    gles::finish();
    cpu += bench::threadSeconds() - c0;
    wall += bench::wallSeconds() - w0;
    ++frames;
  }
  double gpu = 0;
  for (auto& t : timers) gpu += t->seconds;
  state.counters["frame_ms"] = wall / static_cast<double>(frames) * 1e3;
  state.counters["frame_cpu_ms"] = cpu / static_cast<double>(frames) * 1e3;
  if (passes > 0) state.counters["gpu_pass_ms"] = gpu / static_cast<double>(frames * passes) * 1e3;
  engine.clearShaders();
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

// One full-screen draw of a texture through a program.
struct Quad {
  Shader program;
  uint32_t buffer = gles::createBuffer();
  int32_t vertex, texCoord, image;
  explicit Quad(const char* fragment)
      : program({{PostProcess::vertexShader, false}, {fragment, true}}, "floor"),
        vertex(program.attribute("aVertex")),
        texCoord(program.attribute("aTexCoord")),
        image(program.uniform("uImage0")) {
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
    program.bind();
    gles::enableVertexAttribArray(vertex);
    gles::enableVertexAttribArray(texCoord);
    gles::activeTexture(gles::TEXTURE0);
    gles::bindTexture(gles::TEXTURE_2D, texture);
    gles::bindBuffer(gles::ARRAY_BUFFER, buffer);
    gles::vertexAttribPointer(vertex, 2, gles::FLOAT, false, 16, 0);
    gles::vertexAttribPointer(texCoord, 2, gles::FLOAT, false, 16, 8);
    gles::uniform1i(image, 0);
    if (amount) gles::uniform1f(program.uniform(amount), 0.3f);
    gles::drawArrays(gles::TRIANGLES, 0, 6);
    gles::disableVertexAttribArray(vertex);
    gles::disableVertexAttribArray(texCoord);
  }
};

void floorFrames(benchmark::State& state) {
  const int passes = static_cast<int>(state.range(0));
  bench::window();
  Target picture, captured, chained;
  Quad copy(kCopy), tint(kTint), grey(kGrey);
  uint32_t query = gles::createQuery();
  // A pass's draw with its GPU time, as the engine's passes are timed.
  double gpu = 0;
  auto pass = [&](Quad& q, uint32_t texture, uint32_t into, const char* amount = nullptr) {
    gles::beginTimeElapsed(query);
    q.draw(texture, into, amount);
    gles::endTimeElapsed();
    gpu += static_cast<double>(gles::timeElapsedNanoseconds(query)) * 1e-9;
  };
  double wall = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    double w0 = bench::wallSeconds();
    if (passes == 0) {
      copy.draw(picture.texture, 0);  // the frame straight to the window
    } else {
      copy.draw(picture.texture, captured.framebuffer);  // the frame into the first pass
      if (passes == 1) {
        pass(grey, captured.texture, 0);
      } else {
        pass(tint, captured.texture, chained.framebuffer, "amount");
        pass(grey, chained.texture, 0);
      }
    }
    bench::window().swap();
    gles::finish();
    wall += bench::wallSeconds() - w0;
    ++frames;
  }
  gles::deleteQuery(query);
  gles::useProgram(0);
  gles::bindBuffer(gles::ARRAY_BUFFER, 0);
  state.counters["frame_ms"] = wall / static_cast<double>(frames) * 1e3;
  if (passes > 0) state.counters["gpu_pass_ms"] = gpu / static_cast<double>(frames * passes) * 1e3;
}

}  // namespace

BENCHMARK(engineFrames)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(floorFrames)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(engineFrames)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(floorFrames)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(engineFrames)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(floorFrames)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(200);

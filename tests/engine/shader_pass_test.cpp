// The post-processing pass and the effect shaders on the real renderer: the frame is
// captured into the pass and drawn through the program chain to the window, the HUD
// before or after it, uniforms set and tweened by name, and programs that do not build
// leaving the picture as it is. The pure red room fills the 160 by 120 window.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "EngineHarness.h"
#include "engine/graphics/shaders/CSBShader.h"
#include "engine/graphics/shaders/ExternalShader.h"
#include "engine/graphics/shaders/GrainShader.h"
#include "engine/graphics/shaders/GrayscaleShader.h"
#include "engine/graphics/shaders/HueShader.h"
#include "engine/graphics/shaders/InlineShader.h"
#include "engine/graphics/shaders/InvertShader.h"
#include "engine/graphics/shaders/ScanlineShader.h"
#include "engine/graphics/shaders/SepiaShader.h"
#include "engine/graphics/shaders/SharpenShader.h"
#include "engine/graphics/shaders/TintShader.h"
#include "platform/display/Shape.h"
#include "platform/tween/EasingValue.h"
#include "support/MemoryAssets.h"
#include "support/OffscreenStage.h"

using com::quentyl::GameConfig;
using engine_testing::EngineHarness;
using engine_testing::Traces;
using namespace com::quentyl::graphics::shaders;

namespace {

constexpr int32_t kRedRoom = 9840;

struct Rgb {
  int r, g, b;
};
Rgb rgbOf(uint32_t c) {
  return {static_cast<int>((c >> 16) & 255), static_cast<int>((c >> 8) & 255), static_cast<int>(c & 255)};
}

void expectRgb(uint32_t actual, Rgb want, int tolerance = 2) {
  Rgb a = rgbOf(actual);
  EXPECT_NEAR(a.r, want.r, tolerance) << std::hex << actual;
  EXPECT_NEAR(a.g, want.g, tolerance) << std::hex << actual;
  EXPECT_NEAR(a.b, want.b, tolerance) << std::hex << actual;
}

// The red room over the whole window. With the drawing scale 1 the passes' drawing
// size is the window's; with 2 the game's own resolution is half the stage's.
class ShaderRun {
 public:
  explicit ShaderRun(double gameScale = 1) : h({kRedRoom, true, 0, 160, 120}) {
    GameConfig::setOverride("gameScale", gameScale);
    h.settle();
  }
  ~ShaderRun() { h.engine->clearShaders(); }

  // A frame (which arms the first pass), then the window's pixel.
  uint32_t frame(int32_t x = 80, int32_t y = 60) {
    h.frameAfter(10);
    h.render();
    return h.rgb(x, y);
  }

  EngineHarness h;
};

}  // namespace

TEST(ShaderPass, GrayscaleTurnsPureRedIntoItsLuma) {
  ShaderRun run;
  expectRgb(run.frame(), {255, 0, 0});
  auto grey = std::make_shared<GrayscaleShader>();
  grey->enable();
  expectRgb(run.frame(), {76, 76, 76});
  expectRgb(run.frame(2, 117), {76, 76, 76});
  grey->disable();
  EXPECT_EQ(run.h.engine->shaderLayer->numChildren(), 0);
  expectRgb(run.frame(), {255, 0, 0});
}

// Tint (half green) feeds invert: red -> (127, 127, 0) -> (128, 128, 255). The other
// order would give (0, 255, 128).
TEST(ShaderPass, AChainOfTwoEffectsAppliesThemInOrder) {
  ShaderRun run;
  auto tint = std::make_shared<TintShader>(0x00FF00, 0.5);
  auto invert = std::make_shared<InvertShader>();
  auto last = tint->combine(invert);
  EXPECT_EQ(last, invert);
  last->enable();
  ASSERT_EQ(run.h.engine->shaders->length(), 2);
  EXPECT_EQ(run.h.engine->shaders->get(0).as<PostProcess>(), tint->model);
  expectRgb(run.frame(), {128, 128, 255}, 3);
  // Enabling another window pass replaces the whole chain.
  auto grey = std::make_shared<GrayscaleShader>();
  Traces traces;
  grey->enable();
  EXPECT_EQ(traces.count("Enabling a shader over an existing shader. Clearing existing shader first."), 1);
  expectRgb(run.frame(), {76, 76, 76});
}

TEST(ShaderPass, AnInlineProgramReadsTheResolutionUniforms) {
  ShaderRun run(2);
  auto inline_ = std::make_shared<InlineShader>(R"glsl(
      uniform vec2 uResolution;
      uniform vec2 uResolutionUs;
      void main() {
        gl_FragColor = vec4(uResolution.x / 640.0, uResolution.y / 480.0, uResolutionUs.x / 160.0, 1.0);
      })glsl");
  inline_->enable();
  expectRgb(run.frame(), {64, 64, 128}, 1);  // (160, 120) and (80, 60)
}

TEST(ShaderPass, TheHudIsDrawnAfterThePassesOnceToggled) {
  ShaderRun run;
  auto square = std::make_shared<platform::Shape>();
  square->graphics().beginFill(0x0000FF);
  square->graphics().drawRect(0, 0, 20, 20);
  square->graphics().endFill();
  run.h.engine->hudLayer->addChild(square);
  std::make_shared<GrayscaleShader>()->enable();
  expectRgb(run.frame(10, 10), {29, 29, 29});  // the blue HUD greyed with the scene
  run.h.engine->toggleShadersForHUD();
  expectRgb(run.frame(10, 10), {0, 0, 255});  // drawn over the pass's output, in place
  expectRgb(run.frame(30, 30), {76, 76, 76});
  run.h.engine->toggleShadersForHUD();
  expectRgb(run.frame(10, 10), {29, 29, 29});
}

TEST(ShaderPass, UniformsAreSetAndTweenedByName) {
  ShaderRun run;
  auto tint = std::make_shared<TintShader>(0x0000FF, 0.0);
  EXPECT_DOUBLE_EQ(tint->getProperty("amount"), 0.0);
  EXPECT_DOUBLE_EQ(tint->getProperty("red"), 0.0);
  EXPECT_DOUBLE_EQ(tint->getProperty("blue"), 1.0);
  EXPECT_DOUBLE_EQ(tint->getProperty("missing"), -1.0);
  tint->setProperty("missing", 3);
  EXPECT_DOUBLE_EQ(tint->getProperty("missing"), -1.0);
  tint->enable();
  expectRgb(run.frame(), {255, 0, 0});  // amount 0: unchanged, opaque

  // By name, as scripts call it: a linear tween to 1 over a second.
  tint->call("tweenProperty", "amount", 1.0, 1.0, platform::easingValue(platform::Ease::Linear));
  for (int i = 0; i < 49; ++i) run.h.frameAfter(10);
  expectRgb(run.frame(), {128, 0, 128}, 3);
  EXPECT_NEAR(tint->getProperty("amount"), 0.5, 0.01);
  // A second tween of the same uniform replaces the first.
  tint->tweenProperty("amount", 0.0, 0.2, platform::easingValue(platform::Ease::Linear));
  for (int i = 0; i < 30; ++i) run.h.frameAfter(10);
  EXPECT_DOUBLE_EQ(tint->getProperty("amount"), 0.0);
  expectRgb(run.frame(), {255, 0, 0});
  // A tween of a name without a value starts nothing.
  tint->tweenProperty("missing", 1.0);
  EXPECT_DOUBLE_EQ(tint->getProperty("missing"), -1.0);
}

TEST(ShaderPass, TimeGrowsByTheScaledFrameTime) {
  ShaderRun run;
  auto grain = std::make_shared<GrainShader>(0.05, true);
  EXPECT_DOUBLE_EQ(grain->getProperty("colored"), 1.0);
  EXPECT_NEAR(grain->getProperty("grainsize"), 1.6, 1e-9);
  grain->enable();
  run.frame();
  double t0 = grain->model->time;
  grain->setTimeScale(2);
  run.frame();
  EXPECT_NEAR(grain->model->time - t0, 20, 1e-9);
  grain->setTimeScale(0);
  run.frame();
  EXPECT_NEAR(grain->model->time - t0, 20, 1e-9);
}

// What the built-in effects make of pure red (and of the blue HUD square where the
// formula needs a second colour).
TEST(ShaderPass, BuiltInEffectsFollowTheirFormulas) {
  struct Case {
    const char* name;
    std::function<BasicShaderPtr()> make;
    Rgb red;
  };
  const double pi = std::acos(-1.0);
  std::vector<Case> cases = {
      {"sepia", [] { return std::make_shared<SepiaShader>(); }, {100, 89, 69}},
      {"invert", [] { return std::make_shared<InvertShader>(); }, {0, 255, 255}},
      {"csb saturation 0", [] { return CSBShader::create("saturation", 0); }, {54, 54, 54}},
      {"csb brightness 0.5", [] { return CSBShader::create("brightness", 0.5); }, {128, 0, 0}},
      {"csb default", [] { return CSBShader::create(); }, {255, 0, 0}},
      {"csb contrast 0", [] { return CSBShader::create("contrast", 0); }, {128, 128, 128}},
      {"hue 0", [] { return std::make_shared<HueShader>(0); }, {255, 0, 0}},
      {"hue 180", [] { return std::make_shared<HueShader>(180); }, {0, 152, 152}},
      {"sharpen on flat colour", [] { return std::make_shared<SharpenShader>(); }, {255, 0, 0}},
      {"tint amount 0", [] { return std::make_shared<TintShader>(0xFFFFFF, 0.0); }, {255, 0, 0}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShaderRun run;
    auto effect = c.make();
    effect->enable();
    expectRgb(run.frame(), c.red, 3);
  }
  auto hue = std::make_shared<HueShader>(180);
  EXPECT_NEAR(hue->getProperty("hue"), pi, 1e-6);
  hue->setHue(1.0, false);
  EXPECT_NEAR(hue->getProperty("hue"), 1.0, 1e-6);
  EXPECT_DOUBLE_EQ(std::make_shared<SharpenShader>()->getProperty("amount"), 2.0);
  EXPECT_DOUBLE_EQ(std::make_shared<SepiaShader>()->getProperty("amount"), -1.0);
  auto tint = std::make_shared<TintShader>(0xFF8000);
  EXPECT_DOUBLE_EQ(tint->getProperty("red"), 1.0);
  EXPECT_NEAR(tint->getProperty("green"), 128 / 255.0, 1e-6);
  EXPECT_DOUBLE_EQ(tint->getProperty("blue"), 0.0);
}

// Scale 2 blacks out the rows 0-1, 4-5, ... counted from the bottom.
TEST(ShaderPass, ScanlinesBlackOutBandsFromTheBottom) {
  ShaderRun run;
  std::make_shared<ScanlineShader>(2)->enable();
  run.frame();
  for (int32_t fromBottom = 0; fromBottom < 8; ++fromBottom) {
    bool black = (fromBottom / 2) % 2 == 0;
    expectRgb(run.h.rgb(80, 119 - fromBottom), black ? Rgb{0, 0, 0} : Rgb{255, 0, 0});
  }
}

TEST(ShaderPass, AProgramThatDoesNotCompileIsTracedAndLeavesThePictureAsItIs) {
  ShaderRun run;
  Traces traces;
  auto broken = std::make_shared<InlineShader>("void main() { gl_FragColor = nothing; }");
  EXPECT_EQ(traces.count("Shader (inline): the fragment program does not compile: ", true), 1);
  EXPECT_FALSE(broken->model->fullScreenShader->linked());
  broken->setProperty("amount", 1);
  EXPECT_DOUBLE_EQ(broken->getProperty("amount"), -1.0);
  broken->enable();
  expectRgb(run.frame(), {255, 0, 0});
}

TEST(ShaderPass, ShaderFilesFromTheGameData) {
  ShaderRun run;
  testing_support::DefaultOverlay files;
  files.lib->files["assets/data/grey.glslx"] = R"(<shader>
      <vertex><![CDATA[
        attribute vec4 aVertex;
        attribute vec2 aTexCoord;
        varying vec2 vTexCoord;
        void main() { vTexCoord = aTexCoord; gl_Position = vec4(aVertex.xy, 0.0, 1.0); }
      ]]></vertex>
      <fragment>
        varying vec2 vTexCoord;
        uniform sampler2D uImage0;
        void main() { float g = dot(texture2D(uImage0, vTexCoord).rgb, vec3(0.299, 0.587, 0.114)); gl_FragColor = vec4(g, g, g, 1.0); }
      </fragment>
      <fragment>void main() { gl_FragColor = vec4(1.0); }</fragment>
    </shader>)";
  files.lib->files["assets/data/green.frag"] = "void main() { gl_FragColor = vec4(0.0, 1.0, 0.0, 1.0); }";
  files.lib->files["assets/data/broken.glslx"] = "<shader><fragment>void main() { oops }</fragment></shader>";
  files.lib->files["assets/data/empty.glslx"] = "<shader><vertex>void main() {}</vertex></shader>";

  auto grey = std::make_shared<ExternalShader>("grey.glslx");
  grey->enable();
  expectRgb(run.frame(), {76, 76, 76});
  auto green = std::make_shared<ExternalShader>("green.frag");
  green->enable();
  expectRgb(run.frame(), {0, 255, 0});

  Traces traces;
  auto broken = std::make_shared<ExternalShader>("broken.glslx");
  EXPECT_EQ(traces.count("Shader assets/data/broken.glslx: the fragment program does not compile: ", true), 1);
  broken->enable();
  expectRgb(run.frame(), {255, 0, 0});

  try {
    ExternalShader missing("empty.glslx");
    ADD_FAILURE() << "a file without a fragment program builds";
  } catch (const rt::Error& e) {
    EXPECT_EQ(e.value().toString(), "Shader file assets/data/empty.glslx: shader is missing element fragment");
  }
}

TEST(ShaderPass, AnIncompleteFramebufferIsReported) {
  ShaderRun run;
  Traces traces;
  GameConfig::setOverride("stageWidth", 0);  // a drawing size of 0 by 120
  auto pass = std::make_shared<PostProcess>("void main() { gl_FragColor = vec4(1.0); }", true);
  EXPECT_GE(traces.count("FRAMEBUFFER_INCOMPLETE_ATTACHMENT") + traces.count("Check frame buffer: ", true), 1);
}

TEST(ShaderPass, APassNotListedDrawsWhatWasCapturedIntoItsOwnTarget) {
  ShaderRun run;
  // `enable` on a pass puts it on the root without listing it with the engine: nothing
  // captures into it, and the engine's frame reaches the window as it is.
  auto pass = std::make_shared<PostProcess>("void main() { gl_FragColor = vec4(1.0, 1.0, 0.0, 1.0); }", true);
  auto target = std::make_shared<PostProcess>("void main() { gl_FragColor = vec4(1.0); }", true);
  pass->enable(target);
  EXPECT_EQ(run.h.engine->root->getChildAt(run.h.engine->root->numChildren() - 1), pass);
  EXPECT_EQ(pass->renderTo, target->framebuffer);
  expectRgb(run.frame(), {255, 0, 0});
  pass->set_to(nullptr);
  expectRgb(run.frame(), {255, 255, 0});
  run.h.engine->root->removeChild(pass);
}

TEST(ShaderPass, ResizingRebuildsEveryPassAtTheDrawingSize) {
  ShaderRun run;
  auto grey = std::make_shared<GrayscaleShader>();
  grey->enable();
  expectRgb(run.frame(), {76, 76, 76});
  GameConfig::setOverride("stageWidth", 80);
  run.h.engine->resetShaders();
  expectRgb(run.frame(40, 60), {76, 76, 76});
}

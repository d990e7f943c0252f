// Text and drawing-interface cost at 1920 by 1080: labels of 40 characters in the
// built-in font (laid out once, as labels are between changes) and 500 primitives a
// frame through the drawing interface G (rectangles, outlines, lines, circles, round
// rectangles and strings), cleared and drawn again every frame. Sizes: 200 and 400
// labels, so that the draw calls can be seen not to grow with the glyphs. Every frame
// ends with glFinish. Counters: bench::renderLoop's (prepare_ms is the G calls), and
// the glyphs of the labels.
// Run headless with SDL_VIDEODRIVER=offscreen.

#include <benchmark/benchmark.h>

#include "BenchWindow.h"
#include "engine/Engine.h"
#include "engine/GameConfig.h"
#include "engine/graphics/G.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/graphics/fonts/DefaultFontGenerator.h"
#include "engine/graphics/fonts/Label.h"
#include "engine/models/Font.h"
#include "runtime/Trace.h"

using namespace com::quentyl;

namespace {

constexpr int kPrimitives = 500;

void drawPrimitives(graphics::G& g) {
  g.graphics->clear();
  g.resetGraphicsSettings();
  for (int i = 0; i < kPrimitives; ++i) {
    const double x = (i * 37) % 460, y = (i * 53) % 250;
    g.fillColor = 0x203040 + i * 97;
    g.strokeColor = 0xFFFFFF - i;
    switch (i % 6) {
      case 0: g.fillRect(x, y, 12, 6); break;
      case 1:
        g.strokeSize = 1;
        g.drawRect(x, y, 10, 8);
        g.strokeSize = 0;
        break;
      case 2:
        g.strokeSize = 2;
        g.drawLine(x, y, x + 15, y + 4);
        g.strokeSize = 0;
        break;
      case 3: g.fillCircle(x, y, 3); break;
      case 4: g.fillRoundRect(x, y, 14, 7, 4); break;
      default: g.drawString("Score 1234", x, y); break;
    }
  }
}

void BM_LabelsAndPrimitives(benchmark::State& state) {
  const int labels = static_cast<int>(state.range(0));
  rt::setTraceSink([](const std::string&) {});
  bench::window();
  Engine::SCALE = 4;
  GameConfig::setOverride("antialias", true);
  graphics::fonts::DefaultFontGenerator::generateAndStoreDefaultFont();
  auto stage = std::make_shared<platform::Stage>();
  stage->setSize(1920, 1080);
  stage->setColor(0);
  size_t glyphs = 0;
  for (int i = 0; i < labels; ++i) {
    auto label = std::make_shared<graphics::fonts::Label>();
    label->set_fixedWidth(false);
    std::string text = "Label " + std::to_string(i) + ": the quick brown fox jumps over";
    text.resize(40, '.');
    label->set_text(text);
    label->setX((i % 4) * 480 + 10);
    label->setY((i / 4) * (1080.0 / (labels / 4 + 1)));
    stage->addChild(label);
    glyphs += label->_drawData.size() / 9;
  }
  auto surface = std::make_shared<platform::Sprite>();
  stage->addChild(surface);
  auto g = std::make_shared<graphics::G>();
  g->graphics = surface->graphicsPtr();
  g->canvas = surface;
  g->translateToScreen();
  auto font = std::make_shared<models::Font>();
  font->font = graphics::fonts::BitmapFont::fetch("default");
  font->fontScale = 2;
  g->defaultFont = font;

  bench::renderLoop(state, *stage, [&] { drawPrimitives(*g); });
  state.counters["label_glyphs"] = static_cast<double>(glyphs);
  Engine::SCALE = 1;
  GameConfig::clearOverrides();
  rt::setTraceSink({});
}
BENCHMARK(BM_LabelsAndPrimitives)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

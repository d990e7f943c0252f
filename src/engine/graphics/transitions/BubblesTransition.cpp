/*
 * Implements the bubbles transition. The constructor checks whether any grid fits. start lays out
 * a centred grid of jittered centres, sized from the count and the screen aspect, and tweens
 * radius from 0 to a cell diagonal. Each draw repaints every bubble at the current radius, and
 * cleanup removes the shape. When no row fits, start stops without showing anything.
 */
#include "engine/graphics/transitions/BubblesTransition.h"

#include <cmath>

#include "platform/geom/Point.h"
#include "runtime/Random.h"

namespace com::quentyl::graphics::transitions {

BubblesTransition::BubblesTransition(const std::string& direction_, double duration_, const rt::Value& numBubbles_,
                                     const rt::Value& color_)
    : Transition(duration_), color(colorOf(color_)), numBubbles(numBubbles_.isNull() ? 50 : numBubbles_.toInt()) {
  direction = direction_;
  // No grid fits: nothing to show, so the transition is over before it starts.
  double h = screenH();
  // The h > 0 test skips this while the stage has no height; start checks again with the size it
  // measures then.
  if (h > 0 && rowsFor(numBubbles, screenW() / h) == 0) complete = true;
}

int32_t BubblesTransition::rowsFor(int32_t count, double aspect) {
  if (count <= 0 || !(aspect > 0)) return 0;
  // The row count r is chosen so that r rows of r * aspect columns hold about count bubbles. For
  // 50 on 800x600 (aspect 1.333), sqrt(37.5) = 6.12 gives 6 rows.
  return rt::truncToInt(std::sqrt(count / aspect));
}

void BubblesTransition::start() {
  screenWidth = rt::truncToInt(screenW());
  screenHeight = rt::truncToInt(screenH());
  // The size is measured again here and truncated to whole pixels, so the layout follows the stage
  // at start rather than at construction.
  const double aspect = screenHeight > 0 ? static_cast<double>(screenWidth) / screenHeight : 0;
  const int32_t rows = rowsFor(numBubbles, aspect);
  if (rows == 0) {
    // No bubbles fit, so the transition is stopped before any shape is shown.
    stop();
    return;
  }
  active = true;
  rect = std::make_shared<platform::Shape>();
  auto& g = rect->graphics();
  const bool in = direction.toString() == IN;
  if (in) {
    g.beginFill(static_cast<uint32_t>(color) & 0xFFFFFF, 1);
    g.drawRect(0, 0, screenWidth, screenHeight);
    g.endFill();
  }
  drawBitmap = std::make_shared<platform::BitmapData>(screenWidth, screenHeight);

  // Continuing the example, columns = trunc(6 * 1.333) = 8 and cell = 600 / 6 = 100, so 48 of the
  // 50 bubbles are used. Truncation keeps rows * columns at or below the count.
  const int32_t columns = rt::truncToInt(rows * aspect);
  const double cell = static_cast<double>(screenHeight) / rows;
  // columns * cell never exceeds the width, so xOverflow is 0 or negative, and starting at
  // -xOverflow / 2 centres the grid. yOverflow is 0 up to truncation.
  const int32_t xOverflow = rt::truncToInt(columns * cell - screenWidth);
  const int32_t yOverflow = rt::truncToInt(rows * cell - screenHeight);
  bubblePositions = std::make_shared<rt::List>();
  double y = -yOverflow * 0.5;
  for (int32_t row = 0; row < rows; ++row) {
    double x = -xOverflow * 0.5;
    for (int32_t col = 0; col < columns; ++col) {
      // Each centre sits floor(r * (cell + 1)) from its cell's top-left corner on each axis.
      double r1 = rt::Random::next();
      double r2 = rt::Random::next();
      bubblePositions->push(rt::Value(
          std::make_shared<platform::Point>(x + std::floor(r1 * (cell + 1)), y + std::floor(r2 * (cell + 1)))));
      x += cell;
    }
    y += cell;
  }
  beginRadius = 0;
  // The radius ends at the cell diagonal, rounded up: a cell of 100 gives ceil(141.42) = 142, so
  // grown bubbles overlap their neighbours.
  endRadius = std::ceil(std::hypot(cell, cell));
  radius = 0;
  show(rect);
  tweenFields(*this, {{"radius", endRadius}});
}

void BubblesTransition::draw(const rt::Value&) {
  if (!rect) return;
  auto& g = rect->graphics();
  g.clear();
  const std::string dir = direction.toString();
  if (dir == IN) {
    // For "in", the scene is captured on each draw and painted inside the circles over a
    // full-screen colour fill, so it appears through growing holes.
    captureScene(*drawBitmap);
    g.beginFill(static_cast<uint32_t>(color) & 0xFFFFFF, 1);
    g.drawRect(0, 0, screenWidth, screenHeight);
    g.endFill();
    for (auto& v : bubblePositions->items)
      if (auto p = v.as<platform::Point>()) {
        g.beginBitmapFill(drawBitmap);
        g.drawCircle(p->x, p->y, radius);
        g.endFill();
      }
  } else if (dir == OUT) {
    // For "out", only coloured circles are drawn, with no background, so the scene shows between
    // them until they meet.
    for (auto& v : bubblePositions->items)
      if (auto p = v.as<platform::Point>()) {
        g.beginFill(static_cast<uint32_t>(color) & 0xFFFFFF, 1);
        g.drawCircle(p->x, p->y, radius);
        g.endFill();
      }
  }
}

void BubblesTransition::cleanup() {
  if (!rect) return;
  hide(rect);
  rect = nullptr;
}

RT_REFLECT(BubblesTransition, "com.quentyl.graphics.transitions.BubblesTransition", Transition) {
  c.factory([] { return std::static_pointer_cast<rt::Object>(std::make_shared<BubblesTransition>("", 0.0)); })
      .field("color", &BubblesTransition::color)
      .field("numBubbles", &BubblesTransition::numBubbles)
      .field("radius", &BubblesTransition::radius)
      .field("beginRadius", &BubblesTransition::beginRadius)
      .field("endRadius", &BubblesTransition::endRadius)
      .field("rect", &BubblesTransition::rect)
      .field("drawBitmap", &BubblesTransition::drawBitmap)
      .field("bubblePositions", &BubblesTransition::bubblePositions)
      .field("bubbleRect", &BubblesTransition::bubbleRect)
      .field("screenWidth", &BubblesTransition::screenWidth)
      .field("screenHeight", &BubblesTransition::screenHeight);
}

}  // namespace com::quentyl::graphics::transitions

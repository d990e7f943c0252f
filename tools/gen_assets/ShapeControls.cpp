/*
 * Draws the interface controls: a bevelled button, which the arrow and the cross draw first and
 * then mark in kMark, and a two-tone mouse pointer. Only drawButton returns a label box; the
 * arrow, cross and pointer return nothing and so carry no label.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "ArtColors.h"
#include "ShapeKinds.h"

namespace gen {

namespace {
constexpr uint32_t kMark = 0xFFF2EADA;
}  // namespace

// A raised button: a dark rim, a light top edge and a shaded bottom edge.
Box drawButton(Drawing& d, const Box& b, uint32_t color) {
  // The corner radius is a quarter of the shorter side, held to 1..4 pixels: a 20 by 12 button
  // gets 3, a 60 by 40 one gets 4.
  const double r = std::clamp(std::min(b.w, b.h) / 4, 1.0, 4.0);
  d.roundRect(b.x, b.y, b.w, b.h, r, shade(color, -0.6));
  d.roundRect(b.x + 1, b.y + 1, b.w - 2, b.h - 2, r - 0.5, color);
  d.fill(b.x + r, b.y + 1, b.w - 2 * r, 1, shade(color, 0.35));
  d.fill(b.x + r, b.y + b.h - 2, b.w - 2 * r, 1, shade(color, -0.3));
  // The label box sits inside the rim and edges, 2 pixels in at the sides and 1 at the top and
  // bottom.
  return {b.x + 2, b.y + 1, b.w - 4, b.h - 2};
}

void drawArrow(Drawing& d, const Box& b, uint32_t color, int direction) {
  drawButton(d, b, color);
  const double cx = b.x + b.w / 2, cy = b.y + b.h / 2, s = std::min(b.w, b.h) * 0.3;
  std::vector<std::pair<double, double>> tri;
  // Direction 1 puts the tip to the right, 2 up, 3 down and any other value left, since y grows
  // downward.
  switch (direction) {
    case 1: tri = {{cx + s, cy}, {cx - s * 0.7, cy - s}, {cx - s * 0.7, cy + s}}; break;
    case 2: tri = {{cx, cy - s}, {cx + s, cy + s * 0.7}, {cx - s, cy + s * 0.7}}; break;
    case 3: tri = {{cx, cy + s}, {cx - s, cy - s * 0.7}, {cx + s, cy - s * 0.7}}; break;
    default: tri = {{cx - s, cy}, {cx + s * 0.7, cy + s}, {cx + s * 0.7, cy - s}}; break;
  }
  d.polygon(tri, kMark);
}

void drawCross(Drawing& d, const Box& b, uint32_t color) {
  drawButton(d, b, color);
  // The strokes keep 28% of the shorter side clear at each end and are an eighth of it thick, at
  // least 1: a 16 by 16 box gives an inset of 4.48 and a width of 2.
  const double m = std::min(b.w, b.h) * 0.28, t = std::max(1.0, std::min(b.w, b.h) / 8);
  d.line(b.x + m, b.y + m, b.x + b.w - m, b.y + b.h - m, t, kMark);
  d.line(b.x + b.w - m, b.y + m, b.x + m, b.y + b.h - m, t, kMark);
}

// A mouse pointer whose tip is the frame's top-left corner.
void drawPointer(Drawing& d, const Box& b, uint32_t color) {
  const double pts[][2] = {{0, 0}, {0, 0.85}, {0.28, 0.62}, {0.48, 1}, {0.64, 0.92}, {0.44, 0.56}, {0.78, 0.56}};
  std::vector<std::pair<double, double>> outer, inner;
  for (auto& p : pts) {
    outer.push_back({b.x + p[0] * b.w, b.y + p[1] * b.h});
    // The inner outline is the same shape shrunk into the box by about 1.5 pixels, so the first
    // polygon shows as a rim around it.
    inner.push_back({b.x + 1 + p[0] * (b.w - 3), b.y + 1.5 + p[1] * (b.h - 3.5)});
  }
  d.polygon(outer, 0xFF101010).polygon(inner, color);
}

}  // namespace gen

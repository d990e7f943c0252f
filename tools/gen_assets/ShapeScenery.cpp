/*
 * Draws the title screen's scenery: a house, pines, clouds and a fence. Each shape works in
 * fractions of its box, so it scales to any size, and returns a label box placed where the words
 * stay readable over it. The private pine helper serves both tree layouts.
 */
#include <algorithm>
#include <cmath>

#include "ArtColors.h"
#include "ShapeKinds.h"

namespace gen {

namespace {
constexpr uint32_t kDarkWindow = 0xFF14141C;

// Draws a trunk over the bottom 22% and three triangular tiers. Each tier starts 22% of h lower
// and is 42% tall, widening from 55% to 99% of w. Odd tiers are shaded by 0.08.
void pine(Drawing& d, double cx, double bottom, double w, double h, uint32_t color) {
  const double trunk = std::max(1.0, w * 0.14);
  d.fill(cx - trunk / 2, bottom - h * 0.22, trunk, h * 0.22, shade(color, -0.3));
  for (int tier = 0; tier < 3; ++tier) {
    const double top = bottom - h + tier * h * 0.22, base = top + h * 0.42;
    const double half = w / 2 * (0.55 + 0.22 * tier);
    d.polygon({{cx, top}, {cx + half, base}, {cx - half, base}}, tier % 2 ? shade(color, 0.08) : color);
  }
}
}  // namespace

// A house: a pitched roof, a wall with dark windows and a door.
Box drawHouse(Drawing& d, const Box& b, uint32_t color) {
  const double eaves = b.y + b.h * 0.38;
  d.polygon({{b.x + b.w / 2, b.y}, {b.x + b.w, eaves}, {b.x, eaves}}, shade(color, -0.35));
  d.fill(b.x + b.w * 0.06, eaves, b.w * 0.88, b.y + b.h - eaves, color);
  const double ww = b.w * 0.1, wh = b.h * 0.12;
  // Two rows of four windows; each gets a frame one pixel wider all round, then the dark pane.
  for (int row = 0; row < 2; ++row)
    for (double fx : {0.16, 0.34, 0.56, 0.74}) {
      const double x = b.x + b.w * fx, y = eaves + b.h * (0.06 + row * 0.22);
      d.fill(x - 1, y - 1, ww + 2, wh + 2, shade(color, -0.4)).fill(x, y, ww, wh, kDarkWindow);
    }
  d.fill(b.x + b.w * 0.45, b.y + b.h * 0.8, b.w * 0.1, b.h * 0.2, shade(color, -0.5));
  // The label sits high in the roof triangle, above the windows.
  return {b.x + b.w * 0.2, b.y + b.h * 0.14, b.w * 0.6, b.h * 0.18};
}

// One tall pine, or a row of them when the box is wide.
Box drawTree(Drawing& d, const Box& b, uint32_t color) {
  if (b.w <= b.h * 1.5) {
    pine(d, b.x + b.w / 2, b.y + b.h, b.w, b.h, color);
    return {b.x + b.w * 0.15, b.y + b.h * 0.55, b.w * 0.7, b.h * 0.1};
  }
  // Pines stand about 0.45 of the height apart: a 200 by 50 box gives 8 pines spaced 25 apart,
  // each drawn 32.5 wide so that neighbours overlap.
  const int count = std::max(2, static_cast<int>(b.w / (b.h * 0.45)));
  const double step = b.w / count;
  for (int i = 0; i < count; ++i) {
    // (i*7)%5 runs 0, 2, 4, 1, 3, giving heights from 70% to 100% of the box in an uneven order.
    const double h = b.h * (0.7 + 0.3 * ((i * 7) % 5) / 4.0);
    pine(d, b.x + step * (i + 0.5), b.y + b.h, step * 1.3, h, i % 2 ? shade(color, 0.06) : color);
  }
  return {b.x + b.w * 0.35, b.y + b.h * 0.8, b.w * 0.3, b.h * 0.2};
}

// A bank of cloud: overlapping puffs.
Box drawClouds(Drawing& d, const Box& b, uint32_t color, double phase) {
  // The whole bank drifts right by up to 5% of the width over the animation.
  const double shift = phase * b.w * 0.05;
  const double puffs[][3] = {{0.2, 0.6, 0.2}, {0.4, 0.45, 0.24}, {0.62, 0.5, 0.22}, {0.8, 0.62, 0.18}};
  for (auto& p : puffs) d.ellipse(b.x + b.w * p[0] + shift, b.y + b.h * p[1], b.w * p[2], b.h * 0.4, color);
  d.ellipse(b.x + b.w * 0.5 + shift, b.y + b.h * 0.4, b.w * 0.2, b.h * 0.22, shade(color, 0.12));
  return {b.x + b.w * 0.25, b.y, b.w * 0.5, b.h};
}

// A picket fence: two rails and pointed pales.
Box drawFence(Drawing& d, const Box& b, uint32_t color) {
  const double pale = std::max(2.0, b.h / 4), gap = pale * 0.8;
  d.fill(b.x, b.y + b.h * 0.35, b.w, std::max(1.0, b.h * 0.1), shade(color, -0.2));
  d.fill(b.x, b.y + b.h * 0.7, b.w, std::max(1.0, b.h * 0.1), shade(color, -0.2));
  // A pale is drawn only if it fits whole, so a box narrower than one pale gets just the rails.
  for (double x = b.x; x + pale <= b.x + b.w; x += pale + gap)
    d.polygon(
        {{x, b.y + pale / 2}, {x + pale / 2, b.y}, {x + pale, b.y + pale / 2}, {x + pale, b.y + b.h}, {x, b.y + b.h}},
        color);
  return {b.x + b.w * 0.3, b.y + pale / 2, b.w * 0.4, b.h - pale / 2};
}

}  // namespace gen

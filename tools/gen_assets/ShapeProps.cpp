#include <algorithm>
#include <cmath>

#include "ArtColors.h"
#include "ShapeKinds.h"

namespace gen {

// An item: a rounded tile with a shine that travels round its corner with the frames.
Box drawItem(Drawing& d, const Box& b, uint32_t color, double phase) {
  const double r = std::max(1.0, std::min(b.w, b.h) / 6);
  d.roundRect(b.x, b.y, b.w, b.h, r + 1, shade(color, -0.55));
  d.roundRect(b.x + 1, b.y + 1, b.w - 2, b.h - 2, r, color);
  d.roundRect(b.x + 2, b.y + 2, b.w - 4, std::max(1.0, b.h * 0.28), r, shade(color, 0.35));
  if (phase > 0) {
    const double sx = b.x + 3 + (b.w - 6) * phase, sy = b.y + 3, s = std::max(1.0, std::min(b.w, b.h) / 10);
    d.fill(sx - s, sy, 2 * s + 1, 1, 0xFFFFFFF0).fill(sx, sy - s, 1, 2 * s + 1, 0xFFFFFFF0);
  }
  return b.inset(2);
}

// A sheet of paper with a folded corner and ruled lines, or a framed picture (a moonlit
// hill) whose label goes on a plaque along its bottom.
Box drawPaper(Drawing& d, const Box& b, uint32_t color, bool picture, bool evil) {
  if (picture) {
    const double f = std::clamp(std::min(b.w, b.h) / 10, 1.0, 5.0);
    d.fill(b.x, b.y, b.w, b.h, shade(color, -0.3)).outline(b.x, b.y, b.w, b.h, 1, shade(color, -0.7));
    const Box in{b.x + f, b.y + f, b.w - 2 * f, b.h - 2 * f};
    d.fill(in.x, in.y, in.w, in.h, evil ? 0xFF3A1418 : 0xFF23304A);
    d.circle(in.x + in.w * 0.75, in.y + in.h * 0.28, std::min(in.w, in.h) * 0.12, 0xFFE8E0C0);
    d.polygon({{in.x, in.y + in.h * 0.7},
               {in.x + in.w * 0.35, in.y + in.h * 0.45},
               {in.x + in.w * 0.7, in.y + in.h * 0.65},
               {in.x + in.w, in.y + in.h * 0.55},
               {in.x + in.w, in.y + in.h},
               {in.x, in.y + in.h}},
              evil ? 0xFF200C0C : 0xFF1C2A1C);
    if (evil) {
      const double e = std::max(1.0, in.w / 14);
      d.fill(in.x + in.w * 0.4 - e, in.y + in.h * 0.4, e, e, 0xFFFF3020)
          .fill(in.x + in.w * 0.6, in.y + in.h * 0.4, e, e, 0xFFFF3020);
    }
    const double plaque = std::min(in.h * 0.4, 14.0);
    return {in.x, in.y + in.h - plaque, in.w, plaque};
  }
  const double fold = std::min(b.w, b.h) * 0.2;
  const uint32_t ink = shade(color, -0.35);
  d.polygon({{b.x, b.y}, {b.x + b.w - fold, b.y}, {b.x + b.w, b.y + fold}, {b.x + b.w, b.y + b.h}, {b.x, b.y + b.h}},
            shade(color, -0.5));
  d.polygon({{b.x + 1, b.y + 1},
             {b.x + b.w - fold, b.y + 1},
             {b.x + b.w - 1, b.y + fold},
             {b.x + b.w - 1, b.y + b.h - 1},
             {b.x + 1, b.y + b.h - 1}},
            color);
  d.polygon({{b.x + b.w - fold, b.y + 1}, {b.x + b.w - fold, b.y + fold}, {b.x + b.w - 1, b.y + fold}}, ink);
  for (double y = b.y + fold + 3; y < b.y + b.h - 3; y += 4)
    if (y < b.y + b.h * 0.3 || y > b.y + b.h * 0.7) d.fill(b.x + 3, y, b.w - 6, 1, ink);
  return {b.x + 2, b.y + b.h * 0.3, b.w - 4, b.h * 0.4};
}

// A door: its jamb, a leaf with two panels and a knob; opening, the leaf swings away
// from the dark behind it.
Box drawDoor(Drawing& d, const Box& b, uint32_t color, double phase, bool opening) {
  const double jamb = std::clamp(b.w / 12, 1.0, 4.0);
  d.fill(b.x, b.y, b.w, b.h, shade(color, -0.5));
  const Box gap{b.x + jamb, b.y + jamb, b.w - 2 * jamb, b.h - jamb};
  d.fill(gap.x, gap.y, gap.w, gap.h, 0xFF0C0A0A);
  const double leafW = gap.w * (opening ? 1 - 0.65 * phase : 1);
  d.fill(gap.x, gap.y, leafW, gap.h, color);
  // A wide, low door (a cabinet's) keeps room for its name in its upper panel.
  const double m = std::max(1.0, std::min(leafW, gap.h) / 8);
  const uint32_t panel = shade(color, -0.25);
  d.outline(gap.x + m, gap.y + m, leafW - 2 * m, gap.h * 0.4 - m, 1, panel);
  d.outline(gap.x + m, gap.y + gap.h * 0.45, leafW - 2 * m, gap.h * 0.55 - m, 1, panel);
  d.circle(gap.x + leafW - 2 * m, gap.y + gap.h * 0.55, std::max(1.0, b.w / 16), 0xFFE0C060);
  return {gap.x + m + 1, gap.y + m + 1, std::max(0.0, leafW - 2 * m - 2), gap.h * 0.4 - m - 2};
}

// Furniture and other props: a cabinet with a top, an inner panel and a marker that
// moves with the frames.
Box drawFurniture(Drawing& d, const Box& b, uint32_t color, double phase) {
  const double r = std::max(1.0, std::min(b.w, b.h) / 10);
  d.roundRect(b.x, b.y, b.w, b.h, r, shade(color, -0.5));
  d.roundRect(b.x + 1, b.y + 1, b.w - 2, b.h - 2, r, color);
  const double top = std::max(1.0, b.h * 0.12);
  d.fill(b.x + 1, b.y + 1, b.w - 2, top, shade(color, 0.25));
  d.outline(b.x + 3, b.y + top + 3, b.w - 6, b.h - top - 6, 1, shade(color, -0.3));
  if (phase > 0) d.fill(b.x + 3 + (b.w - 8) * phase, b.y + b.h - 4, 2, 2, shade(color, 0.6));
  return {b.x + 4, b.y + top + 4, b.w - 8, b.h - top - 8};
}

// A light: a soft disc, brighter towards its middle, that flickers with the frames; an
// opaque light is a lamp's glass.
Box drawGlow(Drawing& d, const Box& b, uint32_t color, double phase) {
  const double cx = b.x + b.w / 2, cy = b.y + b.h / 2, flicker = 1 - 0.12 * std::sin(phase * kTau);
  const uint32_t alpha = color >> 24;
  if (alpha < 255) {
    for (int i = 0; i < 5; ++i) {
      const double f = (1 - i * 0.18) * flicker;
      d.ellipse(cx, cy, b.w / 2 * f, b.h / 2 * f, withAlpha(color, alpha * (i + 1) / 6));
    }
    return {};
  }
  const double r = std::max(1.0, std::min(b.w, b.h) / 5);
  d.roundRect(b.x, b.y, b.w, b.h, r, shade(color, -0.55));
  d.roundRect(b.x + 1, b.y + 1, b.w - 2, b.h - 2, r, color);
  d.ellipse(cx, cy, b.w * 0.3 * flicker, b.h * 0.3 * flicker, shade(color, 0.55));
  return b.w >= 24 && b.h >= 24 ? b.inset(2) : Box{};
}

// An overlay: its own colour all over, with a grain that changes from frame to frame.
void drawEffect(Drawing& d, const Box& b, uint32_t color, int frame, int frames) {
  d.fill(b.x, b.y, b.w, b.h, color);
  if (frames < 2) return;
  const int w = std::max(1, static_cast<int>(b.w)), h = std::max(1, static_cast<int>(b.h));
  const uint32_t speck = withAlpha(color, std::min(255u, (color >> 24) * 3));
  for (int i = 0; i < w * h / 150; ++i) {
    const int x = (i * 73 + frame * 191) % w, y = (i * 151 + frame * 37 + i / w * 11) % h;
    d.fill(b.x + x, b.y + y, 1, 1, speck);
  }
}

}  // namespace gen

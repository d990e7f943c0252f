/*
 * Records shapes in game pixels as a list of operations and replays them onto a Raster at any
 * scale. Each builder appends one Op and returns the drawing for chaining. line becomes a filled
 * quadrilateral, or a square when its length is zero. key() writes the size, the background and
 * every Op as text. render() rounds each shape's left and right edges separately at the given
 * scale and lays labels out again at that scale.
 */
#include "Drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "LabelLayout.h"

namespace gen {

// Rounds halves upward: 2.5 gives 3, and −2.5 gives −2.
int Drawing::scaled(double v, double scale) { return static_cast<int>(std::floor(v * scale + 0.5)); }

Drawing& Drawing::fill(double x, double y, double w, double h, uint32_t argb) {
  ops_.push_back({Op::Fill, x, y, w, h, 0, argb, {}, {}, {}});
  return *this;
}
Drawing& Drawing::outline(double x, double y, double w, double h, double t, uint32_t argb) {
  ops_.push_back({Op::Outline, x, y, w, h, t, argb, {}, {}, {}});
  return *this;
}
Drawing& Drawing::roundRect(double x, double y, double w, double h, double radius, uint32_t argb) {
  ops_.push_back({Op::RoundRect, x, y, w, h, radius, argb, {}, {}, {}});
  return *this;
}
Drawing& Drawing::ellipse(double cx, double cy, double rx, double ry, uint32_t argb) {
  ops_.push_back({Op::Ellipse, cx, cy, rx, ry, 0, argb, {}, {}, {}});
  return *this;
}
Drawing& Drawing::polygon(std::vector<std::pair<double, double>> points, uint32_t argb) {
  ops_.push_back({Op::Polygon, 0, 0, 0, 0, 0, argb, {}, std::move(points), {}});
  return *this;
}
Drawing& Drawing::line(double x0, double y0, double x1, double y1, double t, uint32_t argb) {
  const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
  // A zero-length line becomes a t×t square centred on the point.
  if (len <= 0) return fill(x0 - t / 2, y0 - t / 2, t, t, argb);
  // The normal of the stroke, scaled to half the thickness. For example, a horizontal line with t
  // 2 gives nx 0 and ny 1, so the band spans y0−1 to y0+1.
  const double nx = -dy / len * t / 2, ny = dx / len * t / 2;
  return polygon({{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}}, argb);
}
Drawing& Drawing::label(double x, double y, double w, double h, std::string text, LabelStyle style) {
  // The style's colour goes into argb; the whole style is kept for layout and for key().
  ops_.push_back({Op::Label, x, y, w, h, 0, style.color, std::move(text), {}, style});
  return *this;
}

std::string Drawing::key() const {
  std::string k = std::to_string(width_) + "x" + std::to_string(height_) + "/" + std::to_string(background_);
  char buf[200];
  for (const auto& op : ops_) {
    // Writes every field that render reads, including the label's shadow, dot size and fixed flag.
    // Coordinates are printed to four decimals, and the label text follows the fields unescaped.
    std::snprintf(buf, sizeof buf, "|%d %.4f %.4f %.4f %.4f %.4f %08x %08x %.3f%s ", static_cast<int>(op.kind), op.x,
                  op.y, op.w, op.h, op.t, op.argb, op.style.shadow, op.style.dots, op.style.fixed ? "=" : "");
    k += buf;
    k += op.text;
    for (auto& [px, py] : op.points) {
      std::snprintf(buf, sizeof buf, ",%.4f;%.4f", px, py);
      k += buf;
    }
  }
  return k;
}

void Drawing::renderLabel(Raster& r, const Op& op, double s) const {
  const int x = scaled(op.x, s), y = scaled(op.y, s);
  // Width and height come from the rounded far edge minus the rounded near edge, so boxes that
  // touch still touch after scaling. For example, x 1.3 and w 1.4 at scale 2 give x 3, a right
  // edge of 5 (from 5.4) and a width of 2.
  const int w = scaled(op.x + op.w, s) - x, h = scaled(op.y + op.h, s) - y;
  const int dot = std::max(1, scaled(op.style.dots, s));
  // In fixed mode the height is not passed, so only the width constrains the lines.
  const LabelLines fit = op.style.fixed ? fitLabelAt(op.text, w, dot) : fitLabel(op.text, w, h, dot);
  const int step = fit.lineStep() * fit.dot;
  // Centres the block of lines vertically; integer division drops any odd pixel.
  int top = y + (h - fit.height()) / 2;
  // The shadow's offset is half a dot, and never less than one pixel.
  const int shadow = std::max(1, fit.dot / 2);
  for (const auto& line : fit.lines) {
    const int left = x + (w - fit.face->textWidth(line) * fit.dot) / 2;
    // The shadow is drawn first, so the text covers it.
    if (op.style.shadow) r.drawText(left + shadow, top + shadow, line, fit.dot, op.style.shadow, *fit.face);
    r.drawText(left, top, line, fit.dot, op.argb, *fit.face);
    top += step;
  }
}

Raster Drawing::render(double s) const {
  Raster r(scaled(width_, s), scaled(height_, s), background_);
  for (const auto& op : ops_) {
    int x = scaled(op.x, s), y = scaled(op.y, s);
    // Every kind gets these rounded edges, though ellipses and polygons ignore them.
    int w = scaled(op.x + op.w, s) - x, h = scaled(op.y + op.h, s) - y;
    switch (op.kind) {
      case Op::Fill: r.fillRect(x, y, w, h, op.argb); break;
      case Op::Outline: r.strokeRect(x, y, w, h, std::max(1, scaled(op.t, s)), op.argb); break;
      case Op::RoundRect: r.fillRoundRect(x, y, w, h, scaled(op.t, s), op.argb); break;
      // Ellipses scale their centre and radii without rounding.
      case Op::Ellipse: r.fillEllipse(op.x * s, op.y * s, op.w * s, op.h * s, op.argb); break;
      case Op::Polygon: {
        auto pts = op.points;
        // Polygon points are scaled on a copy, without rounding.
        for (auto& p : pts) p = {p.first * s, p.second * s};
        r.fillPolygon(pts, op.argb);
        break;
      }
      case Op::Label: renderLabel(r, op, s); break;
    }
  }
  return r;
}

}  // namespace gen

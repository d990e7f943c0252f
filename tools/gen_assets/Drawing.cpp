#include "Drawing.h"

#include <algorithm>
#include <cmath>

namespace gen {

int Drawing::scaled(double v, double scale) { return static_cast<int>(std::floor(v * scale + 0.5)); }

Drawing& Drawing::fill(double x, double y, double w, double h, uint32_t argb) {
  ops_.push_back({Op::Fill, x, y, w, h, 0, argb, {}});
  return *this;
}
Drawing& Drawing::outline(double x, double y, double w, double h, double t, uint32_t argb) {
  ops_.push_back({Op::Outline, x, y, w, h, t, argb, {}});
  return *this;
}
Drawing& Drawing::circle(double cx, double cy, double r, uint32_t argb) {
  ops_.push_back({Op::Circle, cx, cy, r, r, 0, argb, {}});
  return *this;
}
Drawing& Drawing::text(double x, double y, std::string text, double dot, uint32_t argb) {
  ops_.push_back({Op::Text, x, y, 0, 0, dot, argb, std::move(text)});
  return *this;
}

Raster Drawing::render(double s) const {
  Raster r(scaled(width_, s), scaled(height_, s), background_);
  for (const auto& op : ops_) {
    int x = scaled(op.x, s), y = scaled(op.y, s);
    switch (op.kind) {
      case Op::Fill:
        r.fillRect(x, y, scaled(op.x + op.w, s) - x, scaled(op.y + op.h, s) - y, op.argb);
        break;
      case Op::Outline:
        r.strokeRect(x, y, scaled(op.x + op.w, s) - x, scaled(op.y + op.h, s) - y, std::max(1, scaled(op.t, s)), op.argb);
        break;
      case Op::Circle:
        r.fillCircle(op.x * s, op.y * s, op.w * s, op.argb);
        break;
      case Op::Text:
        r.drawText(x, y, op.text, std::max(1, scaled(op.t, s)), op.argb);
        break;
    }
  }
  return r;
}

}  // namespace gen

/*
 * Draws placeholder art into an RGBA byte buffer. Every shape is cut into horizontal spans, each
 * span into single pixels, and each pixel goes through paint, which blends a translucent colour
 * over what is there or lets put replace it. Clipping happens per pixel, so shapes may reach past
 * the picture's edges.
 */
#include "Raster.h"

#include <algorithm>
#include <cmath>

namespace gen {

// Sizes below one are raised to one, so the buffer is never empty. The fill uses put, so a
// translucent colour is stored as given, not blended over anything.
Raster::Raster(int width, int height, uint32_t argb)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) put(x, y, argb);
}

void Raster::put(int x, int y, uint32_t argb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  // The argument packs alpha in its top byte, but bytes are stored R, G, B, A; e.g. 0x80FF0000
  // stores 255, 0, 0, 128.
  pixels_[i] = static_cast<uint8_t>(argb >> 16);
  pixels_[i + 1] = static_cast<uint8_t>(argb >> 8);
  pixels_[i + 2] = static_cast<uint8_t>(argb);
  pixels_[i + 3] = static_cast<uint8_t>(argb >> 24);
}

// Source over destination, in whole numbers so that every run gives the same bytes.
void Raster::paint(int x, int y, uint32_t argb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const uint32_t sa = argb >> 24;
  size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  const uint32_t da = pixels_[i + 3];
  // With an opaque source or an empty destination there is nothing to blend, so the pixel is
  // simply replaced.
  if (sa == 255 || da == 0) return put(x, y, argb);
  if (sa == 0) return;
  const uint32_t outA = sa * 255 + da * (255 - sa);  // alpha times 255
  auto mix = [&](uint32_t s, uint32_t d) {
    // Each channel is weighted by its alpha and divided by outA, rounded to the nearest value.
    // E.g. white at alpha 128 over opaque black gives outA 65025 and (255*128*255 + 32512) / 65025
    // = 128.
    return static_cast<uint8_t>((s * sa * 255 + d * da * (255 - sa) + outA / 2) / outA);
  };
  pixels_[i] = mix((argb >> 16) & 255, pixels_[i]);
  pixels_[i + 1] = mix((argb >> 8) & 255, pixels_[i + 1]);
  pixels_[i + 2] = mix(argb & 255, pixels_[i + 2]);
  pixels_[i + 3] = static_cast<uint8_t>((outA + 127) / 255);
}

void Raster::span(int y, int x0, int x1, uint32_t argb) {
  if (y < 0 || y >= height_) return;
  for (int x = std::max(0, x0); x < std::min(width_, x1); ++x) paint(x, y, argb);
}

void Raster::fillRect(int x, int y, int w, int h, uint32_t argb) {
  for (int yy = std::max(0, y); yy < std::min(height_, y + h); ++yy) span(yy, x, x + w, argb);
}

void Raster::strokeRect(int x, int y, int w, int h, int t, uint32_t argb) {
  // Thickness is capped at half the shorter side so the bars never overlap; zero or less fills the
  // whole rectangle instead.
  t = std::min({t, w / 2, h / 2});
  if (t <= 0) return fillRect(x, y, w, h, argb);
  fillRect(x, y, w, t, argb);
  fillRect(x, y + h - t, w, t, argb);
  fillRect(x, y + t, t, h - 2 * t, argb);
  fillRect(x + w - t, y + t, t, h - 2 * t, argb);
}

void Raster::fillRoundRect(int x, int y, int w, int h, int r, uint32_t argb) {
  r = std::max(0, std::min({r, w / 2, h / 2}));
  for (int row = 0; row < h; ++row) {
    int inset = 0;
    const int fromEdge = std::min(row, h - 1 - row);
    if (fromEdge < r) {
      // Each corner row is measured at its middle. E.g. for r = 4, the first row has dy 3.5, and
      // sqrt(16 - 12.25) ≈ 1.94 rounds to 2, so that row is inset by 2 at each end.
      const double dy = r - fromEdge - 0.5;
      inset = r - static_cast<int>(std::floor(std::sqrt(std::max(0.0, r * r - dy * dy)) + 0.5));
    }
    span(y + row, x + inset, x + w - inset, argb);
  }
}

void Raster::fillEllipse(double cx, double cy, double rx, double ry, uint32_t argb) {
  if (rx <= 0 || ry <= 0) return;
  const int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
  for (int y = y0; y < y1; ++y) {
    const double dy = (y + 0.5 - cy) / ry;
    if (dy * dy > 1) continue;
    const double half = rx * std::sqrt(1 - dy * dy);
    span(y, static_cast<int>(std::lround(cx - half)), static_cast<int>(std::lround(cx + half)), argb);
  }
}

void Raster::fillPolygon(const std::vector<std::pair<double, double>>& pts, uint32_t argb) {
  if (pts.size() < 3) return;
  double top = pts[0].second, bottom = pts[0].second;
  for (auto& p : pts) top = std::min(top, p.second), bottom = std::max(bottom, p.second);
  std::vector<double> xs;
  for (int y = std::max(0, static_cast<int>(std::floor(top)));
       y < std::min(height_, static_cast<int>(std::ceil(bottom))); ++y) {
    const double sy = y + 0.5;
    xs.clear();
    for (size_t i = 0; i < pts.size(); ++i) {
      auto [ax, ay] = pts[i];
      auto [bx, by] = pts[(i + 1) % pts.size()];
      // An edge counts when exactly one of its ends is at or above the row's centre. A shared
      // vertex is then counted once, and a horizontal edge is skipped before it could divide by
      // zero.
      if ((ay <= sy) == (by <= sy)) continue;
      xs.push_back(ax + (sy - ay) * (bx - ax) / (by - ay));
    }
    std::sort(xs.begin(), xs.end());
    // Sorted crossings are filled in pairs: first to second, third to fourth, and so on.
    for (size_t i = 0; i + 1 < xs.size(); i += 2)
      span(y, static_cast<int>(std::lround(xs[i])), static_cast<int>(std::lround(xs[i + 1])), argb);
  }
}

int Raster::drawText(int x, int y, const std::string& text, int dot, uint32_t argb, const PixelFace& face) {
  for (char c : text) {
    const Glyph& g = face.glyph(c);
    for (int row = 0; row < face.height(); ++row)
      for (int col = 0; col < g.width; ++col)
        if (g.rows[static_cast<size_t>(row)] & (1u << (g.width - 1 - col)))
          fillRect(x + col * dot, y + row * dot, dot, dot, argb);
    x += face.advance(c) * dot;
  }
  return x;
}

}  // namespace gen

#include "Raster.h"

#include <algorithm>

#include "PixelFont.h"

namespace gen {

Raster::Raster(int width, int height, uint32_t argb)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4) {
  fillRect(0, 0, width_, height_, argb);
}

void Raster::set(int x, int y, uint32_t argb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  pixels_[i] = static_cast<uint8_t>(argb >> 16);
  pixels_[i + 1] = static_cast<uint8_t>(argb >> 8);
  pixels_[i + 2] = static_cast<uint8_t>(argb);
  pixels_[i + 3] = static_cast<uint8_t>(argb >> 24);
}

void Raster::fillRect(int x, int y, int w, int h, uint32_t argb) {
  for (int yy = std::max(0, y); yy < std::min(height_, y + h); ++yy)
    for (int xx = std::max(0, x); xx < std::min(width_, x + w); ++xx) set(xx, yy, argb);
}

void Raster::strokeRect(int x, int y, int w, int h, int t, uint32_t argb) {
  fillRect(x, y, w, t, argb);
  fillRect(x, y + h - t, w, t, argb);
  fillRect(x, y, t, h, argb);
  fillRect(x + w - t, y, t, h, argb);
}

void Raster::fillCircle(double cx, double cy, double r, uint32_t argb) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      if (dx * dx + dy * dy <= r * r) set(x, y, argb);
    }
}

int Raster::drawText(int x, int y, const std::string& text, int dot, uint32_t argb) {
  for (char c : text) {
    const auto& g = PixelFont::glyph(c);
    for (int row = 0; row < PixelFont::kHeight; ++row)
      for (int col = 0; col < PixelFont::kWidth; ++col)
        if (g[static_cast<size_t>(row)] & (0x10 >> col)) fillRect(x + col * dot, y + row * dot, dot, dot, argb);
    x += PixelFont::kAdvance * dot;
  }
  return x;
}

int Raster::textWidth(const std::string& text, int dot) {
  return static_cast<int>(text.size()) * PixelFont::kAdvance * dot;
}

void Raster::blit(const Raster& src, int x, int y) {
  for (int yy = 0; yy < src.height_; ++yy)
    for (int xx = 0; xx < src.width_; ++xx) {
      size_t i = (static_cast<size_t>(yy) * static_cast<size_t>(src.width_) + static_cast<size_t>(xx)) * 4;
      const auto& p = src.pixels_;
      set(x + xx, y + yy,
          static_cast<uint32_t>(p[i + 3]) << 24 | static_cast<uint32_t>(p[i]) << 16 | static_cast<uint32_t>(p[i + 1]) << 8 | p[i + 2]);
    }
}

}  // namespace gen

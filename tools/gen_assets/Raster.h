#pragma once
// An RGBA picture in memory with the few drawing operations placeholder art needs.

#include <cstdint>
#include <string>
#include <vector>

namespace gen {

class Raster {
 public:
  Raster(int width, int height, uint32_t argb = 0);

  int width() const { return width_; }
  int height() const { return height_; }
  // RGBA bytes, row by row.
  const std::vector<uint8_t>& pixels() const { return pixels_; }

  void fillRect(int x, int y, int w, int h, uint32_t argb);
  void strokeRect(int x, int y, int w, int h, int thickness, uint32_t argb);
  void fillCircle(double cx, double cy, double r, uint32_t argb);
  // Text in the pixel font, each font dot a dot x dot square; returns the pen's end x.
  int drawText(int x, int y, const std::string& text, int dot, uint32_t argb);
  // Copies src with its top-left corner at (x, y).
  void blit(const Raster& src, int x, int y);

  static int textWidth(const std::string& text, int dot);

 private:
  void set(int x, int y, uint32_t argb);
  int width_, height_;
  std::vector<uint8_t> pixels_;
};

}  // namespace gen

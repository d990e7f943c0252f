#pragma once
// An RGBA picture in memory with the few drawing operations placeholder art needs.
// Every operation paints over what is there (a translucent colour blends with it).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "PixelFont.h"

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
  // A rectangle with its corners cut round by radius r.
  void fillRoundRect(int x, int y, int w, int h, int r, uint32_t argb);
  void fillEllipse(double cx, double cy, double rx, double ry, uint32_t argb);
  // A polygon by its corners (even-odd rule), in pixels.
  void fillPolygon(const std::vector<std::pair<double, double>>& points, uint32_t argb);
  // Text in a dot face, each dot a dot x dot square, its cell's top at y; returns the
  // pen's end x.
  int drawText(int x, int y, const std::string& text, int dot, uint32_t argb,
               const PixelFace& face = PixelFace::regular());

 private:
  // Sets one pixel, replacing what is there.
  void put(int x, int y, uint32_t argb);
  void paint(int x, int y, uint32_t argb);
  void span(int y, int x0, int x1, uint32_t argb);
  int width_, height_;
  std::vector<uint8_t> pixels_;
};

}  // namespace gen

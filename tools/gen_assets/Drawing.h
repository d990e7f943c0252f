#pragma once
// A placeholder picture described once, in game pixels, and rendered for each image
// set by scaling every shape (so all five sets come from the one drawing).

#include <cstdint>
#include <string>
#include <vector>

#include "Raster.h"

namespace gen {

class Drawing {
 public:
  Drawing(int width, int height, uint32_t background = 0) : width_(width), height_(height), background_(background) {}

  Drawing& fill(double x, double y, double w, double h, uint32_t argb);
  Drawing& outline(double x, double y, double w, double h, double thickness, uint32_t argb);
  Drawing& circle(double cx, double cy, double r, uint32_t argb);
  Drawing& text(double x, double y, std::string text, double dot, uint32_t argb);

  int width() const { return width_; }
  int height() const { return height_; }
  // The picture at scale: sizes and positions multiplied and rounded.
  Raster render(double scale) const;

  static int scaled(double v, double scale);

 private:
  struct Op {
    enum Kind { Fill, Outline, Circle, Text } kind;
    double x, y, w, h, t;
    uint32_t argb;
    std::string text;
  };
  int width_, height_;
  uint32_t background_;
  std::vector<Op> ops_;
};

}  // namespace gen

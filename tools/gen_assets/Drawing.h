#pragma once
// A placeholder picture described once, in game pixels, and rendered for each image
// set by scaling every shape (so all five sets come from the one drawing). Labels are
// laid out anew at each scale, so that their letters are as large as the box allows
// there and always whole dots.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Raster.h"

namespace gen {

// How a label sits in its box.
struct LabelStyle {
  uint32_t color = 0xFFFFFFFF;
  uint32_t shadow = 0;  // a copy one step down and right, behind the text (0: none)
  double dots = 1;      // the largest dot in game pixels
  // Exactly `dots` (so that every label of a kind has one size), with words too long for
  // the box cut by hyphens.
  bool fixed = false;
};

class Drawing {
 public:
  Drawing(int width, int height, uint32_t background = 0) : width_(width), height_(height), background_(background) {}

  Drawing& fill(double x, double y, double w, double h, uint32_t argb);
  Drawing& outline(double x, double y, double w, double h, double thickness, uint32_t argb);
  Drawing& roundRect(double x, double y, double w, double h, double radius, uint32_t argb);
  Drawing& ellipse(double cx, double cy, double rx, double ry, uint32_t argb);
  Drawing& circle(double cx, double cy, double r, uint32_t argb) { return ellipse(cx, cy, r, r, argb); }
  Drawing& polygon(std::vector<std::pair<double, double>> points, uint32_t argb);
  // A straight stroke of the given thickness from (x0, y0) to (x1, y1).
  Drawing& line(double x0, double y0, double x1, double y1, double thickness, uint32_t argb);
  // Text fitted into the box: centred, broken into lines at blanks, in the largest
  // whole dots (up to style.dots game pixels) of the regular face that fit, else of the
  // small face; a word too long for any line is cut with a hyphen.
  Drawing& label(double x, double y, double w, double h, std::string text, LabelStyle style = {});

  int width() const { return width_; }
  int height() const { return height_; }
  // A text that differs between two drawings exactly when their pictures may differ.
  std::string key() const;
  // The picture at scale: sizes and positions multiplied and rounded.
  Raster render(double scale) const;

  static int scaled(double v, double scale);

 private:
  struct Op {
    enum Kind { Fill, Outline, RoundRect, Ellipse, Polygon, Label } kind;
    double x, y, w, h, t;
    uint32_t argb;
    std::string text;
    std::vector<std::pair<double, double>> points;
    LabelStyle style;
  };
  void renderLabel(Raster& r, const Op& op, double scale) const;
  int width_, height_;
  uint32_t background_;
  std::vector<Op> ops_;
};

}  // namespace gen

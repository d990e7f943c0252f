/*
 * Holds position and size as public doubles; right and bottom are derived as x + width and y +
 * height, and the containment and overlap tests use these half-open bounds.
 */
#pragma once
// An axis-aligned rectangle: position and size.

#include <algorithm>

#include "runtime/Reflect.h"

namespace platform {

class Rectangle : public rt::Object {
  RT_OBJECT(Rectangle)
  Rectangle() = default;
  Rectangle(double x_, double y_, double w, double h) : x(x_), y(y_), width(w), height(h) {}

  double left() const { return x; }
  double top() const { return y; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  // A negative width or height also counts as empty.
  bool isEmpty() const { return width <= 0 || height <= 0; }
  // Left and top edges are inside, right and bottom are not: (0, 0, 10, 10) contains (0, 0) but
  // not (10, 5).
  bool contains(double px, double py) const { return px >= x && px < x + width && py >= y && py < y + height; }
  bool intersects(const Rectangle& o) const {
    // Strict comparisons, so rectangles that only share an edge do not intersect.
    return o.x < x + width && x < o.x + o.width && o.y < y + height && y < o.y + o.height;
  }
  void setTo(double x_, double y_, double w, double h) {
    x = x_;
    y = y_;
    width = w;
    height = h;
  }
  std::string toString() const override;

  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

using RectanglePtr = std::shared_ptr<Rectangle>;

}  // namespace platform

#pragma once
// The display framework's 2D point: x and y, readable and writable by name.

#include <cmath>

#include "runtime/Reflect.h"

namespace platform {

class Point : public rt::Object {
  RT_OBJECT(Point)
  Point() = default;
  Point(double x_, double y_) : x(x_), y(y_) {}

  double length() const { return std::sqrt(x * x + y * y); }
  // Scales the point to the given length (a zero point stays zero).
  void normalize(double len) {
    double l = length();
    if (l > 0) {
      x = x / l * len;
      y = y / l * len;
    }
  }
  void setTo(double x_, double y_) {
    x = x_;
    y = y_;
  }
  std::string toString() const override;

  double x = 0;
  double y = 0;
};

using PointPtr = std::shared_ptr<Point>;
inline PointPtr makePoint(double x = 0, double y = 0) { return std::make_shared<Point>(x, y); }

}  // namespace platform

#pragma once
// A 2D affine matrix (a, b, c, d, tx, ty): a point (x, y) maps to
// (a*x + c*y + tx, b*x + d*y + ty).

#include "runtime/Reflect.h"

namespace platform {

class Matrix : public rt::Object {
  RT_OBJECT(Matrix)
  Matrix() = default;
  Matrix(double a_, double b_, double c_, double d_, double tx_, double ty_)
      : a(a_), b(b_), c(c_), d(d_), tx(tx_), ty(ty_) {}

  void identity() { *this = Matrix(); }
  void translate(double dx, double dy) {
    tx += dx;
    ty += dy;
  }
  void scale(double sx, double sy);
  void rotate(double radians);
  // this = this followed by m.
  void concat(const Matrix& m);
  void invert();
  void transform(double x, double y, double& ox, double& oy) const {
    ox = a * x + c * y + tx;
    oy = b * x + d * y + ty;
  }
  std::string toString() const override;

  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};

using MatrixPtr = std::shared_ptr<Matrix>;

}  // namespace platform

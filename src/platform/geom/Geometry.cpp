/*
 * Registers Point, Rectangle and Matrix for reflection, gives each a text form, and implements the
 * Matrix operations that are not inline. Matrix maps points as its header states, so concat(m)
 * applies this matrix first and m after it. rotate builds a rotation and concatenates it, and
 * scale multiplies whole output rows including the translation, so both act after the existing
 * transform. invert replaces the matrix in place.
 */
#include <cmath>

#include "platform/geom/Matrix.h"
#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"

namespace platform {

RT_REFLECT(Point, "platform.geom.Point", rt::Object) { c.field("x", &Point::x).field("y", &Point::y); }

RT_REFLECT(Rectangle, "platform.geom.Rectangle", rt::Object) {
  c.field("x", &Rectangle::x)
      .field("y", &Rectangle::y)
      .field("width", &Rectangle::width)
      .field("height", &Rectangle::height);
}

RT_REFLECT(Matrix, "platform.geom.Matrix", rt::Object) {
  c.field("a", &Matrix::a).field("b", &Matrix::b).field("c", &Matrix::c).field("d", &Matrix::d);
  c.field("tx", &Matrix::tx).field("ty", &Matrix::ty);
}

std::string Point::toString() const { return "(x=" + rt::formatFloat(x) + ", y=" + rt::formatFloat(y) + ")"; }

std::string Rectangle::toString() const {
  return "(x=" + rt::formatFloat(x) + ", y=" + rt::formatFloat(y) + ", w=" + rt::formatFloat(width) +
         ", h=" + rt::formatFloat(height) + ")";
}

std::string Matrix::toString() const {
  return "(a=" + rt::formatFloat(a) + ", b=" + rt::formatFloat(b) + ", c=" + rt::formatFloat(c) +
         ", d=" + rt::formatFloat(d) + ", tx=" + rt::formatFloat(tx) + ", ty=" + rt::formatFloat(ty) + ")";
}

void Matrix::scale(double sx, double sy) {
  // The x output terms (a, c, tx) scale by sx and the y output terms (b, d, ty) by sy. Example:
  // translate(10, 0) then scale(2, 3) gives tx = 20.
  a *= sx;
  b *= sy;
  c *= sx;
  d *= sy;
  tx *= sx;
  ty *= sy;
}

void Matrix::rotate(double r) {
  double cs = std::cos(r), sn = std::sin(r);
  // This rotation maps (1, 0) to (cos r, sin r); it is concatenated on the right, so the
  // translation rotates as well.
  Matrix m(cs, sn, -sn, cs, 0, 0);
  concat(m);
}

void Matrix::concat(const Matrix& m) {
  double na = a * m.a + b * m.c;
  double nb = a * m.b + b * m.d;
  double nc = c * m.a + d * m.c;
  double nd = c * m.b + d * m.d;
  // This matrix's translation is carried through m's linear part, then m's own translation is
  // added.
  double ntx = tx * m.a + ty * m.c + m.tx;
  double nty = tx * m.b + ty * m.d + m.ty;
  a = na;
  b = nb;
  c = nc;
  d = nd;
  tx = ntx;
  ty = nty;
}

void Matrix::invert() {
  double det = a * d - b * c;
  if (det == 0) {
    *this = Matrix(0, 0, 0, 0, -tx, -ty);
    return;
  }
  double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  // The inverse translation is minus the inverse linear part applied to (tx, ty). Example: a = d =
  // 2, tx = 10 gives ia = 0.5 and itx = -5.
  double itx = -(ia * tx + ic * ty);
  double ity = -(ib * tx + id * ty);
  *this = Matrix(ia, ib, ic, id, itx, ity);
}

}  // namespace platform

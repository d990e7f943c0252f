/*
 * Builds the colour maps used by the draw list from colour transforms and colour matrices,
 * composes them, and classifies them for folding into vertex colours.
 */
#include "platform/render/DrawList.h"

namespace platform::gl {

ColorAffine ColorAffine::fromTransform(const ColorTransform& ct, double alpha) {
  ColorAffine c;
  c.m[0][0] = ct.redMultiplier;
  c.m[1][1] = ct.greenMultiplier;
  c.m[2][2] = ct.blueMultiplier;
  c.m[3][3] = ct.alphaMultiplier * alpha;
  // Offsets arrive in 0..255 units while multipliers are plain factors, so the offsets are scaled
  // to the 0..1 units of the map.
  c.o[0] = ct.redOffset / 255.0;
  c.o[1] = ct.greenOffset / 255.0;
  c.o[2] = ct.blueOffset / 255.0;
  c.o[3] = ct.alphaOffset / 255.0;
  return c;
}

ColorAffine ColorAffine::fromMatrix(const ColorMatrix& cm) {
  ColorAffine c;
  for (int r = 0; r < 4; ++r) {
    // The source matrix is four rows of five: four factors, then an offset in 0..255 units.
    for (int k = 0; k < 4; ++k) c.m[r][k] = cm.m[static_cast<size_t>(r * 5 + k)];
    c.o[r] = cm.m[static_cast<size_t>(r * 5 + 4)] / 255.0;
  }
  return c;
}

ColorAffine ColorAffine::then(const ColorAffine& in) const {
  ColorAffine out;
  for (int r = 0; r < 4; ++r) {
    double off = o[r];
    for (int c = 0; c < 4; ++c) {
      double v = 0;
      for (int k = 0; k < 4; ++k) v += m[r][k] * in.m[k][c];
      out.m[r][c] = v;
      // The composite offset is o + m * in.o: an outer red factor of 0.5 after an inner red offset
      // of 0.2 gives 0.1.
      off += m[r][c] * in.o[c];
    }
    out.o[r] = off;
  }
  return out;
}

bool ColorAffine::isSimple() const {
  for (int r = 0; r < 4; ++r) {
    if (o[r] != 0) return false;
    for (int c = 0; c < 4; ++c) {
      if (r == c) {
        if (m[r][c] < 0 || m[r][c] > 1) return false;
      } else if (m[r][c] != 0) {
        return false;
      }
    }
  }
  return true;
}

bool ColorAffine::isIdentity() const {
  for (int r = 0; r < 4; ++r) {
    if (o[r] != 0) return false;
    for (int c = 0; c < 4; ++c)
      if (m[r][c] != (r == c ? 1 : 0)) return false;
  }
  return true;
}

}  // namespace platform::gl

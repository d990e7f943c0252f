/*
 * Builds, composes and applies 4 by 5 colour matrices held row by row in m, five coefficients to a
 * row. apply reads a pixel as red, green, blue, alpha in column order and rounds each result to
 * 0..255 through roundedChannel.
 */
#include "platform/display/ColorMatrix.h"

#include <algorithm>
#include <cmath>

#include "platform/display/ColorChannel.h"

namespace platform {

ColorMatrix ColorMatrix::greyscale() {
  // The weights sum to 1, so white stays white; alpha passes through unchanged.
  constexpr double r = 0.299, g = 0.587, b = 0.114;
  return ColorMatrix{{r, g, b, 0, 0, r, g, b, 0, 0, r, g, b, 0, 0, 0, 0, 0, 1, 0}};
}

// Composes s after this: the 4 by 4 part becomes S times M, and each new offset is s's offset plus
// s's row applied to this matrix's offsets.
void ColorMatrix::concat(const ColorMatrix& s) {
  std::array<double, 20> out{};
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      double v = 0;
      for (int k = 0; k < 4; ++k) v += s.m[row * 5 + k] * m[k * 5 + col];
      out[row * 5 + col] = v;
    }
    double off = s.m[row * 5 + 4];
    for (int k = 0; k < 4; ++k) off += s.m[row * 5 + k] * m[k * 5 + 4];
    out[row * 5 + 4] = off;
  }
  m = out;
}

// For example, the greyscale matrix on 0xFF00FF00 gives 0.587 × 255 = 149.685, rounded to 150, so
// 0xFF969696.
uint32_t ColorMatrix::apply(uint32_t argb) const {
  double in[4] = {static_cast<double>((argb >> 16) & 255), static_cast<double>((argb >> 8) & 255),
                  static_cast<double>(argb & 255), static_cast<double>(argb >> 24)};
  uint32_t out[4];
  for (int row = 0; row < 4; ++row) {
    double v = m[row * 5 + 4];
    for (int k = 0; k < 4; ++k) v += m[row * 5 + k] * in[k];
    out[row] = roundedChannel(v);
  }
  return out[3] << 24 | out[0] << 16 | out[1] << 8 | out[2];
}

}  // namespace platform

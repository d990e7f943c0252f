#pragma once
// A colour-matrix filter: 4 rows (red, green, blue, alpha) of 5 coefficients (the
// weights of red, green, blue and alpha, then an offset in 0..255 units), applied to
// unpremultiplied colour.

#include <array>
#include <cstdint>

namespace platform {

struct ColorMatrix {
  std::array<double, 20> m{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

  static ColorMatrix identity() { return ColorMatrix{}; }
  // Luminance grey: every colour channel becomes 0.299 r + 0.587 g + 0.114 b.
  static ColorMatrix greyscale();
  static ColorMatrix fromArray(const std::array<double, 20>& a) { return ColorMatrix{a}; }

  bool isIdentity() const { return m == identity().m; }
  // this = this followed by second (the affine product, offsets kept).
  void concat(const ColorMatrix& second);
  // The filter applied to one ARGB colour, channels clamped to 0..255.
  uint32_t apply(uint32_t argb) const;
};

}  // namespace platform

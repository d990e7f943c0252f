#pragma once
// A 5 by 7 dot font for labels in placeholder art and for the generated bitmap fonts.
// Lower-case letters share the capitals' shapes.

#include <array>
#include <cstdint>

namespace gen {

class PixelFont {
 public:
  static constexpr int kWidth = 5;
  static constexpr int kHeight = 7;
  static constexpr int kAdvance = 6;
  static constexpr char kFirst = 32;
  static constexpr char kLast = 126;

  // Seven rows, bit 4 the leftmost dot; unknown characters draw a box.
  static const std::array<uint8_t, 7>& glyph(char c);
};

}  // namespace gen

#pragma once
// The two dot faces of the placeholder art's labels and of the generated bitmap fonts:
// a regular face (capitals 7 dots high, lower-case letters with descenders, every
// printable ASCII character) and a small face (capitals 5 dots high, lower case drawn
// as capitals) for texts that must fit narrow places. Glyphs are proportional: each has
// its own width, and the pen moves one blank dot past it.

#include <array>
#include <cstdint>
#include <string>

namespace gen {

struct Glyph {
  int width = 0;
  // Row by row from the top; bit (width - 1 - column) set where the dot is on.
  std::array<uint8_t, 9> rows{};
};

class PixelFace {
 public:
  static constexpr char kFirst = 32;
  static constexpr char kLast = 126;

  static const PixelFace& regular();
  static const PixelFace& small();

  // Dots from the top of a glyph's cell to its bottom (descenders included), and from
  // its top to the baseline (the capitals' height).
  int height() const { return height_; }
  int capHeight() const { return capHeight_; }
  // Every character from kFirst to kLast has a glyph of its own; any other draws a box.
  bool has(char c) const;
  const Glyph& glyph(char c) const;
  int advance(char c) const { return glyph(c).width + 1; }
  // The dots from the first glyph's left edge to the last glyph's right edge.
  int textWidth(const std::string& text) const;

 private:
  PixelFace(int height, int capHeight, bool capitalsOnly, const char* const* table);
  int height_, capHeight_;
  bool capitalsOnly_;
  std::array<Glyph, 95> glyphs_{};
  std::array<bool, 95> present_{};
  Glyph box_;
};

}  // namespace gen

/*
 * Builds bitmap font faces from text glyph tables. The constructor parses each entry into rows of
 * bits and a width, rejects malformed or oversized entries, and keeps a hollow box for characters
 * the table lacks. The two faces are function-local statics built on first use. has and glyph fold
 * lower case to capitals on capitals-only faces, and textWidth sums the advances.
 */
#include "PixelFont.h"

#include <stdexcept>

namespace gen {

// The glyph tables (PixelGlyphs.cpp): one entry per character, the character, a blank,
// then its rows from the top separated by blanks ('#' a dot, '.' none); a null ends
// the table.
extern const char* const kRegularGlyphs[];
extern const char* const kSmallGlyphs[];

PixelFace::PixelFace(int height, int capHeight, bool capitalsOnly, const char* const* table)
    : height_(height), capHeight_(capHeight), capitalsOnly_(capitalsOnly) {
  for (; *table; ++table) {
    const std::string entry = *table;
    const char c = entry.at(0);
    // Throws for characters outside kFirst to kLast, for entries with no rows and for entries
    // without a blank after the character, so a bad table fails at the face's first use.
    if (c < kFirst || c > kLast || entry.size() < 3 || entry[1] != ' ') throw std::logic_error("bad glyph: " + entry);
    Glyph g;
    size_t row = 0, start = 2;
    while (start < entry.size()) {
      size_t end = entry.find(' ', start);
      if (end == std::string::npos) end = entry.size();
      const std::string dots = entry.substr(start, end - start);
      // Rows are limited to 8 dots because each row is stored as one byte, and to the face's
      // height.
      if (row >= g.rows.size() || static_cast<int>(row) >= height || dots.size() > 8)
        throw std::logic_error(std::string("glyph too large: ") + c);
      if (row == 0) g.width = static_cast<int>(dots.size());
      if (static_cast<int>(dots.size()) != g.width) throw std::logic_error(std::string("ragged glyph: ") + c);
      for (size_t col = 0; col < dots.size(); ++col)
        if (dots[col] == '#') g.rows[row] |= static_cast<uint8_t>(1u << (dots.size() - 1 - col));
      ++row;
      start = end + 1;
    }
    glyphs_[static_cast<size_t>(c - kFirst)] = g;
    present_[static_cast<size_t>(c - kFirst)] = true;
  }
  // The fallback box: for the regular face's cap height of 7 it is 5 wide, with top and bottom
  // rows 0b11111 and middle rows 0b10001.
  box_.width = capHeight > 5 ? 5 : 3;
  for (int r = 0; r < capHeight; ++r)
    box_.rows[static_cast<size_t>(r)] =
        static_cast<uint8_t>(r == 0 || r == capHeight - 1 ? (1u << box_.width) - 1 : 1u | 1u << (box_.width - 1));
}

const PixelFace& PixelFace::regular() {
  static const PixelFace face(9, 7, false, kRegularGlyphs);
  return face;
}

const PixelFace& PixelFace::small() {
  static const PixelFace face(5, 5, true, kSmallGlyphs);
  return face;
}

bool PixelFace::has(char c) const {
  if (capitalsOnly_ && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return c >= kFirst && c <= kLast && present_[static_cast<size_t>(c - kFirst)];
}

const Glyph& PixelFace::glyph(char c) const {
  if (capitalsOnly_ && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return has(c) ? glyphs_[static_cast<size_t>(c - kFirst)] : box_;
}

int PixelFace::textWidth(const std::string& text) const {
  int w = 0;
  for (char c : text) w += advance(c);
  // One less than the summed advances, and 0 for empty text.
  return text.empty() ? 0 : w - 1;
}

}  // namespace gen

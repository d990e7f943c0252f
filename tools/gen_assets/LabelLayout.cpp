/*
 * Fits text into a box by trying whole dot sizes of the regular face, largest first, and then of
 * the small face, until the greedily broken lines fit both the width and the height. Words split
 * only at blanks. When no size fits, the small face at one dot is used with over-long words
 * hyphenated; fitLabelAt skips the search and uses a fixed dot.
 */
#include "LabelLayout.h"

#include <algorithm>

namespace gen {

namespace {

// Splits only on ' ': runs of blanks yield no empty words, and empty or all-blank text yields an
// empty list.
std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  std::string w;
  for (char c : text) {
    if (c == ' ') {
      if (!w.empty()) out.push_back(w), w.clear();
    } else {
      w += c;
    }
  }
  if (!w.empty()) out.push_back(w);
  return out;
}

// Greedy lines of at most `dots` wide; false when a word alone is wider.
bool breakLines(const std::vector<std::string>& ws, const PixelFace& face, int dots, std::vector<std::string>& lines) {
  lines.clear();
  for (const auto& w : ws) {
    if (face.textWidth(w) > dots) return false;
    if (!lines.empty() && face.textWidth(lines.back() + " " + w) <= dots)
      lines.back() += " " + w;
    else
      lines.push_back(w);
  }
  return true;
}

// Cuts words wider than the line into pieces that fit, each but the last ending in "-".
std::vector<std::string> hyphenated(const std::vector<std::string>& ws, const PixelFace& face, int dots) {
  std::vector<std::string> out;
  for (const auto& w : ws) {
    std::string rest = w;
    // Each pass takes the longest prefix that still fits with its hyphen. It never takes fewer
    // than one character, so even one very wide character still moves the cut forward.
    while (face.textWidth(rest) > dots && rest.size() > 1) {
      size_t n = rest.size() - 1;
      while (n > 1 && face.textWidth(rest.substr(0, n) + "-") > dots) --n;
      out.push_back(rest.substr(0, n) + "-");
      rest = rest.substr(n);
    }
    out.push_back(rest);
  }
  return out;
}

}  // namespace

int LabelLines::width() const {
  int w = 0;
  for (const auto& l : lines) w = std::max(w, face->textWidth(l));
  return w * dot;
}

int LabelLines::height() const {
  if (lines.empty()) return 0;
  // Every line but the last adds a full step, and the last adds only its capitals. Example: the
  // regular face with three lines at dot 2 gives (2 × 10 + 7) × 2 = 54.
  return (static_cast<int>(lines.size() - 1) * lineStep() + face->capHeight()) * dot;
}

LabelLines fitLabel(const std::string& text, int width, int height, int maxDot) {
  const auto ws = words(text);
  LabelLines out;
  for (const PixelFace* face : {&PixelFace::regular(), &PixelFace::small()})
    for (int dot = std::max(1, maxDot); dot >= 1; --dot) {
      out.face = face;
      out.dot = dot;
      // width / dot is the line's width in the face's own dots, so at width 100 and dot 3 a line
      // holds 33.
      if (breakLines(ws, *face, width / dot, out.lines) && out.height() <= height) return out;
    }
  out.face = &PixelFace::small();
  out.dot = 1;
  out.cut = true;
  breakLines(hyphenated(ws, *out.face, std::max(1, width)), *out.face, std::max(1, width), out.lines);
  return out;
}

LabelLines fitLabelAt(const std::string& text, int width, int dot) {
  LabelLines out;
  out.dot = std::max(1, dot);
  const int dots = std::max(1, width / out.dot);
  breakLines(hyphenated(words(text), *out.face, dots), *out.face, dots, out.lines);
  return out;
}

}  // namespace gen

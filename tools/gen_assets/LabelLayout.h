#pragma once
// Fitting a label into a box of device pixels: the largest whole dot of the regular
// face, then of the small face, at which the text, broken into lines at blanks, fits;
// when nothing fits, the small face at one pixel with over-long words cut by hyphens.

#include <string>
#include <vector>

#include "PixelFont.h"

namespace gen {

struct LabelLines {
  const PixelFace* face = &PixelFace::regular();
  int dot = 1;
  std::vector<std::string> lines;
  // Nothing fitted: the small face at one dot, over-long words cut by hyphens.
  bool cut = false;
  // Dots from one line's top to the next line's top.
  int lineStep() const { return face->capHeight() + (face == &PixelFace::small() ? 2 : 3); }
  // Device pixels of the block: the widest line, and the lines' capitals top to bottom.
  int width() const;
  int height() const;
};

LabelLines fitLabel(const std::string& text, int width, int height, int maxDot);
// The regular face at exactly that dot, broken into lines at blanks, with words wider
// than the box cut by hyphens.
LabelLines fitLabelAt(const std::string& text, int width, int dot);

}  // namespace gen

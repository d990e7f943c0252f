#pragma once
// The picture of one frame of an actor: the shape of its kind in its colour, its label,
// the look of its animation (hovered, pressed, greyed, selected) and the frame's pose,
// so that the frames of an animation differ at a glance.

#include "ArtKinds.h"
#include "Drawing.h"

#include <string>
#include <vector>

namespace gen {

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
  Box inset(double by) const { return {x + by, y + by, w - 2 * by, h - 2 * by}; }
};

// Frame `frame` of `frames` of the subject in the look, filling the box. Returns the boxes
// its words cover on the screen (the label and the pose's caption; none for a subject
// without words), so that a room's layout can keep them clear of other things.
std::vector<Box> drawSubject(Drawing& d, const Box& box, const Subject& subject, const Look& look, int frame,
                             int frames);
// The box that a label of the text, fitted into the box, covers on the screen at 1920 by
// 1080 (drawing scale 4).
Box labelTextBox(const Box& box, const std::string& text, const LabelStyle& style = {});

}  // namespace gen

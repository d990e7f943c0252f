#pragma once
// The picture of one frame of an actor: the shape of its kind in its colour, its label,
// the look of its animation (hovered, pressed, greyed, selected) and the frame's pose,
// so that the frames of an animation differ at a glance.

#include "ArtKinds.h"
#include "Drawing.h"

namespace gen {

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
  Box inset(double by) const { return {x + by, y + by, w - 2 * by, h - 2 * by}; }
};

// Frame `frame` of `frames` of the subject in the look, filling the box.
void drawSubject(Drawing& d, const Box& box, const Subject& subject, const Look& look, int frame, int frames);

}  // namespace gen

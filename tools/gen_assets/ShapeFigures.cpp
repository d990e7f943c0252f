/*
 * Draws the two living subjects, a person and a creature, from layered primitives: each shape
 * first in a darkened edge colour one pixel larger, then again in the body colour. Both bob by
 * whole pixels with the phase. Each returns a label box over the body, clear of the head or the
 * eyes.
 */
#include <algorithm>
#include <cmath>

#include "ArtColors.h"
#include "ShapeKinds.h"

namespace gen {

namespace {
constexpr uint32_t kSkin = 0xFFE8C8A8, kEye = 0xFF201818;
}  // namespace

// A person: a head over a widening coat, arms that swing with the frames.
Box drawCharacter(Drawing& d, const Box& b, uint32_t color, double phase) {
  // The sine over a full turn, rounded, gives a bob of -1, 0 or 1 pixel, so the frames move in
  // whole steps.
  const double cx = b.x + b.w / 2, bob = std::round(std::sin(phase * kTau));
  // Head radius: a 40 by 80 box gives min(8, 12) = 8, and tiny boxes still get 2.
  const double r = std::max(2.0, std::min(b.w * 0.2, b.h * 0.15));
  const double headY = b.y + r + 1 + bob, shoulders = headY + r + 1, bottom = b.y + b.h - 1;
  const double top = b.w * 0.26, foot = b.w * 0.42;
  const uint32_t edge = shade(color, -0.5);
  d.polygon({{cx - top - 1, shoulders - 1},
             {cx + top + 1, shoulders - 1},
             {cx + foot + 1, bottom + 1},
             {cx - foot - 1, bottom + 1}},
            edge);
  d.polygon({{cx - top, shoulders}, {cx + top, shoulders}, {cx + foot, bottom}, {cx - foot, bottom}}, color);
  const double swing = std::sin(phase * kTau) * b.w * 0.08, arm = std::max(1.0, b.w * 0.06);
  // swing is added to one arm's end and subtracted from the other's, so the arms move in opposite
  // directions as the phase runs.
  d.line(cx - top, shoulders + 1, cx - top - b.w * 0.12 + swing, shoulders + b.h * 0.3, arm, edge);
  d.line(cx + top, shoulders + 1, cx + top + b.w * 0.12 - swing, shoulders + b.h * 0.3, arm, edge);
  d.circle(cx, headY, r + 1, shade(kSkin, -0.5)).circle(cx, headY, r, kSkin);
  const double eye = std::max(0.5, r / 4);
  d.fill(cx - r / 2 - eye / 2, headY - eye / 2, eye, eye, kEye)
      .fill(cx + r / 2 - eye / 2, headY - eye / 2, eye, eye, kEye);
  // The label spans the coat below the shoulders, one pixel in from its widest edge.
  return {cx - foot + 1, shoulders + 1, 2 * foot - 2, bottom - shoulders - 1};
}

// A creature: a dark body with a ragged hem and two bright eyes that look around.
Box drawCreature(Drawing& d, const Box& b, uint32_t color, double phase, bool evil) {
  const double cx = b.x + b.w / 2, bob = std::round(std::sin(phase * kTau));
  const double rx = b.w * 0.46, ry = b.h * 0.4, cy = b.y + b.h * 0.45 + bob;
  const uint32_t edge = shade(color, -0.45);
  d.ellipse(cx, cy, rx + 1, ry + 1, edge).ellipse(cx, cy, rx, ry, color);
  // The hem: teeth below the body.
  const int teeth = std::max(3, static_cast<int>(b.w / 8));
  const double tw = 2 * rx / teeth, hemY = cy + ry * 0.55;
  for (int i = 0; i < teeth; ++i) {
    const double x0 = cx - rx + i * tw;
    d.polygon({{x0, hemY}, {x0 + tw, hemY}, {x0 + tw / 2, std::min(b.y + b.h, cy + ry + b.h * 0.1)}}, color);
  }
  // look moves the pupils from -er/2 at phase 0 to nearly +er/2 at the end, so the eyes sweep
  // across over the animation.
  const double er = std::max(1.0, std::min(rx, ry) * 0.24), ey = cy - ry * 0.35, look = (phase - 0.5) * er;
  const uint32_t white = evil ? 0xFFE83020 : 0xFFF0E070;
  for (double ex : {cx - rx * 0.38, cx + rx * 0.38}) {
    d.ellipse(ex, ey, er, er * 0.8, white);
    d.ellipse(ex + look, ey, er * 0.45, er * 0.45, kEye);
  }
  // The label box starts just below the eyes and ends above the hem.
  return {cx - rx * 0.75, ey + er, rx * 1.5, cy + ry * 0.6 - ey - er};
}

}  // namespace gen

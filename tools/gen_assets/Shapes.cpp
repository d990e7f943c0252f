/*
 * Draws one frame of a subject. lookColor tints the subject's colour for the look's state, and the
 * kind picks a shape function from ShapeKinds.h that also yields a label box. State marks and a
 * pose marker are added, then the label and caption. The boxes those words cover are measured by
 * labelTextBox and returned, so layout checks can keep other things clear of them.
 */
#include "Shapes.h"

#include <algorithm>

#include "ArtColors.h"
#include "LabelLayout.h"
#include "Panels.h"
#include "ShapeKinds.h"

namespace gen {

namespace {

// Hover, Selected and Pressed only lighten or darken; Inactive greys twice and darkens. On and
// Evil keep the colour's alpha byte and mix masked channels of a shaded colour with fixed bits.
// States without a case, such as Unread, keep the colour.
uint32_t lookColor(uint32_t color, Look::State state) {
  switch (state) {
    case Look::Hover: return shade(color, 0.25);
    case Look::Pressed: return shade(color, -0.3);
    case Look::Inactive: return shade(greyed(greyed(color)), -0.45);
    case Look::Selected: return shade(color, 0.3);
    case Look::On: return (color & 0xFF000000) | (shade(color, 0.1) & 0x00C0FFC0) | 0x00205020;
    case Look::Off: return shade(greyed(color), -0.35);
    case Look::Evil: return (color & 0xFF000000) | (shade(color, -0.2) & 0x00FF8080) | 0x00400000;
    default: return color;
  }
}

}  // namespace

std::vector<Box> drawSubject(Drawing& d, const Box& box, const Subject& s, const Look& look, int frame, int frames) {
  std::vector<Box> words;
  if (s.kind == ArtKind::Hidden) return words;
  // phase is the frame's fraction of the animation: frame 2 of 4 gives 0.5. A single frame, or
  // frames of 0, gives 0, which also avoids dividing by zero.
  const double phase = frames > 1 ? static_cast<double>(frame) / frames : 0;
  const uint32_t color = lookColor(s.color, look.state);
  const bool evil = look.state == Look::Evil;
  // A pressed control sinks by one pixel.
  Box b = box;
  if (look.state == Look::Pressed) b.y += 1, b.h -= 1;
  Box labelBox;
  // ground is the colour the label is read against; kinds that put their label over another shade
  // set it in the switch below.
  uint32_t ground = color;
  LabelStyle style;
  switch (s.kind) {
    // Effects return before any marks or words are drawn.
    case ArtKind::Effect: drawEffect(d, b, color, frame, frames); return words;
    case ArtKind::Glow: labelBox = drawGlow(d, b, color, phase), ground = shade(color, 0.55); break;
    case ArtKind::Character: labelBox = drawCharacter(d, b, color, phase); break;
    case ArtKind::Creature: labelBox = drawCreature(d, b, color, phase, evil); break;
    case ArtKind::Item:
      labelBox = drawItem(d, b, color, phase);
      // The inventory's icons name their items in one size, however long the name.
      if (s.icon) style.dots = 0.5, style.fixed = true;
      break;
    case ArtKind::Paper:
      labelBox = drawPaper(d, b, color, s.picture, evil);
      // The plaque is darkened only when a label will go on it.
      if (s.picture && !s.label.empty()) d.fill(labelBox.x, labelBox.y, labelBox.w, labelBox.h, 0xC0100C08);
      if (s.picture) ground = 0xFF100C08;
      break;
    // A door swings only when it has more than one frame.
    case ArtKind::Door: labelBox = drawDoor(d, b, color, phase, frames > 1); break;
    case ArtKind::Furniture: labelBox = drawFurniture(d, b, color, phase); break;
    case ArtKind::House: labelBox = drawHouse(d, b, color), ground = shade(color, -0.35); break;
    case ArtKind::Tree: labelBox = drawTree(d, b, color); break;
    case ArtKind::Clouds: labelBox = drawClouds(d, b, color, phase); break;
    case ArtKind::Fence: labelBox = drawFence(d, b, color); break;
    // The logo is its own label: the whole box, in large dots, in the look's colour on black.
    case ArtKind::Logo: labelBox = b, ground = 0xFF000000, style.dots = 2, style.color = color; break;
    case ArtKind::Button: labelBox = drawButton(d, b, color); break;
    // Arrows, crosses and pointers leave labelBox empty, so the size test below gives them no
    // label.
    case ArtKind::Arrow: drawArrow(d, b, color, s.direction); break;
    case ArtKind::Close: drawCross(d, b, color); break;
    case ArtKind::Pointer: drawPointer(d, b, color); break;
    case ArtKind::Panel:
      framedPanel(d, b.x, b.y, b.w, b.h, color);
      labelBox = b.inset(std::min(b.w, b.h) / 6), ground = color;
      break;
    case ArtKind::Hidden: return words;
  }
  // The looks that mark a state beyond the colour.
  if (look.state == Look::Hover && s.kind != ArtKind::Panel) d.outline(b.x, b.y, b.w, b.h, 1, 0xFFF8F0C8);
  if (look.state == Look::Selected) d.outline(b.x, b.y, b.w, b.h, 2, 0xFFFFE070);
  if (look.state == Look::Unread) d.circle(b.x + b.w - 4, b.y + 4, std::max(2.0, b.w / 10), 0xFFE03020);
  // Glows and clouds already move with the phase; every other animated subject gets a 2-pixel mark
  // that moves along its bottom edge from frame to frame.
  if (frames > 1 && s.kind != ArtKind::Glow && s.kind != ArtKind::Clouds)
    d.fill(b.x + 1 + (b.w - 4) * phase, b.y + b.h - 2, 2, 1, inkOn(color));  // the pose marker

  // A label set on the look replaces the subject's own.
  const std::string label = look.label.empty() ? s.label : look.label;
  // A box too small for the small face's capitals gets no label.
  if (!label.empty() && labelBox.w >= 8 && labelBox.h >= 5) {
    if (s.kind != ArtKind::Logo) style.color = inkOn(ground);
    style.shadow = inkShadowOn(ground);
    // Scenery labels are made translucent and lose their shadow.
    if (s.kind == ArtKind::House || s.kind == ArtKind::Tree || s.kind == ArtKind::Clouds || s.kind == ArtKind::Fence)
      style.color = withAlpha(style.color, 0xA0), style.shadow = 0;
    d.label(labelBox.x, labelBox.y, labelBox.w, labelBox.h, label, style);
    words.push_back(labelTextBox(labelBox, label, style));
  }
  // A caption needs a box at least 40 tall and is skipped when it repeats the label.
  if (!look.caption.empty() && look.caption != label && b.h >= 40) {
    const Box caption{b.x + 2, b.y + b.h - 10, b.w - 4, 7};
    d.label(caption.x, caption.y, caption.w, caption.h, look.caption, {inkOn(ground), inkShadowOn(ground)});
    words.push_back(labelTextBox(caption, look.caption));
  }
  return words;
}

// Fits the text at scale 4, scales the result back to drawing units and centres it in the box: a
// 40-wide box with a 24-wide fit gives x + 8.
Box labelTextBox(const Box& box, const std::string& text, const LabelStyle& style) {
  constexpr double kScale = 4;
  const int x = Drawing::scaled(box.x, kScale), y = Drawing::scaled(box.y, kScale);
  // Width and height come from the scaled edges, so the size matches where the box's edges land
  // after scaling.
  const int w = Drawing::scaled(box.x + box.w, kScale) - x, h = Drawing::scaled(box.y + box.h, kScale) - y;
  const int dot = std::max(1, Drawing::scaled(style.dots, kScale));
  // A fixed style is fitted at its dot size by width alone; otherwise the fit can use the height
  // as well.
  const LabelLines fit = style.fixed ? fitLabelAt(text, w, dot) : fitLabel(text, w, h, dot);
  const double tw = fit.width() / kScale, th = fit.height() / kScale;
  return {box.x + (box.w - tw) / 2, box.y + (box.h - th) / 2, tw, th};
}

}  // namespace gen

/*
 * Wraps the drawing interface so each string, filled rectangle and rounded box drawn is also
 * appended to the shared GameRecords, with its stage position, layer, frame and the drawing
 * settings of the moment. The text and rectangle calls draw through G first and then record, while
 * box only records.
 */
#include "support/game/RecordingG.h"

#include "engine/models/Font.h"

namespace game_testing {

void RecordingG::drawString(const std::string& text, double tx, double ty) {
  G::drawString(text, tx, ty);
  DrawnText t;
  t.text = text;
  // G's x is in scaled units, so dividing by scaleX gives stage units: x 200 at scale 2 with tx 10
  // records 110.
  t.x = x / scaleX + tx;
  t.y = y / scaleY + ty;
  t.layer = layerOf_(graphics.get());
  // Either no font or the default font records -1.
  t.font = font && font != defaultFont ? font->ID : -1;
  t.alpha = alpha;
  t.frame = records_.frame;
  records_.texts.push_back(std::move(t));
}

void RecordingG::box(bool filled, double bx, double by, double w, double h, double corner, bool rounded) {
  DrawnBox b;
  b.filled = filled;
  b.rounded = rounded;
  b.x = x / scaleX + bx;
  b.y = y / scaleY + by;
  b.width = w;
  b.height = h;
  b.corner = corner;
  b.layer = layerOf_(graphics.get());
  b.alpha = alpha;
  b.fillColor = fillColor;
  b.strokeColor = strokeColor;
  b.strokeSize = strokeSize;
  b.frame = records_.frame;
  records_.boxes.push_back(b);
}

void RecordingG::fillRect(double bx, double by, double w, double h) {
  G::fillRect(bx, by, w, h);
  box(true, bx, by, w, h, 0, false);
}

void RecordingG::fillRoundRect(double bx, double by, double w, double h, double corner) {
  G::fillRoundRect(bx, by, w, h, corner);
  box(true, bx, by, w, h, corner);
}

void RecordingG::drawRoundRect(double bx, double by, double w, double h, double corner) {
  G::drawRoundRect(bx, by, w, h, corner);
  box(false, bx, by, w, h, corner);
}

}  // namespace game_testing

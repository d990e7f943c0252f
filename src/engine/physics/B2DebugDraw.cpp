/*
 * Turns Box2D's debug drawing callbacks into lines and fills on the target sprite's graphics,
 * multiplying physics coordinates by the draw scale; clear wipes what the previous step drew. With
 * no target every callback returns without drawing, DrawTransform through DrawSegment.
 */
#include "engine/physics/B2DebugDraw.h"

#include <algorithm>
#include <cmath>

namespace com::quentyl::physics {

namespace {

uint32_t rgb(const b2Color& c) {
  // Clamps each channel to 0..1, rounds it to a byte and packs the three as 0xRRGGBB; e.g. (1,
  // 0.5, 0) gives 255, 128, 0.
  auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

}  // namespace

RT_REFLECT(B2DebugDraw, "com.quentyl.physics.B2DebugDraw", rt::Object) { c.method("clear", &B2DebugDraw::clear); }

B2DebugDraw::B2DebugDraw(platform::SpritePtr target, double lineThickness, double drawScale, double fillAlpha,
                         uint32 flags)
    : target_(std::move(target)), lineThickness_(lineThickness), scale_(drawScale), fillAlpha_(fillAlpha) {
  SetFlags(flags);
}

void B2DebugDraw::clear() {
  if (target_) target_->graphics().clear();
}

void B2DebugDraw::outline(const b2Vec2* v, int32 count, const b2Color& color, double fill) {
  // Fewer than two vertices draw nothing; the final lineTo closes the outline back to the first
  // vertex.
  if (!target_ || count < 2) return;
  auto& g = target_->graphics();
  g.lineStyle(lineThickness_, rgb(color), 1);
  // A fill of 0 (plain polygons, or a fillAlpha of 0) draws the outline alone.
  if (fill > 0) g.beginFill(rgb(color), fill);
  g.moveTo(v[0].x * scale_, v[0].y * scale_);
  for (int32 i = 1; i < count; ++i) g.lineTo(v[i].x * scale_, v[i].y * scale_);
  g.lineTo(v[0].x * scale_, v[0].y * scale_);
  if (fill > 0) g.endFill();
}

void B2DebugDraw::DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
  outline(vertices, count, color, 0);
}

void B2DebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
  outline(vertices, count, color, fillAlpha_);
}

void B2DebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
  if (!target_) return;
  auto& g = target_->graphics();
  g.lineStyle(lineThickness_, rgb(color), 1);
  g.drawCircle(center.x * scale_, center.y * scale_, radius * scale_);
}

void B2DebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) {
  if (!target_) return;
  auto& g = target_->graphics();
  g.lineStyle(lineThickness_, rgb(color), 1);
  if (fillAlpha_ > 0) g.beginFill(rgb(color), fillAlpha_);
  g.drawCircle(center.x * scale_, center.y * scale_, radius * scale_);
  if (fillAlpha_ > 0) g.endFill();
  // Marks the body's rotation with a radius line from the center along its axis.
  const b2Vec2 tip = center + radius * axis;
  DrawSegment(center, tip, color);
}

void B2DebugDraw::DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) {
  if (!target_) return;
  auto& g = target_->graphics();
  g.lineStyle(lineThickness_, rgb(color), 1);
  g.moveTo(p1.x * scale_, p1.y * scale_);
  g.lineTo(p2.x * scale_, p2.y * scale_);
}

void B2DebugDraw::DrawTransform(const b2Transform& xf) {
  // Axes 0.4 physics units long, red for x and green for y, scaled like the shapes.
  DrawSegment(xf.p, xf.p + 0.4f * xf.q.GetXAxis(), b2Color(1, 0, 0));
  DrawSegment(xf.p, xf.p + 0.4f * xf.q.GetYAxis(), b2Color(0, 1, 0));
}

void B2DebugDraw::DrawPoint(const b2Vec2& p, float size, const b2Color& color) {
  if (!target_) return;
  auto& g = target_->graphics();
  g.lineStyleNone();
  g.beginFill(rgb(color), 1);
  // The size is not multiplied by the draw scale, so a point keeps its pixel size at any scale;
  // half the size serves as the radius.
  g.drawCircle(p.x * scale_, p.y * scale_, size * 0.5);
  g.endFill();
}

}  // namespace com::quentyl::physics

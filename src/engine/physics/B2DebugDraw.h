#pragma once
// The physics debug view: Box2D's debug drawing of shapes and joints as outlines on
// a sprite's graphics (the engine's debug layer), scaled from physics units to screen
// pixels. The engine asks the world to draw after each step while Engine::DEBUG_DRAW
// is set, clearing the previous drawing first.

#include <cstdint>
#include <memory>

#include <box2d/box2d.h>

#include "platform/display/Sprite.h"
#include "runtime/Reflect.h"

namespace com::quentyl::physics {

class B2DebugDraw : public rt::Object, public b2Draw {
  RT_OBJECT(B2DebugDraw)
 public:
  B2DebugDraw() = default;
  // drawScale: screen pixels per physics unit; fillAlpha: opacity of solid shapes'
  // fill (0: outlines only).
  B2DebugDraw(platform::SpritePtr target, double lineThickness, double drawScale, double fillAlpha, uint32 flags);

  void clear();
  const platform::SpritePtr& target() const { return target_; }

  void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
  void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
  void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
  void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) override;
  void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) override;
  void DrawTransform(const b2Transform& xf) override;
  void DrawPoint(const b2Vec2& p, float size, const b2Color& color) override;

 private:
  void outline(const b2Vec2* vertices, int32 count, const b2Color& color, double fill);

  platform::SpritePtr target_;
  double lineThickness_ = 1;
  double scale_ = 1;
  double fillAlpha_ = 0;
};

using B2DebugDrawPtr = std::shared_ptr<B2DebugDraw>;

}  // namespace com::quentyl::physics

/*
 * Each Shape creates its own Graphics when constructed and keeps it for life, exposing it for
 * drawing, handing it to the renderer and taking its content bounds from it.
 */
#pragma once
// A display object that only shows vector graphics.

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace platform {

class Shape : public DisplayObject {
  RT_OBJECT(Shape)
  Shape() : graphics_(std::make_shared<Graphics>()) {}

  Graphics& graphics() const { return *graphics_; }
  const GraphicsPtr& graphicsPtr() const { return graphics_; }
  const Graphics* drawnGraphics() const override { return graphics_.get(); }

 protected:
  // Bounds come from the graphics alone and are false when nothing has been drawn.
  bool localContentBounds(Rectangle& out) const override { return graphics_->bounds(out); }

 private:
  GraphicsPtr graphics_;
};

using ShapePtr = std::shared_ptr<Shape>;

}  // namespace platform

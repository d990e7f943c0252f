#pragma once
// A container with its own vector graphics, drawn below its children.

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace platform {

class Sprite : public DisplayObjectContainer {
  RT_OBJECT(Sprite)
  Sprite() : graphics_(std::make_shared<Graphics>()) {}

  Graphics& graphics() const { return *graphics_; }
  const GraphicsPtr& graphicsPtr() const { return graphics_; }
  const Graphics* drawnGraphics() const override { return graphics_.get(); }

 protected:
  bool localContentBounds(Rectangle& out) const override;

 private:
  GraphicsPtr graphics_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace platform

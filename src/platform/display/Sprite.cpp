/*
 * Registers Sprite for reflection and merges its own graphics bounds with its children's bounds
 * into one content rectangle.
 */
#include "platform/display/Sprite.h"

#include <algorithm>

namespace platform {

RT_REFLECT(Sprite, "platform.display.Sprite", DisplayObjectContainer) {
  c.property("graphics", &Sprite::graphicsPtr, nullptr);
}

// When both exist, the result is their union: g (0,0,10,10) and kids (5,5,10,10) give (0,0,15,15).
// When neither exists, out is left untouched.
bool Sprite::localContentBounds(Rectangle& out) const {
  Rectangle g, kids;
  bool hasG = graphics_->bounds(g);
  bool hasKids = DisplayObjectContainer::localContentBounds(kids);
  if (hasG && hasKids) {
    double x0 = std::min(g.x, kids.x), y0 = std::min(g.y, kids.y);
    out = Rectangle(x0, y0, std::max(g.right(), kids.right()) - x0, std::max(g.bottom(), kids.bottom()) - y0);
  } else if (hasG) {
    out = g;
  } else if (hasKids) {
    out = kids;
  }
  return hasG || hasKids;
}

}  // namespace platform

/*
 * Finds the mouse target by a depth-first walk over the stage's children from the topmost (last)
 * to the bottommost. A child's hit is checked before its container's own drawing.
 */
#include "platform/app/MouseTarget.h"

#include "platform/display/Graphics.h"

namespace platform {

namespace {

// Whether the object's own drawing (not its children's) covers the stage point.
bool ownContentHit(const DisplayObject& o, double x, double y) {
  Rectangle local;
  if (const Graphics* g = o.drawnGraphics()) {
    // This tests the drawing's bounding rectangle in stage coordinates, so a point in an empty
    // corner of a shape's bounds still hits.
    if (g->bounds(local) && transformBounds(o.concatenatedMatrix(), local).contains(x, y)) return true;
  }
  if (o.drawnBitmap()) {
    // A bitmap's content is its whole rectangle.
    return o.getBounds(o.stage()).contains(x, y);
  }
  return false;
}

DisplayObjectPtr hit(const DisplayObjectPtr& o, double x, double y) {
  // An invisible object hides its whole subtree.
  if (!o->visible()) return nullptr;
  if (auto c = std::dynamic_pointer_cast<DisplayObjectContainer>(o)) {
    const auto& kids = c->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      if (auto h = hit(*it, x, y)) {
        if (c->mouseChildren()) return h;
        // Without mouseChildren, a hit anywhere inside goes to the container itself. When the
        // container is not mouse-enabled it goes to nothing, and the parent's search moves on to
        // lower siblings.
        return c->mouseEnabled() ? o : nullptr;
      }
    }
  }
  return o->mouseEnabled() && ownContentHit(*o, x, y) ? o : nullptr;
}

}  // namespace

DisplayObjectPtr MouseTarget::find(const StagePtr& stage, double stageX, double stageY) {
  const auto& kids = stage->children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (auto h = hit(*it, stageX, stageY)) return h;
  return stage;
}

}  // namespace platform

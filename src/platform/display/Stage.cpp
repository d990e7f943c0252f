/*
 * Implements the stage's behaviour. Size changes dispatch resize, display states are passed to a
 * handler, and broadcasts start from the stage itself. Hit testing walks each child subtree
 * topmost first and tests an object's own content only after its children. The result then climbs
 * to ancestors that keep their children's mouse events or that take mouse events.
 */
#include "platform/display/Stage.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Graphics.h"

namespace platform {

// Registered without a factory; of these properties only frameRate has a setter.
RT_REFLECT(Stage, "platform.display.Stage", DisplayObjectContainer) {
  c.property("stageWidth", &Stage::stageWidth, nullptr).property("stageHeight", &Stage::stageHeight, nullptr);
  c.property("frameRate", &Stage::frameRate, &Stage::setFrameRate);
  c.property("mouseX", &Stage::mouseX, nullptr).property("mouseY", &Stage::mouseY, nullptr);
  c.noFactory();
}

void Stage::setSize(int32_t width, int32_t height) {
  // An unchanged size returns early, so resize is dispatched only on a real change.
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  dispatchEvent(Event::make(Event::RESIZE));
}

void Stage::setDisplayState(StageDisplayState s) {
  displayState_ = s;
  // Without a handler, the state is only recorded.
  if (displayStateHandler_) displayStateHandler_(s);
}

namespace {

// The topmost object under the point below o (o included), or null.
const DisplayObject* topmostUnder(const DisplayObject& o, double x, double y) {
  // An invisible object hides its whole subtree from hits.
  if (!o.visible()) return nullptr;
  // The point must lie inside the scroll rectangle, placed at the local origin with its width and
  // height, or the whole subtree is skipped.
  if (o.scrollRect()) {
    Point local = o.globalToLocal(Point(x, y));
    Rectangle r(0, 0, o.scrollRect()->width, o.scrollRect()->height);
    if (!r.contains(local.x, local.y)) return nullptr;
  }
  // Children are tried last to first, so the one on top wins, and any child wins over the object's
  // own content.
  if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&o))
    for (auto it = c->children().rbegin(); it != c->children().rend(); ++it)
      if (const DisplayObject* hit = topmostUnder(**it, x, y)) return hit;
  if (o.drawnGraphics() || o.drawnBitmap()) {
    Rectangle own;
    bool has = false;
    if (const Graphics* g = o.drawnGraphics()) has = g->bounds(own);
    // A bitmap's rectangle replaces the graphics bounds when an object has both.
    if (const Bitmap* b = o.drawnBitmap(); b && b->bitmapData()) {
      own = Rectangle(0, 0, b->bitmapData()->width(), b->bitmapData()->height());
      has = true;
    }
    Point local = o.globalToLocal(Point(x, y));
    if (has && own.contains(local.x, local.y)) return &o;
  }
  return nullptr;
}

}  // namespace

DisplayObjectPtr Stage::hitTarget(double stageX, double stageY) {
  const DisplayObject* hit = nullptr;
  // The stage's own content is never tested, only its children, topmost first, stopping at the
  // first hit.
  for (auto it = children().rbegin(); it != children().rend() && !hit; ++it) hit = topmostUnder(**it, stageX, stageY);
  // Every ancestor below the stage with mouseChildren off replaces the hit, so the highest such
  // ancestor ends up holding it. Then objects with mouse events disabled pass it to their parents,
  // which may reach the stage.
  if (hit) {
    // The highest ancestor that keeps its children's mouse events takes them.
    for (const DisplayObjectContainer* p = hit->parent(); p && p != this; p = p->parent())
      if (!p->mouseChildren()) hit = p;
    while (hit && hit != this && !hit->mouseEnabled()) hit = hit->parent();
  }
  // No hit, or a hit that climbed to the stage, returns the stage itself.
  if (!hit || hit == this) return std::static_pointer_cast<DisplayObject>(weak_from_this().lock());
  return std::static_pointer_cast<DisplayObject>(const_cast<DisplayObject*>(hit)->weak_from_this().lock());
}

void Stage::broadcast(const std::string& type) {
  // A stage not owned by a shared pointer locks to null and broadcasts nothing.
  auto self = std::static_pointer_cast<DisplayObject>(weak_from_this().lock());
  if (self) broadcastTo(self, type);
}

}  // namespace platform

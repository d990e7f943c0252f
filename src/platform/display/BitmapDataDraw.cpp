// Drawing display objects and bitmaps into a bitmap, through the renderer of the
// live GL context.
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/render/Renderer.h"
#include "runtime/Trace.h"

namespace platform {

// Passes the object with a null bitmap slot, so the renderer draws the display subtree; the bitmap
// overload below fills the other slot instead.
void BitmapData::draw(const DisplayObject& source, const Matrix* matrix, const ColorTransform* ct, BlendMode blend,
                      const Rectangle* clipRect, bool smoothing) {
  Renderer* r = Renderer::current();
  // Without a current renderer nothing is drawn and the pixels keep their content.
  if (!r) {
    RT_TRACE("BitmapData.draw needs a window (no GL context)");
    return;
  }
  r->drawToBitmap(*this, &source, nullptr, matrix, ct, blend, clipRect, smoothing);
}

void BitmapData::draw(const std::shared_ptr<BitmapData>& source, const Matrix* matrix, const ColorTransform* ct,
                      BlendMode blend, const Rectangle* clipRect, bool smoothing) {
  // A null source returns quietly, before the context check, so it gives no trace even when there
  // is no window.
  if (!source) return;
  Renderer* r = Renderer::current();
  if (!r) {
    RT_TRACE("BitmapData.draw needs a window (no GL context)");
    return;
  }
  r->drawToBitmap(*this, nullptr, source, matrix, ct, blend, clipRect, smoothing);
}

}  // namespace platform

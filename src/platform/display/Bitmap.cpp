/*
 * Registers Bitmap's reflected properties and gives its content bounds as the data's full pixel
 * rectangle at the origin.
 */
#include "platform/display/Bitmap.h"

namespace platform {

RT_REFLECT(Bitmap, "platform.display.Bitmap", DisplayObject) {
  c.property("bitmapData", &Bitmap::bitmapData, &Bitmap::setBitmapData);
  c.property("smoothing", &Bitmap::smoothing, &Bitmap::setSmoothing);
}

bool Bitmap::localContentBounds(Rectangle& out) const {
  // No data, or data of zero size such as after dispose, gives no bounds.
  if (!data_ || data_->width() <= 0 || data_->height() <= 0) return false;
  out = Rectangle(0, 0, data_->width(), data_->height());
  return true;
}

}  // namespace platform

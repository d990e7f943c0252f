#pragma once
// A display object that shows bitmap data at its origin, with smoothing and pixel
// snapping. The data can be replaced; several bitmaps may share one data.

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace platform {

enum class PixelSnapping : uint8_t { Never, Always, Auto };

class Bitmap : public DisplayObject {
  RT_OBJECT(Bitmap)
  explicit Bitmap(BitmapDataPtr data = nullptr, PixelSnapping snapping = PixelSnapping::Auto, bool smoothing = false)
      : data_(std::move(data)), snapping_(snapping), smoothing_(smoothing) {}

  const BitmapDataPtr& bitmapData() const { return data_; }
  void setBitmapData(BitmapDataPtr d) { data_ = std::move(d); }
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool v) { smoothing_ = v; }
  // Auto snaps to whole pixels when the bitmap is drawn unrotated at scale 1.
  PixelSnapping pixelSnapping() const { return snapping_; }
  void setPixelSnapping(PixelSnapping p) { snapping_ = p; }

  const Bitmap* drawnBitmap() const override { return this; }

 protected:
  bool localContentBounds(Rectangle& out) const override;

 private:
  BitmapDataPtr data_;
  PixelSnapping snapping_;
  bool smoothing_;
};

using BitmapPtr = std::shared_ptr<Bitmap>;

}  // namespace platform

#pragma once
// An image that scripts attach to an actor, the HUD or a scene layer: one bitmap with
// a position in display pixels (imgX, imgY: the bitmap's top-left corner while the
// wrapper is neither turned nor scaled) and a movable origin about which it turns and
// scales. The wrapper sits at (imgX + offsetX, imgY + offsetY) and the bitmap inside it
// at (-offsetX, -offsetY).

#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace com::quentyl::graphics {

class BitmapWrapper : public platform::Sprite {
  RT_OBJECT(BitmapWrapper)
 public:
  BitmapWrapper() : BitmapWrapper(nullptr) {}
  explicit BitmapWrapper(platform::BitmapPtr img);

  virtual double set_imgX(double value);
  virtual double get_imgX() const { return imgX_; }
  virtual double set_imgY(double value);
  virtual double get_imgY() const { return imgY_; }
  virtual bool set_smoothing(bool value);
  virtual bool get_smoothing() const;
  // Moves the origin to (x, y) of the bitmap without moving the image.
  virtual void setOrigin(double x, double y);

  platform::BitmapPtr img;
  double offsetX = 0, offsetY = 0;

 private:
  double imgX_ = 0, imgY_ = 0;
};

using BitmapWrapperPtr = std::shared_ptr<BitmapWrapper>;

}  // namespace com::quentyl::graphics

/*
 * Places a bitmap inside a sprite by an origin point. The inner bitmap sits at minus the origin,
 * so the sprite's own position, turning and scaling act about that point. imgX and imgY add the
 * origin back so that the image's top-left lands where asked.
 */
#include "engine/graphics/BitmapWrapper.h"

namespace com::quentyl::graphics {

// A null image is replaced by an empty bitmap, so img is not null after construction.
BitmapWrapper::BitmapWrapper(platform::BitmapPtr img_)
    : img(img_ ? std::move(img_) : std::make_shared<platform::Bitmap>()) {
  addChild(img);
}

double BitmapWrapper::set_imgX(double value) {
  setX(offsetX + value);
  imgX_ = value;
  return value;
}

double BitmapWrapper::set_imgY(double value) {
  setY(offsetY + value);
  imgY_ = value;
  return value;
}

bool BitmapWrapper::set_smoothing(bool value) {
  img->setSmoothing(value);
  return value;
}

bool BitmapWrapper::get_smoothing() const { return img->smoothing(); }

void BitmapWrapper::setOrigin(double x, double y) {
  // Moving the origin from (0, 0) to (10, 5) with the sprite at x 100 gives x 110 and inner x -10,
  // so the image stays where it was.
  setX(this->x() + (x - offsetX));
  setY(this->y() + (y - offsetY));
  offsetX = x;
  offsetY = y;
  img->setX(-x);
  img->setY(-y);
}

RT_REFLECT(BitmapWrapper, "com.quentyl.graphics.BitmapWrapper", platform::Sprite) {
  c.field("img", &BitmapWrapper::img)
      .field("offsetX", &BitmapWrapper::offsetX)
      .field("offsetY", &BitmapWrapper::offsetY)
      .property("imgX", &BitmapWrapper::get_imgX, &BitmapWrapper::set_imgX)
      .property("imgY", &BitmapWrapper::get_imgY, &BitmapWrapper::set_imgY)
      .property("smoothing", &BitmapWrapper::get_smoothing, &BitmapWrapper::set_smoothing)
      .method("set_imgX", &BitmapWrapper::set_imgX)
      .method("get_imgX", &BitmapWrapper::get_imgX)
      .method("set_imgY", &BitmapWrapper::set_imgY)
      .method("get_imgY", &BitmapWrapper::get_imgY)
      .method("set_smoothing", &BitmapWrapper::set_smoothing)
      .method("get_smoothing", &BitmapWrapper::get_smoothing)
      .method("setOrigin", &BitmapWrapper::setOrigin);
}

}  // namespace com::quentyl::graphics

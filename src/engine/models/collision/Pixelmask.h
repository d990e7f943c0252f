#pragma once
// A mask made from an image. Only its size is read: its tests never report a
// collision.

#include <cstdint>

#include "engine/models/collision/Hitbox.h"
#include "platform/display/BitmapData.h"

namespace com::quentyl::models::collision {

class Pixelmask : public Hitbox {
  RT_OBJECT(Pixelmask)
 public:
  // The source must be a bitmap: otherwise raises "Invalid Pixelmask source image.".
  explicit Pixelmask(const rt::Value& source, int32_t x = 0, int32_t y = 0);

  bool collideMask(Mask& other) override;
  bool collideHitbox(Hitbox& other) override;
  virtual bool collidePixelmask(Pixelmask& other);
  virtual platform::BitmapDataPtr get_data() const { return _data; }
  virtual platform::BitmapDataPtr set_data(const platform::BitmapDataPtr& data);

  int32_t threshold = 1;
  platform::BitmapDataPtr _data;

 private:
  // The scratch point at this mask's top-left corner in scene pixels.
  void placeCorner();
};

using PixelmaskPtr = std::shared_ptr<Pixelmask>;

}  // namespace com::quentyl::models::collision

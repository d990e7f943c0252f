#pragma once
// The four quarter-tile cells (in half-tile units) an autotile variant is built from.

#include "platform/geom/Point.h"
#include "runtime/Reflect.h"

namespace com::quentyl::models::scene {

class Corners : public rt::Object {
  RT_OBJECT(Corners)
 public:
  Corners() = default;
  Corners(platform::Point tl, platform::Point tr, platform::Point bl, platform::Point br)
      : tl(tl), tr(tr), bl(bl), br(br) {}
  platform::Point tl, tr, bl, br;
};

using CornersPtr = std::shared_ptr<Corners>;

}  // namespace com::quentyl::models::scene

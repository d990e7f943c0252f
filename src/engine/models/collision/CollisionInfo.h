#pragma once
// A small pooled record: the projection of a mask on an axis (min, max), the two masks
// and whether the pair is solid. Records come from the pool as they were put back.

#include <memory>
#include <vector>

#include "engine/models/collision/Mask.h"

namespace com::quentyl::models::collision {

class CollisionInfo : public rt::Object {
  RT_OBJECT(CollisionInfo)
 public:
  CollisionInfo() { reset(); }

  virtual void reset();

  // The last pooled record (not reset), or a new one.
  static std::shared_ptr<CollisionInfo> getCollisionInfo();
  // Puts the record back without resetting it.
  static void recycle(const std::shared_ptr<CollisionInfo>& info);

  double max = 0, min = 0;
  MaskPtr maskA, maskB;
  bool solidCollision = true;

  static inline std::vector<std::shared_ptr<CollisionInfo>> infoArray;
};

using CollisionInfoPtr = std::shared_ptr<CollisionInfo>;

}  // namespace com::quentyl::models::collision

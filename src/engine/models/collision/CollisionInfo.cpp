/*
 * Keeps a static pool of CollisionInfo records. getCollisionInfo pops the most recently recycled
 * record, or makes a new one, and recycle pushes a record back. Neither resets a pooled record, so
 * callers reset it or overwrite every field.
 */
#include "engine/models/collision/CollisionInfo.h"

namespace com::quentyl::models::collision {

void CollisionInfo::reset() {
  max = min = 0;
  maskA = maskB = nullptr;
  solidCollision = true;
}

std::shared_ptr<CollisionInfo> CollisionInfo::getCollisionInfo() {
  // A new record comes back reset by its constructor.
  if (infoArray.empty()) return std::make_shared<CollisionInfo>();
  auto info = std::move(infoArray.back());
  infoArray.pop_back();
  return info;
}

void CollisionInfo::recycle(const std::shared_ptr<CollisionInfo>& info) {
  // Null is ignored. There is no duplicate check, so a record pushed twice is handed out twice.
  if (info) infoArray.push_back(info);
}

RT_REFLECT(CollisionInfo, "com.quentyl.models.collision.CollisionInfo", rt::Object) {
  c.field("max", &CollisionInfo::max)
      .field("min", &CollisionInfo::min)
      .field("maskA", &CollisionInfo::maskA)
      .field("maskB", &CollisionInfo::maskB)
      .field("solidCollision", &CollisionInfo::solidCollision)
      .method("reset", &CollisionInfo::reset)
      .staticMethod("getCollisionInfo", &CollisionInfo::getCollisionInfo)
      .staticMethod("recycle", &CollisionInfo::recycle);
}

}  // namespace com::quentyl::models::collision

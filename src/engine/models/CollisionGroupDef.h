#pragma once
// A pair of groups that collide.

#include <cstdint>

#include "runtime/Reflect.h"

namespace com::quentyl::models {

class CollisionGroupDef : public rt::Object {
  RT_OBJECT(CollisionGroupDef)
 public:
  CollisionGroupDef() = default;
  CollisionGroupDef(int32_t group1, int32_t group2) : group1(group1), group2(group2) {}
  int32_t group1 = 0;
  int32_t group2 = 0;
};

}  // namespace com::quentyl::models

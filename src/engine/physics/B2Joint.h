#pragma once
// A joint of the physics world as scripts and the engine's joint table hold it: the
// Box2D joint and the engine's id of it. The joint is null once the world destroyed
// it (by destroyJoint, with one of its bodies, or with the world), so a kept handle
// never reaches freed memory.

#include <cstdint>
#include <memory>

#include "runtime/Reflect.h"

class b2Joint;

namespace com::quentyl::physics {

class B2Joint : public rt::Object {
  RT_OBJECT(B2Joint)
 public:
  B2Joint() = default;
  explicit B2Joint(b2Joint* joint_) : joint(joint_) {}

  b2Joint* joint = nullptr;
  int32_t ID = -1;
};

using B2JointPtr = std::shared_ptr<B2Joint>;

}  // namespace com::quentyl::physics

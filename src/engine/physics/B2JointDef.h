#pragma once
// A joint as a scene declares it: its kind (Box2D's joint type numbers: 3 distance
// for a stick joint, 1 revolute for a hinge, 2 for a sliding joint), the engine's id,
// the placement ids of its two actors and the values of its kind, as the document
// gives them (no unit conversion). The engine finds the actors when it loads the scene
// and makes the joint (Engine::loadJoints).

#include <cstdint>
#include <memory>

#include "runtime/Reflect.h"

namespace com::quentyl::physics {

class B2JointDef : public rt::Object {
  RT_OBJECT(B2JointDef)
 public:
  static constexpr int32_t REVOLUTE = 1;
  static constexpr int32_t LINE = 2;
  static constexpr int32_t DISTANCE = 3;

  int32_t type = 0;
  int32_t ID = 0;
  int32_t actor1 = 0;
  int32_t actor2 = 0;
  bool collideConnected = false;
  // Distance joints.
  double dampingRatio = 0;
  double frequencyHz = 0;
  // Revolute (angles) and line (translations) joints.
  bool enableLimit = false;
  bool enableMotor = false;
  double lower = 0;
  double upper = 0;
  double maxMotorTorque = 0;
  double maxMotorForce = 0;
  double motorSpeed = 0;
  // Line joints: the direction.
  double axisX = 1;
  double axisY = 0;
};

using B2JointDefPtr = std::shared_ptr<B2JointDef>;

}  // namespace com::quentyl::physics

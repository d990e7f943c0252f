/*
 * Registers each of the definition's sixteen fields (its kind, id, both actor placement ids and
 * the values of every joint kind) with the reflection runtime under the class's dotted name; the
 * kind constants are not reflected.
 */
#include "engine/physics/B2JointDef.h"

namespace com::quentyl::physics {

RT_REFLECT(B2JointDef, "com.quentyl.physics.B2JointDef", rt::Object) {
  c.field("type", &B2JointDef::type)
      .field("ID", &B2JointDef::ID)
      .field("actor1", &B2JointDef::actor1)
      .field("actor2", &B2JointDef::actor2)
      .field("collideConnected", &B2JointDef::collideConnected)
      .field("dampingRatio", &B2JointDef::dampingRatio)
      .field("frequencyHz", &B2JointDef::frequencyHz)
      .field("enableLimit", &B2JointDef::enableLimit)
      .field("enableMotor", &B2JointDef::enableMotor)
      .field("lower", &B2JointDef::lower)
      .field("upper", &B2JointDef::upper)
      .field("maxMotorTorque", &B2JointDef::maxMotorTorque)
      .field("maxMotorForce", &B2JointDef::maxMotorForce)
      .field("motorSpeed", &B2JointDef::motorSpeed)
      .field("axisX", &B2JointDef::axisX)
      .field("axisY", &B2JointDef::axisY);
}

}  // namespace com::quentyl::physics

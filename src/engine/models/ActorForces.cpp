// Actor: velocity, angle, angular velocity and the forces that change them. An actor
// without a body keeps its own speeds (physics units per second, degrees per second
// for turning); one with a body reads and writes the body.

#include <cmath>

#include <box2d/box2d.h>

#include "engine/models/Actor.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/utils/Mathematics.h"

namespace com::quentyl::models {

namespace {

// As b2Vec2::Normalize: a vector shorter than Box2D's epsilon is left as it is.
void normalize(double& x, double& y) {
  // For example, (3, 4) has length 5 and becomes (0.6, 0.8).
  double length = std::sqrt(x * x + y * y);
  if (length < b2_epsilon) return;
  x /= length;
  y /= length;
}

// Velocities, forces and angles as Box2D takes them: finite and within its range.
b2Vec2 vec(double x, double y) {
  // Each component goes through PhysicsLimits::magnitude before Box2D receives it.
  return b2Vec2(physics::PhysicsLimits::magnitude(x), physics::PhysicsLimits::magnitude(y));
}
float num(double v) { return physics::PhysicsLimits::magnitude(v); }

}  // namespace

// In physics mode 0 with a body, the body's velocity is read; otherwise the actor's own xSpeed.
double Actor::getXVelocity() { return physicsMode == 0 && body ? body->GetLinearVelocity().x : xSpeed; }

double Actor::getYVelocity() { return physicsMode == 0 && body ? body->GetLinearVelocity().y : ySpeed; }

void Actor::setXVelocity(double v) {
  if (physicsMode == 0 && body) {
    body->SetLinearVelocity(vec(v, body->GetLinearVelocity().y));
    // The body is woken so that a sleeping body takes up the new velocity on the next step.
    body->SetAwake(true);
  } else {
    xSpeed = v;
  }
}

void Actor::setYVelocity(double v) {
  if (physicsMode == 0 && body) {
    body->SetLinearVelocity(vec(body->GetLinearVelocity().x, v));
    body->SetAwake(true);
  } else {
    ySpeed = v;
  }
}

void Actor::setVelocity(double angle, double speed) {
  // The angle is in degrees. For example, angle 0 with speed 5 gives an x velocity of 5 and a y
  // velocity of 0.
  double a = angle * utils::DEG_TO_RAD;
  setXVelocity(std::cos(a) * speed);
  setYVelocity(std::sin(a) * speed);
}

void Actor::accelerateX(double dv) { setXVelocity(getXVelocity() + dv); }

void Actor::accelerateY(double dv) { setYVelocity(getYVelocity() + dv); }

void Actor::accelerate(double angle, double speed) {
  double a = angle * utils::DEG_TO_RAD;
  // Each component is added to the current velocity, and each axis is set through its own setter.
  setXVelocity(std::cos(a) * speed + getXVelocity());
  setYVelocity(std::sin(a) * speed + getYVelocity());
}

// Returns radians either way. Without a body, realAngle is kept in degrees and converted.
double Actor::getAngle() { return physicsMode == 0 && body ? body->GetAngle() : realAngle * utils::DEG_TO_RAD; }

double Actor::getAngleInDegrees() {
  return physicsMode == 0 && body ? body->GetAngle() * utils::RAD_TO_DEG : realAngle;
}

void Actor::setAngle(double angle, bool inRadians) {
  // A body takes radians, while realAngle holds degrees. inRadians selects which conversion runs.
  // updateMatrix marks the transform for rebuilding.
  if (physicsMode == 0 && body)
    body->SetTransform(body->GetPosition(), num(inRadians ? angle : angle * utils::DEG_TO_RAD));
  else
    realAngle = inRadians ? angle * utils::RAD_TO_DEG : angle;
  updateMatrix = true;
}

void Actor::rotate(double angle, bool inRadians) {
  if (physicsMode == 0 && body)
    body->SetTransform(body->GetPosition(), num(body->GetAngle() + (inRadians ? angle : angle * utils::DEG_TO_RAD)));
  else
    realAngle += inRadians ? angle * utils::RAD_TO_DEG : angle;
}

double Actor::getAngularVelocity() {
  // Returns radians per second either way. Without a body, rSpeed is kept in degrees per second.
  return physicsMode == 0 && body ? body->GetAngularVelocity() : rSpeed * utils::DEG_TO_RAD;
}

void Actor::setAngularVelocity(double w) {
  if (physicsMode == 0 && body) {
    body->SetAngularVelocity(num(w));
    body->SetAwake(true);
  } else {
    // The value is given in radians per second and stored in degrees per second.
    rSpeed = w * utils::RAD_TO_DEG;
  }
}

void Actor::changeAngularVelocity(double dw) {
  if (physicsMode == 0 && body) {
    body->SetAngularVelocity(num(body->GetAngularVelocity() + dw));
    body->SetAwake(true);
  } else {
    rSpeed += dw * utils::RAD_TO_DEG;
  }
}

void Actor::push(double dirX, double dirY, double magnitude) {
  if (physicsMode == 0 && body) {
    // A zero direction applies no force. Otherwise the force is the unit direction times the
    // magnitude, applied at the centre of mass.
    if (dirX == 0 && dirY == 0) return;
    normalize(dirX, dirY);
    body->ApplyForce(vec(dirX * magnitude, dirY * magnitude), body->GetWorldCenter(), true);
    return;
  }
  // Without a body, a hundredth of the magnitude is added to the velocity along the unit
  // direction. For example, push(3, 4, 100) adds 0.6 to x and 0.8 to y.
  normalize(dirX, dirY);
  accelerateX(dirX * magnitude * 0.01);
  accelerateY(dirY * magnitude * 0.01);
}

void Actor::pushInDirection(double angle, double speed) {
  // Turns the angle in degrees into a direction vector for push.
  push(std::cos(angle * utils::DEG_TO_RAD), std::sin(angle * utils::DEG_TO_RAD), speed);
}

void Actor::applyImpulse(double dirX, double dirY, double magnitude) {
  if (physicsMode == 0 && body) {
    if (dirX == 0 && dirY == 0) return;
    normalize(dirX, dirY);
    body->ApplyLinearImpulse(vec(dirX * magnitude, dirY * magnitude), body->GetWorldCenter(), true);
    return;
  }
  normalize(dirX, dirY);
  // This is the same as push without the 0.01 factor. For example, applyImpulse(0, 2, 5) adds 5 to
  // the y velocity.
  accelerateX(dirX * magnitude);
  accelerateY(dirY * magnitude);
}

void Actor::applyImpulseInDirection(double angle, double speed) {
  applyImpulse(std::cos(angle * utils::DEG_TO_RAD), std::sin(angle * utils::DEG_TO_RAD), speed);
}

void Actor::applyTorque(double torque) {
  if (physicsMode == 0 && body) {
    body->ApplyTorque(num(torque), true);
  } else if (!fixedRotation) {
    // Without a body, the torque is subtracted directly from rSpeed, unless rotation is fixed.
    rSpeed -= torque;
  }
}

}  // namespace com::quentyl::models

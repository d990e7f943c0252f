// Engine: the scene's joints, made by the world from Box2D 2.4 definitions and kept in
// the joint table under their ids. 2.4 differs from the joints the scenes were made
// for: a distance joint with a frequency becomes a spring over its whole range (2.4's
// distance joint is rigid only while its minimum and maximum length are equal), and a
// sliding (line) joint becomes a prismatic joint, which keeps the line, its limits and
// motor but also holds the two bodies' angle.

#include <cfloat>
#include <utility>

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/PhysicsWorld.h"
#include "runtime/Trace.h"

namespace com::quentyl {

using physics::PhysicsLimits;
using physics::PhysicsWorld;

namespace {

b2Vec2 vec(double x, double y) { return b2Vec2(PhysicsLimits::single(x), PhysicsLimits::single(y)); }

// The point a stick or sliding joint holds a body by: its centre of mass, or for a
// static body of an actor the middle of the actor's physics box.
b2Vec2 holdPoint(b2Body* body) {
  b2Vec2 local = body->GetLocalCenter();
  if (body->GetType() == b2_staticBody)
    if (auto* actor = PhysicsWorld::actorOf(body))
      local = vec(actor->getPhysicsWidth() * 0.5, actor->getPhysicsHeight() * 0.5);
  return local;
}

bool usable(b2Body* one, const char* kind) {
  if (one) return true;
  RT_TRACE(std::string("Skipped a ") + kind + " joint without its first body");
  return false;
}

}  // namespace

Engine::JointPtr Engine::enterJoint(physics::B2JointPtr joint, int32_t jointID) {
  if (!joint) return nullptr;
  if (jointID == -1) {
    addJoint(joint);
  } else {
    joint->ID = jointID;
    if (joints) joints->set(jointID, rt::Value(joint));
  }
  return joint;
}

Engine::JointPtr Engine::createStickJoint(b2Body* one, b2Body* two, int32_t jointID, bool collide, double damping,
                                          double frequency) {
  if (!world || !usable(one, "stick") || !two) return nullptr;
  b2DistanceJointDef def;
  def.Initialize(one, two, one->GetWorldPoint(holdPoint(one)), two->GetWorldPoint(holdPoint(two)));
  def.collideConnected = collide;
  def.minLength = def.maxLength = def.length;
  if (frequency > 0) {
    // A spring that pulls towards the length from any distance.
    b2LinearStiffness(def.stiffness, def.damping, PhysicsLimits::nonNegative(frequency),
                      PhysicsLimits::nonNegative(damping), one, two);
    def.minLength = 0;
    def.maxLength = FLT_MAX;
  }
  return enterJoint(world->createJoint(def), jointID);
}

Engine::JointPtr Engine::createCustomStickJoint(b2Body* one, double x1, double y1, b2Body* two, double x2, double y2) {
  if (!world || !usable(one, "stick") || !two) return nullptr;
  b2DistanceJointDef def;
  def.Initialize(one, two,
                 one->GetWorldPoint(
                     vec(PhysicsLimits::position(toPhysicalUnits(x1)), PhysicsLimits::position(toPhysicalUnits(y1)))),
                 two->GetWorldPoint(
                     vec(PhysicsLimits::position(toPhysicalUnits(x2)), PhysicsLimits::position(toPhysicalUnits(y2)))));
  def.minLength = def.maxLength = def.length;
  return enterJoint(world->createJoint(def), -1);
}

Engine::JointPtr Engine::createHingeJoint(b2Body* one, b2Body* two, const b2Vec2* anchor, int32_t jointID, bool collide,
                                          bool limit, bool motor, double lower, double upper, double torque,
                                          double speed) {
  if (!world || !usable(one, "hinge")) return nullptr;
  if (!two) two = world->groundBody();
  b2RevoluteJointDef def;
  def.bodyA = one;
  def.bodyB = two;
  // Without a point the joint holds body one at its centre of mass.
  const b2Vec2 local = anchor ? vec(PhysicsLimits::position(toPhysicalUnits(anchor->x)),
                                    PhysicsLimits::position(toPhysicalUnits(anchor->y)))
                              : one->GetLocalCenter();
  def.localAnchorA = local;
  def.localAnchorB = two->GetLocalPoint(one->GetWorldPoint(local));
  def.lowerAngle = PhysicsLimits::magnitude(lower);
  def.upperAngle = PhysicsLimits::magnitude(upper);
  def.collideConnected = collide;
  def.maxMotorTorque = PhysicsLimits::nonNegative(torque);
  def.enableLimit = limit;
  def.enableMotor = motor;
  def.motorSpeed = PhysicsLimits::magnitude(speed);
  return enterJoint(world->createJoint(def), jointID);
}

Engine::JointPtr Engine::createSlidingJoint(b2Body* one, b2Body* two, const b2Vec2* axis, int32_t jointID, bool collide,
                                            bool limit, bool motor, double lower, double upper, double force,
                                            double speed) {
  if (!world || !usable(one, "sliding")) return nullptr;
  if (!two) two = world->groundBody();
  b2Vec2 direction = axis && std::isfinite(axis->x) && std::isfinite(axis->y) ? *axis : b2Vec2(1, 0);
  // A direction too short to normalise slides along x.
  if (direction.Normalize() < b2_epsilon) direction.Set(1, 0);
  b2Vec2 anchor = one->GetWorldCenter();
  if (one->GetType() == b2_staticBody && PhysicsWorld::actorOf(one)) anchor = one->GetWorldPoint(holdPoint(one));
  b2PrismaticJointDef def;
  def.Initialize(one, two, anchor, direction);
  def.collideConnected = collide;
  def.enableLimit = limit;
  def.enableMotor = motor;
  def.lowerTranslation = PhysicsLimits::magnitude(toPhysicalUnits(lower));
  def.upperTranslation = PhysicsLimits::magnitude(toPhysicalUnits(upper));
  // Limits given the wrong way round bound the same stretch of the line (Box2D's
  // prismatic joint takes them only in order).
  if (def.lowerTranslation > def.upperTranslation) std::swap(def.lowerTranslation, def.upperTranslation);
  def.maxMotorForce = PhysicsLimits::nonNegative(force);
  def.motorSpeed = PhysicsLimits::magnitude(toPhysicalUnits(speed));
  return enterJoint(world->createJoint(def), jointID);
}

void Engine::addJoint(const JointPtr& joint) {
  if (!joint || !joints) return;
  joint->ID = nextJointID();
  joints->set(joint->ID, rt::Value(joint));
}

Engine::JointPtr Engine::getJoint(int32_t id) { return joints ? joints->get(id).as<physics::B2Joint>() : nullptr; }

void Engine::destroyJoint(const JointPtr& joint) {
  if (!joint) return;
  if (joints && joints->get(joint->ID).identity() == joint.get()) joints->remove(joint->ID);
  if (world) world->destroyJoint(joint);
}

int32_t Engine::nextJointID() {
  int32_t next = 0;
  if (joints)
    for (auto& [key, value] : *joints)
      if (auto* j = value.ptr<physics::B2Joint>()) next = std::max(next, j->ID + 1);
  return next;
}

}  // namespace com::quentyl

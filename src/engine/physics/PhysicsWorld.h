#pragma once
// The physics world of a scene: Box2D's world with the engine's contact listener and
// filter, the side records of its bodies and fixtures (BodyRecord, FixtureRecord,
// reached through Box2D's user data), its joints, and the passes that stock Box2D 2.4
// lacks.
//
// Bodies, fixtures and joints are made and destroyed only through this class, which
// keeps their records and checks what Box2D would abort on: shapes (ShapeCheck),
// numbers (PhysicsLimits), joints between one body and itself. Changes asked for
// while the world steps (from inside a contact callback) are deferred to the end of
// the step; what cannot wait (making a body or fixture) is refused with a trace.
//
// step() runs one fixed step: the active-area pass (Box2D 2.4 has no active area of
// its own: bodies outside the box, which the engine moves with the camera, are
// disabled, and enabled and woken again inside it; static and always-active bodies
// and pooled actors' bodies are left alone), paused bodies held asleep, Box2D's step,
// clearing the forces, the deferred changes, and a repair of any body whose state
// stopped being finite.
//
// Invariant: an actor's `body` is a live body of this world or null. Destroying a body
// here clears its actor's pointer; so does the world's own destruction.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/B2ContactFilter.h"
#include "engine/physics/B2ContactListener.h"
#include "engine/physics/B2Joint.h"
#include "engine/physics/BodyRecord.h"
#include "engine/physics/FixtureRecord.h"

namespace com::quentyl::physics {

class PhysicsWorld : public b2World {
 public:
  explicit PhysicsWorld(const b2Vec2& gravity);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // ---- Bodies and fixtures ----
  // A body with its record; null (traced) while the world steps. The definition's
  // numbers are brought into PhysicsLimits first.
  b2Body* createBody(b2BodyDef def, models::Actor* actor, int32_t groupID);
  // Ends the body's touching contacts (as Box2D does), clears its actor's pointer and
  // destroys it with its fixtures and joints.
  void destroyBody(b2Body* body);
  // A fixture with its record; null (traced) when Box2D could not take the shape. A
  // shape that would cancel a dynamic body's inertia gives no mass (density 0).
  b2Fixture* createFixture(b2Body* body, b2FixtureDef def, models::Actor* actor, int32_t groupID);
  void destroyFixture(b2Fixture* fixture);
  // Forgets the actor: its body and fixtures stay but no longer lead to it (an actor
  // being freed while its body is still in the world).
  static void detachActor(b2Body* body);

  static BodyRecord* recordOf(const b2Body* body);
  static FixtureRecord* recordOf(const b2Fixture* fixture);
  static models::Actor* actorOf(const b2Fixture* fixture);
  static models::Actor* actorOf(const b2Body* body);
  static PhysicsWorld* of(b2Body* body) { return static_cast<PhysicsWorld*>(body->GetWorld()); }

  // ---- Flags of the engine ----
  void setPaused(b2Body* body, bool paused);
  static void setAlwaysActive(b2Body* body, bool on);
  static void setIgnoreGravity(b2Body* body, bool on);
  static bool isIgnoringGravity(const b2Body* body) { return body->GetGravityScale() == 0; }
  // Where the actor's image lies from the body's position (physics units).
  static void setImageBox(b2Body* body, b2Vec2 origin, b2Vec2 size);

  // ---- Stepping ----
  void step(float seconds, int32_t velocityIterations, int32_t positionIterations, const b2AABB& activeArea);
  void updateActiveArea(const b2AABB& area);
  // Runs the change now, or after the step when the world is stepping.
  void whenUnlocked(std::function<void()> change);

  // ---- Joints ----
  // The static body at the origin that one-body joints hold on to.
  b2Body* groundBody();
  // The joint, or null (traced) when its bodies are missing, the same, or not of this
  // world, or while the world steps.
  B2JointPtr createJoint(const b2JointDef& def);
  void destroyJoint(const B2JointPtr& joint);
  // Every joint made here that still exists.
  size_t jointCount() const { return joints_.size(); }

  B2ContactListener contacts;
  B2ContactFilter filter;

 private:
  class Goodbye : public b2DestructionListener {
   public:
    explicit Goodbye(PhysicsWorld& world) : world_(world) {}
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

   private:
    PhysicsWorld& world_;
  };

  void forgetJoint(b2Joint* joint);
  void repairBodies();
  void runDeferred();

  Goodbye goodbye_{*this};
  b2Body* ground_ = nullptr;
  std::unordered_map<b2Joint*, B2JointPtr> joints_;
  std::vector<std::function<void()>> deferred_;
};

}  // namespace com::quentyl::physics

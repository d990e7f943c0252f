/*
 * Keeps each Box2D body and fixture paired with a heap record in its user data, and each joint
 * paired with a shared handle held in joints_. The destroy paths free a record only after Box2D
 * has made its last contact callbacks with it. While Step runs, calls that make things are refused
 * and calls that remove things are queued in deferred_, which runDeferred replays right after the
 * step. The destructor and the destruction listener keep actors and joint handles from pointing at
 * freed Box2D objects.
 */
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

#include "engine/models/Actor.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/ShapeCheck.h"
#include "runtime/Trace.h"

namespace com::quentyl::physics {

namespace {

bool finite(b2Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Clamps each coordinate to ±limit, and NaN becomes 0 through clamp's default fallback; worked:
// (2e7, NaN) with MAX_POSITION gives (1e7, 0).
b2Vec2 limited(b2Vec2 v, double limit) {
  return b2Vec2(PhysicsLimits::clamp(v.x, limit), PhysicsLimits::clamp(v.y, limit));
}

}  // namespace

// Gravity is clamped before b2World sees it; the three callbacks are members of this object, so
// the destructor must unhook them before they are destroyed.
PhysicsWorld::PhysicsWorld(const b2Vec2& gravity) : b2World(limited(gravity, PhysicsLimits::MAX_MAGNITUDE)) {
  SetContactListener(&contacts);
  SetContactFilter(&filter);
  SetDestructionListener(&goodbye_);
}

PhysicsWorld::~PhysicsWorld() {
  // Box2D frees everything without telling anyone: the records go first, and every
  // actor and joint handle lets go of what is about to be freed.
  contacts.forgetAll();
  // Frees every fixture record and body record, zeroing each user data pointer right after its
  // delete so nothing can read a freed record.
  for (b2Body* b = GetBodyList(); b; b = b->GetNext()) {
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      delete recordOf(f);
      f->GetUserData().pointer = 0;
    }
    if (BodyRecord* record = recordOf(b)) {
      // The actor's pointer is cleared only while it still names this body, which keeps an actor's
      // body live or null.
      if (record->actor && record->actor->body == b) record->actor->body = nullptr;
      delete record;
      b->GetUserData().pointer = 0;
    }
  }
  // Handles can outlive the world through shared pointers; a null joint makes a later destroyJoint
  // on them return at once.
  for (auto& [joint, handle] : joints_) handle->joint = nullptr;
  joints_.clear();
  // Members are destroyed before the b2World base, so its teardown must find no listener or filter
  // still registered.
  SetDestructionListener(nullptr);
  SetContactListener(nullptr);
  SetContactFilter(nullptr);
}

// A null body gives null; otherwise whatever pointer the user data holds, which is 0 once the
// record has been freed here.
BodyRecord* PhysicsWorld::recordOf(const b2Body* body) {
  return body ? reinterpret_cast<BodyRecord*>(const_cast<b2Body*>(body)->GetUserData().pointer) : nullptr;
}

FixtureRecord* PhysicsWorld::recordOf(const b2Fixture* fixture) {
  return fixture ? reinterpret_cast<FixtureRecord*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer) : nullptr;
}

// Null when the fixture is null, has no record, or its actor was detached.
models::Actor* PhysicsWorld::actorOf(const b2Fixture* fixture) {
  const FixtureRecord* record = recordOf(fixture);
  return record ? record->actor : nullptr;
}

models::Actor* PhysicsWorld::actorOf(const b2Body* body) {
  const BodyRecord* record = recordOf(body);
  return record ? record->actor : nullptr;
}

// Refused rather than deferred because the caller needs the body at once; the record's ownership
// passes to the world, to be freed by destroyBody or the destructor.
b2Body* PhysicsWorld::createBody(b2BodyDef def, models::Actor* actor, int32_t groupID) {
  if (IsLocked()) {
    RT_TRACE("A body cannot be made while the physics world steps");
    return nullptr;
  }
  def.position = limited(def.position, PhysicsLimits::MAX_POSITION);
  def.angle = PhysicsLimits::clamp(def.angle, PhysicsLimits::MAX_MAGNITUDE);
  def.linearVelocity = limited(def.linearVelocity, PhysicsLimits::MAX_MAGNITUDE);
  def.angularVelocity = PhysicsLimits::magnitude(def.angularVelocity);
  def.linearDamping = PhysicsLimits::nonNegative(def.linearDamping);
  def.angularDamping = PhysicsLimits::nonNegative(def.angularDamping);
  // Gravity scale is the one field whose NaN fallback is 1, so a bad value keeps normal gravity
  // instead of cancelling it.
  def.gravityScale = PhysicsLimits::clamp(def.gravityScale, PhysicsLimits::MAX_MAGNITUDE, 1);
  // Only actor and groupID are set; every flag and the image box start at their defaults.
  auto* record = new BodyRecord{actor, groupID};
  def.userData.pointer = reinterpret_cast<uintptr_t>(record);
  return CreateBody(&def);
}

// Static and allowed during a step because it only clears actor pointers in records, so contact
// callbacks that come later find no actor.
void PhysicsWorld::detachActor(b2Body* body) {
  if (!body) return;
  if (BodyRecord* record = recordOf(body)) record->actor = nullptr;
  for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
    if (FixtureRecord* record = recordOf(f)) record->actor = nullptr;
}

// The actor pointer and ground_ are cleared at once even when destruction is deferred, so nothing
// reaches the body through them for the rest of the step; a later groundBody call makes a new
// ground.
void PhysicsWorld::destroyBody(b2Body* body) {
  if (!body) return;
  BodyRecord* record = recordOf(body);
  if (record && record->actor && record->actor->body == body) record->actor->body = nullptr;
  if (body == ground_) ground_ = nullptr;
  // While locked, the records are detached and this same method is queued; runDeferred calls it
  // again unlocked, and it then reaches DestroyBody.
  if (IsLocked()) {
    detachActor(body);
    deferred_.push_back([this, body] { destroyBody(body); });
    return;
  }
  // Box2D ends the touching contacts (the listener still finds the actors through the
  // fixture records), says goodbye to the joints and fixtures, then frees the body.
  DestroyBody(body);
  // Deleted only after DestroyBody, whose contact callbacks may still read it; the fixture records
  // are freed meanwhile in Goodbye::SayGoodbye.
  delete record;
}

b2Fixture* PhysicsWorld::createFixture(b2Body* body, b2FixtureDef def, models::Actor* actor, int32_t groupID) {
  // The shape is tested before ShapeCheck dereferences it; none of the refusals below creates a
  // record.
  if (!body || !def.shape) return nullptr;
  if (IsLocked()) {
    RT_TRACE("A fixture cannot be made while the physics world steps");
    return nullptr;
  }
  if (!ShapeCheck::usable(*def.shape)) {
    RT_TRACE(
        "Skipped a collision shape that the physics world cannot take (degenerate, a sliver, too small or too large)");
    return nullptr;
  }
  def.density = PhysicsLimits::density(def.density);
  def.friction = PhysicsLimits::nonNegative(def.friction);
  def.restitution = PhysicsLimits::nonNegative(def.restitution);
  // Only a dynamic body with a fixture of positive density has inertia at stake; the fixture is
  // still made, only without mass.
  if (body->GetType() == b2_dynamicBody && def.density > 0 && !ShapeCheck::keepsInertia(*def.shape)) {
    RT_TRACE("A collision shape far from its body's origin for its size gives the body no mass");
    def.density = 0;
  }
  auto* record = new FixtureRecord{actor, groupID};
  def.userData.pointer = reinterpret_cast<uintptr_t>(record);
  return body->CreateFixture(&def);
}

void PhysicsWorld::destroyFixture(b2Fixture* fixture) {
  if (!fixture) return;
  // As in destroyBody, the record's actor is cleared so the rest of the step's callbacks ignore
  // it, and the call is replayed after the step.
  if (IsLocked()) {
    if (FixtureRecord* record = recordOf(fixture)) record->actor = nullptr;
    deferred_.push_back([this, fixture] { destroyFixture(fixture); });
    return;
  }
  FixtureRecord* record = recordOf(fixture);
  // Ends the fixture's touching contacts while its record still names the actor.
  fixture->GetBody()->DestroyFixture(fixture);
  // Freed only after DestroyFixture, since the contact callbacks it triggers read this record.
  delete record;
}

void PhysicsWorld::setPaused(b2Body* body, bool paused) {
  BodyRecord* record = recordOf(body);
  // Nothing happens when the flag is unchanged, so pausing twice cannot overwrite the kept
  // velocities with those of a body already put to sleep.
  if (!record || record->paused == paused) return;
  record->paused = paused;
  if (paused) {
    record->pausedVelocity = body->GetLinearVelocity();
    record->pausedAngularVelocity = body->GetAngularVelocity();
    // While the world steps, the pass before the next step puts it to sleep.
    if (!IsLocked()) body->SetAwake(false);
  } else {
    // Resuming wakes the body and gives back the velocities saved when it was paused.
    body->SetAwake(true);
    body->SetLinearVelocity(record->pausedVelocity);
    body->SetAngularVelocity(record->pausedAngularVelocity);
  }
}

void PhysicsWorld::setAlwaysActive(b2Body* body, bool on) {
  if (BodyRecord* record = recordOf(body)) record->alwaysActive = on;
}

void PhysicsWorld::setIgnoreGravity(b2Body* body, bool on) {
  // The scale becomes exactly 0 or 1, so switching the flag off also resets any other scale;
  // isIgnoringGravity reads the flag back as scale 0.
  if (body) body->SetGravityScale(on ? 0.0f : 1.0f);
}

void PhysicsWorld::setImageBox(b2Body* body, b2Vec2 origin, b2Vec2 size) {
  BodyRecord* record = recordOf(body);
  if (!record) return;
  // A non-finite origin or size falls back to zero, which shrinks that part of the test box to the
  // body's position.
  record->origin = finite(origin) ? origin : b2Vec2(0, 0);
  record->size = finite(size) ? size : b2Vec2(0, 0);
}

// Queued changes run in the order they arrived, right after the step.
void PhysicsWorld::whenUnlocked(std::function<void()> change) {
  if (IsLocked())
    deferred_.push_back(std::move(change));
  else
    change();
}

void PhysicsWorld::updateActiveArea(const b2AABB& area) {
  for (b2Body* b = GetBodyList(); b; b = b->GetNext()) {
    // The side records lie apart from the bodies: ask for the next one ahead.
    if (b2Body* next = b->GetNext()) __builtin_prefetch(recordOf(next));
    BodyRecord* record = recordOf(b);
    if (!record) continue;
    // Done before the skip for static and always-active bodies, so those are held asleep too while
    // paused; running before every Step makes this the pass that keeps paused bodies still.
    if (record->paused && b->IsAwake()) b->SetAwake(false);
    if (record->alwaysActive || b->GetType() == b2_staticBody) continue;
    // Worked: position (10, 5), origin (-1, -2) and size (2, 4) give lo (9, 3) and hi (11, 7),
    // inside an area from (0, 0) to (20, 10).
    const b2Vec2 lo = b->GetPosition() + record->origin;
    const b2Vec2 hi = lo + record->size;
    // Overlap on both axes with inclusive edges: a box that only touches the area's border counts
    // as inside.
    const bool inside = lo.x <= area.upperBound.x && hi.x >= area.lowerBound.x && lo.y <= area.upperBound.y &&
                        hi.y >= area.lowerBound.y;
    // A body that keeps its state reads nothing of its actor.
    if (inside == b->IsEnabled()) continue;
    // Bodies of recycled actors keep whatever enabled state they have, wherever they are.
    if (record->actor && record->actor->recycled) continue;
    b->SetEnabled(inside);
    // A body entering the area is woken unless paused; one leaving is only disabled.
    if (inside && !record->paused) b->SetAwake(true);
  }
}

// The order matters: paused bodies must sleep before Step, deferred changes can run only once Step
// has unlocked the world, and repair comes last to see the results of both.
void PhysicsWorld::step(float seconds, int32_t velocityIterations, int32_t positionIterations, const b2AABB& area) {
  updateActiveArea(area);
  Step(seconds, velocityIterations, positionIterations);
  // Box2D clears the forces at the end of its step unless told not to.
  if (!GetAutoClearForces()) ClearForces();
  runDeferred();
  repairBodies();
}

void PhysicsWorld::runDeferred() {
  // A deferred change may defer nothing further (the world is unlocked now), but it
  // may add to the list while it runs.
  for (size_t i = 0; i < deferred_.size(); ++i) {
    auto change = std::move(deferred_[i]);
    change();
  }
  // Cleared only after the loop, so changes appended during it have run too.
  deferred_.clear();
}

void PhysicsWorld::repairBodies() {
  for (b2Body* b = GetBodyList(); b; b = b->GetNext()) {
    const b2Vec2 p = b->GetPosition();
    const float a = b->GetAngle();
    if (finite(p) && std::isfinite(a) && finite(b->GetLinearVelocity()) && std::isfinite(b->GetAngularVelocity()))
      continue;
    RT_TRACE("A body's position or speed stopped being a number; it is stopped where it was last finite");
    // The body keeps its position and angle where they are still finite; otherwise it goes to the
    // origin or angle 0.
    b->SetTransform(finite(p) ? p : b2Vec2(0, 0), std::isfinite(a) ? a : 0.0f);
    if (b->GetType() == b2_staticBody) {
      // The solver can hand a static body the numbers of a body joined to it, but
      // Box2D sets no speed on a static body; making it static anew clears its speed.
      b->SetType(b2_kinematicBody);
      b->SetType(b2_staticBody);
    } else {
      b->SetLinearVelocity(b2Vec2(0, 0));
      b->SetAngularVelocity(0);
    }
  }
}

// Made lazily from a default body definition, which Box2D makes static at the origin; if creation
// is refused during a step, the null result is returned and the next call tries again.
b2Body* PhysicsWorld::groundBody() {
  if (!ground_) {
    b2BodyDef def;
    ground_ = createBody(def, nullptr, 0);
    setAlwaysActive(ground_, true);
  }
  return ground_;
}

B2JointPtr PhysicsWorld::createJoint(const b2JointDef& def) {
  if (IsLocked()) {
    RT_TRACE("A joint cannot be made while the physics world steps");
    return nullptr;
  }
  // The bodies must be two distinct bodies of this world.
  if (!def.bodyA || !def.bodyB || def.bodyA == def.bodyB || def.bodyA->GetWorld() != this ||
      def.bodyB->GetWorld() != this) {
    RT_TRACE("Skipped a joint that does not join two bodies of the scene");
    return nullptr;
  }
  b2Joint* joint = CreateJoint(&def);
  if (!joint) return nullptr;
  auto handle = std::make_shared<B2Joint>(joint);
  // The joint's user data holds the handle's raw pointer, while the map holds the shared handle
  // and keeps it alive as long as the joint exists.
  joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(handle.get());
  joints_.emplace(joint, handle);
  return handle;
}

void PhysicsWorld::destroyJoint(const B2JointPtr& handle) {
  if (!handle || !handle->joint) return;
  b2Joint* joint = handle->joint;
  // Queued while locked; the map check makes the replay harmless if the joint was destroyed with
  // one of its bodies in the meantime, since Goodbye then removed it.
  whenUnlocked([this, joint] {
    if (!joints_.count(joint)) return;
    DestroyJoint(joint);
    forgetJoint(joint);
  });
}

// Shared by explicit destruction and Goodbye: it clears the handle so its holders see a dead
// joint, and drops the map's reference.
void PhysicsWorld::forgetJoint(b2Joint* joint) {
  auto it = joints_.find(joint);
  if (it == joints_.end()) return;
  it->second->joint = nullptr;
  joints_.erase(it);
}

// Box2D calls this for the joints it destroys along with a body.
void PhysicsWorld::Goodbye::SayGoodbye(b2Joint* joint) { world_.forgetJoint(joint); }

// Called for each fixture of a body going through DestroyBody; the pointer is zeroed so no later
// lookup reads the freed record.
void PhysicsWorld::Goodbye::SayGoodbye(b2Fixture* fixture) {
  delete PhysicsWorld::recordOf(fixture);
  fixture->GetUserData().pointer = 0;
}

}  // namespace com::quentyl::physics

#pragma once
// What the engine keeps beside a Box2D body (the body's user data points here): its
// actor, its collision group, and the flags stock Box2D lacks. Ignoring gravity is
// Box2D's own gravity scale (0 while set).
//
// - alwaysActive: the body is left out of the engine's active-area pass, which
//   disables bodies outside the camera view (plus the off-screen margins) and enables
//   them again inside it (PhysicsWorld::updateActiveArea).
// - paused: the body is held asleep before every step, so it does not move on its
//   own; its velocities are kept aside and given back when it is resumed.
// - origin, size: where the actor's image lies from the body's position (physics
//   units); the active-area test uses that box.

#include <cstdint>

#include <box2d/box2d.h>

namespace com::quentyl::models {
class Actor;
}

namespace com::quentyl::physics {

struct BodyRecord {
  models::Actor* actor = nullptr;
  int32_t groupID = 0;
  bool alwaysActive = false;
  bool paused = false;
  b2Vec2 pausedVelocity{0, 0};
  float pausedAngularVelocity = 0;
  b2Vec2 origin{0, 0};
  b2Vec2 size{0, 0};
};

}  // namespace com::quentyl::physics

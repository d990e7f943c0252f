#pragma once
// Declarations of the Box2D types and the engine's physics definitions that headers
// name only through pointers, references and shared pointers, so that the headers
// every script includes (Engine.h, Actor.h) do not pull in Box2D. A source that uses
// the types includes <box2d/box2d.h> or the definition's own header.

#include <memory>

class b2Body;
class b2Contact;
class b2Fixture;
class b2Joint;
class b2PolygonShape;
class b2Shape;
class b2World;
struct b2AABB;
struct b2BodyDef;
struct b2MassData;
struct b2Vec2;

namespace com::quentyl::physics {

class B2BodyDef;
class B2FixtureDef;
class B2Joint;
class ContactRef;
class PhysicsWorld;
using B2BodyDefPtr = std::shared_ptr<B2BodyDef>;
using B2FixtureDefPtr = std::shared_ptr<B2FixtureDef>;
using B2JointPtr = std::shared_ptr<B2Joint>;
using ContactRefPtr = std::shared_ptr<ContactRef>;

}  // namespace com::quentyl::physics

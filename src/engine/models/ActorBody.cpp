// Actor: its Box2D body (physics mode 0): built from an actor type's body definition
// or from shapes, the shapes scripts add, the shapes following the actor's scale, and
// the physical properties. The engine's extra body flags live in the body's side
// record (physics::PhysicsWorld); every shape goes through the world's checks, so
// nothing here can reach a Box2D assertion. An actor of another mode, or one without
// a body, answers 0 and changes nothing.

#include <cmath>

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/models/GameModel.h"
#include "engine/physics/B2BodyDef.h"
#include "engine/physics/B2FixtureDef.h"
#include "engine/physics/B2PolygonShape.h"
#include "engine/physics/B2Shape.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeCheck.h"
#include "platform/geom/Point.h"
#include "runtime/Trace.h"

namespace com::quentyl::models {

using physics::PhysicsLimits;
using physics::PhysicsWorld;

namespace {

// Narrows each double coordinate through PhysicsLimits::single before building the vector, so
// every vertex and centre made in this file is narrowed the same way.
b2Vec2 vec(double x, double y) { return b2Vec2(PhysicsLimits::single(x), PhysicsLimits::single(y)); }

// The definition only borrows the shape pointer, so the shape must still be alive when the
// definition is passed to createFixture. Restitution is always 0 here; bounciness is changed
// afterwards, for all fixtures, by setBounciness.
b2FixtureDef fixtureOf(const b2Shape* shape, double friction, double density, bool sensor) {
  b2FixtureDef def;
  def.shape = shape;
  def.friction = static_cast<float>(friction);
  def.density = static_cast<float>(density);
  def.restitution = 0;
  def.isSensor = sensor;
  return def;
}

// The polygon of the vertices (physics units), cut into pieces when needed, each a
// fixture of density 1 in the actors' group (as Box2D's CreateFixture(shape, density)
// makes it, with its default friction).
void addPolygonFixtures(Actor& actor, const std::vector<b2Vec2>& vertices) {
  // Without a body there is no world to ask, so the outline is dropped.
  if (!actor.body) return;
  // The loop makes one fixture for each piece that fromOutline returns; if the outline yields no
  // piece, no fixture is made.
  auto* world = PhysicsWorld::of(actor.body);
  for (auto& piece : physics::B2PolygonShape::fromOutline(vertices))
    world->createFixture(actor.body, fixtureOf(piece.get(), 0.2, 1.0, false), &actor, GameModel::ACTOR_ID);
}

}  // namespace

// The definition is kept as bodyDef before the world check, so an actor built without a world
// still remembers it.
void Actor::initFromBody(const physics::B2BodyDefPtr& def) {
  if (!def) return;
  // This writes to the shared definition itself, not to the local copy made below, so allowSleep
  // stays off for every later use of the definition.
  def->def.allowSleep = false;
  bodyDef = def;
  if (!engine || !engine->world) return;
  b2BodyDef d = def->def;
  // The user data of the copy is cleared because the actor is handed to createBody as its own
  // argument.
  d.userData.pointer = 0;
  // The gravity scale comes from the definition's ignoreGravity flag: 0 when set, 1 otherwise.
  d.gravityScale = def->ignoreGravity ? 0.0f : 1.0f;
  body = engine->world->createBody(d, this, def->groupID);
}

// Builds a fresh definition at the display position converted to physics units, with no rotation
// and no sleeping, and keeps it as bodyDef even when no world exists.
void Actor::initBody(int32_t group, bool isSensor, bool isStationary, bool isKinematic, bool canRotate,
                     const rt::Value& shape) {
  auto def = std::make_shared<physics::B2BodyDef>();
  def->groupID = group;
  b2BodyDef& d = def->def;
  d.position =
      vec(Engine::toPhysicalUnits(platform::DisplayObject::x()), Engine::toPhysicalUnits(platform::DisplayObject::y()));
  d.angle = 0;
  d.fixedRotation = !canRotate;
  d.allowSleep = false;
  // A stationary actor stays static even if it is also marked kinematic. For example, isStationary
  // = true and isKinematic = true give b2_staticBody.
  d.type = isStationary ? b2_staticBody : isKinematic ? b2_kinematicBody : b2_dynamicBody;
  bodyDef = def;
  if (!engine || !engine->world) return;
  auto* world = engine->world.get();
  body = world->createBody(d, this, group);
  if (!body) return;

  // For a list, only items holding a B2Shape with a shape become fixtures, with friction 1 and
  // density 0.1. The isSensor argument is ignored on this path.
  if (auto list = shape.list()) {
    // Terrain outlines: solid fixtures in the terrain group.
    for (auto& item : list->items)
      if (auto s = item.as<physics::B2Shape>(); s && s->shape)
        world->createFixture(body, fixtureOf(s->shape.get(), 1.0, 0.1, false), this, GameModel::TERRAIN_ID);
    return;
  }
  std::vector<std::shared_ptr<b2Shape>> shapes;
  // A single shape keeps the INHERIT_ID group. A fixture definition brings its own shapes and
  // group. Any other value leaves the body with no fixture.
  int32_t fixtureGroup = GameModel::INHERIT_ID;
  if (auto s = shape.as<physics::B2Shape>()) {
    if (s->shape) shapes.push_back(s->shape);
  } else if (auto f = shape.as<physics::B2FixtureDef>()) {
    shapes = f->shapes();
    fixtureGroup = f->groupID;
    // A fixture definition can turn the sensor flag on but never off.
    isSensor = isSensor || f->isSensor;
  }
  for (auto& s : shapes) world->createFixture(body, fixtureOf(s.get(), 1.0, 0.1, isSensor), this, fixtureGroup);
}

// For a circle, only the radius is scaled and its centre stays put. A polygon has each vertex
// moved away from the centre by the factor: centre (0,0), vertex (1,2) and factor 2 give (2,4). On
// a false return the shape is left unchanged. Shapes other than circles and polygons are left
// untouched and report success.
bool Actor::scaleShape(b2Shape& shape, b2Vec2 centre, double factor) {
  if (shape.GetType() == b2Shape::e_circle) {
    auto& c = static_cast<b2CircleShape&>(shape);
    const double r = c.m_radius * factor;
    if (!physics::ShapeCheck::usableCircle(c.m_p, r)) return false;
    c.m_radius = PhysicsLimits::single(r);
    return true;
  }
  if (shape.GetType() != b2Shape::e_polygon) return true;
  auto& p = static_cast<b2PolygonShape&>(shape);
  std::vector<b2Vec2> v;
  for (int32 i = 0; i < p.m_count; ++i)
    v.push_back(
        vec(centre.x + factor * (p.m_vertices[i].x - centre.x), centre.y + factor * (p.m_vertices[i].y - centre.y)));
  auto scaled = physics::B2PolygonShape::asArray(v);
  if (!scaled) return false;
  p = *scaled;
  return true;
}

void Actor::scaleBody(double sx, double sy) {
  // The stored scales are divisors below, so a zero stored scale, or a zero or non-finite new one,
  // makes the call change nothing.
  if (physicsMode != 0 || !body || bodyScaleX == 0 || bodyScaleY == 0) return;
  if (!std::isfinite(sx) || !std::isfinite(sy) || sx == 0 || sy == 0) return;
  const double bx = bodyScaleX, by = bodyScaleY;
  // The local centre is read once, before any shape changes, so every fixture is scaled about the
  // same point.
  const b2Vec2 c = body->GetLocalCenter();
  const bool dynamic = body->GetType() == b2_dynamicBody;
  std::vector<b2Fixture*> fixtures;
  for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
  for (b2Fixture* f : fixtures) {
    b2Shape* shape = f->GetShape();
    // A fixture of a dynamic body with positive density must also pass keepsInertia. When a
    // candidate shape fails a check, that fixture keeps its old shape.
    const bool massive = dynamic && f->GetDensity() > 0;
    if (shape->GetType() == b2Shape::e_circle) {
      b2CircleShape next = *static_cast<b2CircleShape*>(shape);
      // The circle centre is scaled by the signed ratio of new to old scale, so a sign change
      // mirrors it. The radius uses the absolute ratio, for example old 2 and new -3 give a radius
      // factor of 1.5.
      next.m_p = c + vec((next.m_p.x - c.x) * sx / bx, (next.m_p.y - c.y) * sy / by);
      next.m_radius = PhysicsLimits::single(next.m_radius * std::fabs(sx / bx));
      if (physics::ShapeCheck::usable(next) && (!massive || physics::ShapeCheck::keepsInertia(next)))
        *static_cast<b2CircleShape*>(shape) = next;
    } else if (shape->GetType() == b2Shape::e_polygon) {
      auto* p = static_cast<b2PolygonShape*>(shape);
      // A flip happens when the new scale's sign differs from the stored one: bx = 1 with sx = -1
      // sets flipX. Vertices are scaled by magnitudes first and mirrored afterwards.
      const bool flipX = (bx > 0 && sx < 0) || (bx < 0 && sx > 0);
      const bool flipY = (by > 0 && sy < 0) || (by < 0 && sy > 0);
      std::vector<b2Vec2> v;
      for (int32 i = 0; i < p->m_count; ++i) {
        double wx = (p->m_vertices[i].x - c.x) * std::fabs(sx) / std::fabs(bx);
        double wy = (p->m_vertices[i].y - c.y) * std::fabs(sy) / std::fabs(by);
        v.push_back(vec((flipX ? -wx : wx) + c.x, (flipY ? -wy : wy) + c.y));
      }
      // Mirroring along exactly one axis reverses the vertex winding, so the order is reversed
      // back. Mirroring along both axes is a half turn and keeps the winding.
      if (flipX != flipY) std::reverse(v.begin(), v.end());
      auto next = physics::B2PolygonShape::asArray(v);
      if (next && (!massive || physics::ShapeCheck::keepsInertia(*next))) *p = *next;
    }
  }
  // The new scales become the base of the ratios on the next call.
  bodyScaleX = sx;
  bodyScaleY = sy;
}

void Actor::addRectangularShape(double x, double y, double w, double h) {
  if (physicsMode != 0 || !body) return;
  // Turns a pixel position measured from the collision box's corner into an offset from the body
  // origin, as resetReal does for colX. For example, cacheWidth 33, offset 0 and x 0 give
  // toPhysicalUnits(-16).
  const double x0 = Engine::toPhysicalUnits(x - std::floor(cacheWidth * 0.5) - currOffset->x);
  const double y0 = Engine::toPhysicalUnits(y - std::floor(cacheHeight * 0.5) - currOffset->y);
  const double w1 = Engine::toPhysicalUnits(w), h1 = Engine::toPhysicalUnits(h);
  addPolygonFixtures(*this, {vec(x0, y0), vec(x0 + w1, y0), vec(x0 + w1, y0 + h1), vec(x0, y0 + h1)});
}

// Unlike the rectangle, x and y are not shifted by half the size or by the offset. They are used
// directly as the circle's centre in body space. Friction, density and group match the polygon
// fixtures.
void Actor::addCircularShape(double x, double y, double r) {
  if (physicsMode != 0 || !body) return;
  b2CircleShape circle;
  circle.m_radius = PhysicsLimits::single(Engine::toPhysicalUnits(r));
  circle.m_p = vec(Engine::toPhysicalUnits(x), Engine::toPhysicalUnits(y));
  PhysicsWorld::of(body)->createFixture(body, fixtureOf(&circle, 0.2, 1.0, false), this, GameModel::ACTOR_ID);
}

// Stores the point already in physics units, converted the same way as addRectangularShape.
// addPolygonalShape later reads these points from the same list, so vertices are added first.
void Actor::addVertex(const rt::ListPtr& vertices, double x, double y) {
  if (!vertices) return;
  vertices->push(
      rt::Value(platform::makePoint(Engine::toPhysicalUnits(x - std::floor(cacheWidth * 0.5) - currOffset->x),
                                    Engine::toPhysicalUnits(y - std::floor(cacheHeight * 0.5) - currOffset->y))));
}

// Items that are not points are skipped. The rest are already in physics units, so they are only
// narrowed through vec.
void Actor::addPolygonalShape(const rt::ListPtr& vertices) {
  if (physicsMode != 0 || !body || !vertices) return;
  std::vector<b2Vec2> v;
  for (auto& item : vertices->items)
    if (auto p = item.as<platform::Point>()) v.push_back(vec(p->x, p->y));
  addPolygonFixtures(*this, v);
}

// Box2D puts each new fixture at the head of the body's list, so the head is the fixture created
// last.
b2Fixture* Actor::getLastCreatedFixture() { return physicsMode == 0 && body ? body->GetFixtureList() : nullptr; }

// Divides the pixel size by the scale; for example 64 px at physicsScale 32 gives 2.
double Actor::getPhysicsWidth() { return cacheWidth / Engine::physicsScale; }

double Actor::getPhysicsHeight() { return cacheHeight / Engine::physicsScale; }

void Actor::setIgnoreGravity(bool value) {
  // The flag is stored in every mode, but only a mode-0 body also gets its side record changed.
  ignoreGravity = value;
  if (physicsMode == 0 && body) PhysicsWorld::setIgnoreGravity(body, value);
}

bool Actor::ignoresGravity() {
  // Any mode not above 0 that has a body reads the world's side record; otherwise the stored flag
  // answers.
  if (physicsMode <= 0 && body) return PhysicsWorld::isIgnoringGravity(body);
  return ignoreGravity;
}

void Actor::enableRotation() {
  // With a body, only the body changes and the fixedRotation field is left as it was.
  if (physicsMode <= 0 && body)
    body->SetFixedRotation(false);
  else
    fixedRotation = false;
}

void Actor::disableRotation() {
  if (physicsMode <= 0 && body)
    body->SetFixedRotation(true);
  else
    fixedRotation = true;
}

double Actor::getFriction() {
  // Only the first fixture in the list, the newest one, is read. Fixtures can differ, for example
  // 0.2 against 1.0, until setFriction writes the same value to all of them.
  b2Fixture* f = physicsMode == 0 && body ? body->GetFixtureList() : nullptr;
  return f ? f->GetFriction() : 0;
}

double Actor::getBounciness() {
  b2Fixture* f = physicsMode == 0 && body ? body->GetFixtureList() : nullptr;
  return f ? f->GetRestitution() : 0;
}

void Actor::setFriction(double value) {
  if (physicsMode != 0 || !body) return;
  for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->SetFriction(PhysicsLimits::nonNegative(value));
}

void Actor::setBounciness(double value) {
  if (physicsMode != 0 || !body) return;
  for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->SetRestitution(PhysicsLimits::nonNegative(value));
}

// Reads the cached md, not the body. It stays 0 until md exists, which the body-definition
// constructor path or setMass/setAngularMass creates.
double Actor::getMass() { return physicsMode == 0 && md ? md->mass : 0; }

double Actor::getAngularMass() { return physicsMode == 0 && md ? md->I : 0; }

// A body built from shapes has no mass data of its own: it starts from the body's.
void Actor::setMass(double value) {
  if (physicsMode != 0 || !body) return;
  // On the first call, md is filled from the body's current mass data. Its centre is then zeroed,
  // so applying it puts the centre of mass at the body origin.
  if (!md) {
    md = std::make_shared<b2MassData>();
    body->GetMassData(md.get());
    md->center.SetZero();
  }
  md->mass = PhysicsLimits::mass(value);
  body->SetMassData(md.get());
}

void Actor::setAngularMass(double value) {
  if (physicsMode != 0 || !body) return;
  if (!md) {
    md = std::make_shared<b2MassData>();
    body->GetMassData(md.get());
    md->center.SetZero();
  }
  // md is shared with setMass, so setting the inertia keeps the mass set earlier and the other way
  // round.
  md->I = PhysicsLimits::mass(value);
  body->SetMassData(md.get());
}

// Both dampings are read straight from the body, not from a cache.
double Actor::getLinearDamping() { return physicsMode == 0 && body ? body->GetLinearDamping() : 0; }

double Actor::getAngularDamping() { return physicsMode == 0 && body ? body->GetAngularDamping() : 0; }

void Actor::setLinearDamping(double value) {
  if (physicsMode == 0 && body) body->SetLinearDamping(PhysicsLimits::nonNegative(value));
}

void Actor::setAngularDamping(double value) {
  if (physicsMode == 0 && body) body->SetAngularDamping(PhysicsLimits::nonNegative(value));
}

}  // namespace com::quentyl::models

// Actor: rebuilding its body's fixtures when an animation switch brings other
// collision shapes. The contacts of the old fixtures end first (the regions the actor
// stood in see it leave), the actor's contact and record tables start afresh, the new
// fixtures are made from the animation's definitions moved to the new frame's centre,
// and the actor rejoins the regions its new fixtures still overlap.

#include <cmath>

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "engine/models/actor/Collision.h"
#include "engine/physics/B2BodyDef.h"
#include "engine/physics/B2FixtureDef.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/utils/Utils.h"

namespace com::quentyl::models {

using physics::PhysicsWorld;

namespace {

b2Vec2 vec(double x, double y) { return b2Vec2(physics::PhysicsLimits::single(x), physics::PhysicsLimits::single(y)); }

bool sameShape(const b2Shape* a, const b2Shape* b) {
  if (!a || !b || a->GetType() != b->GetType()) return false;
  if (a->GetType() == b2Shape::e_polygon) {
    auto* p = static_cast<const b2PolygonShape*>(a);
    auto* q = static_cast<const b2PolygonShape*>(b);
    if (p->m_count != q->m_count) return false;
    for (int32 i = 0; i < p->m_count; ++i)
      if (p->m_vertices[i].x != q->m_vertices[i].x || p->m_vertices[i].y != q->m_vertices[i].y) return false;
    return true;
  }
  if (a->GetType() == b2Shape::e_circle) {
    auto* p = static_cast<const b2CircleShape*>(a);
    auto* q = static_cast<const b2CircleShape*>(b);
    return p->m_radius == q->m_radius && p->m_p.x == q->m_p.x && p->m_p.y == q->m_p.y;
  }
  return true;
}

// Whether the fixtures of two animations differ: equal only when both hold one
// definition of the same sensor flag, group and shapes.
bool shapesDiffer(const rt::ListPtr& before, const rt::ListPtr& after) {
  if (!before || !after || before->length() != after->length() || before->length() != 1) return true;
  auto a = before->get(0).as<physics::B2FixtureDef>();
  auto b = after->get(0).as<physics::B2FixtureDef>();
  if (!a || !b || a->isSensor != b->isSensor || a->groupID != b->groupID) return true;
  auto sa = a->shapes(), sb = b->shapes();
  if (sa.size() != sb.size()) return true;
  for (size_t i = 0; i < sa.size(); ++i)
    if (!sameShape(sa[i].get(), sb[i].get())) return true;
  return false;
}

// The shape moved by (dx, dy) physics units; null for a kind that is not moved.
std::unique_ptr<b2Shape> moved(const b2Shape& shape, double dx, double dy) {
  if (shape.GetType() == b2Shape::e_polygon) {
    auto copy = std::make_unique<b2PolygonShape>(static_cast<const b2PolygonShape&>(shape));
    for (int32 i = 0; i < copy->m_count; ++i) copy->m_vertices[i] += vec(dx, dy);
    copy->m_centroid += vec(dx, dy);
    return copy;
  }
  if (shape.GetType() == b2Shape::e_circle) {
    auto copy = std::make_unique<b2CircleShape>(static_cast<const b2CircleShape&>(shape));
    copy->m_p += vec(dx, dy);
    return copy;
  }
  return nullptr;
}

b2AABB boxOf(const b2Fixture& f) {
  b2AABB box;
  // From the shape, not the fixture's proxy: a disabled body has no proxies.
  f.GetShape()->ComputeAABB(&box, f.GetBody()->GetTransform(), 0);
  return box;
}

}  // namespace

bool Actor::fixturesDiffer(const std::string& from, const std::string& to) {
  return shapesDiffer(shapeMap->get(from).list(), shapeMap->get(to).list());
}

void Actor::rebuildFixtures(const std::string& name, double cx, double cy) {
  auto* world = PhysicsWorld::of(body);
  std::vector<std::shared_ptr<Actor>> regions;
  for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) {
    Actor* other = PhysicsWorld::actorOf(e->other);
    if (other && other->isRegion && e->contact->IsTouching()) regions.push_back(other->self());
  }
  endContacts();

  if (collisions)
    for (auto& [key, value] : *collisions)
      if (auto r = value.as<actor::Collision>()) r->thisShape = r->otherShape = nullptr;
  collisions = rt::makeIntMap();
  simpleCollisions = rt::makeIntMap();
  contacts = rt::makeIntMap();
  regionContacts = rt::makeIntMap();
  contactCount = collisionsCount = 0;

  while (b2Fixture* f = body->GetFixtureList()) world->destroyFixture(f);

  const double dx = Engine::toPhysicalUnits(cx), dy = Engine::toPhysicalUnits(cy);
  if (auto defs = shapeMap->get(name).list())
    for (auto& value : defs->items) {
      auto def = value.as<physics::B2FixtureDef>();
      if (!def) continue;
      b2FixtureDef fd;
      if (bodyDef && bodyDef->friction < utils::Utils::NUMBER_MAX_VALUE) {
        fd.friction = physics::PhysicsLimits::nonNegative(bodyDef->friction);
        fd.restitution = physics::PhysicsLimits::nonNegative(bodyDef->bounciness);
      }
      fd.density = physics::PhysicsLimits::density(def->density);
      fd.isSensor = def->isSensor;
      for (auto& shape : def->shapes()) {
        auto place = moved(*shape, dx, dy);
        fd.shape = place ? place.get() : shape.get();
        world->createFixture(body, fd, this, def->groupID);
      }
    }
  if (b2Fixture* mine = body->GetFixtureList()) {
    bodyScaleX = bodyScaleY = 1;
    const b2AABB box = boxOf(*mine);
    for (auto& region : regions) {
      b2Fixture* theirs = region->body ? region->body->GetFixtureList() : nullptr;
      if (theirs && b2TestOverlap(boxOf(*theirs), box))
        if (auto r = std::dynamic_pointer_cast<Region>(region)) r->addActor(self());
    }
  }
  if (md) body->SetMassData(md.get());
}

void Actor::updateBodyImageBox() {
  if (!body) return;
  const double ox = currOrigin ? currOrigin->x : 0, oy = currOrigin ? currOrigin->y : 0;
  PhysicsWorld::setImageBox(body, vec(Engine::toPhysicalUnits(-ox), Engine::toPhysicalUnits(-oy)),
                            vec(Engine::toPhysicalUnits(cacheWidth), Engine::toPhysicalUnits(cacheHeight)));
}

}  // namespace com::quentyl::models

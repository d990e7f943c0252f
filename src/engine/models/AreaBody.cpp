/*
 * Sizes and resizes the Box2D bodies of area actors and places them. The pixel size comes from the
 * combined bounding box of all the shapes, or from the first shape's circle. After construction,
 * the remaining shapes become extra fixtures that share one Material. A resize builds the new box
 * or circle first and then swaps out every fixture. setSize keeps the area's centre in place while
 * the size changes.
 */
#include "engine/models/AreaBody.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/physics/B2PolygonShape.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeCheck.h"

namespace com::quentyl::models {

namespace {

// Restitution is always 0; only sensor, friction and density come from the material.
b2FixtureDef fixtureOf(const b2Shape* shape, const AreaBody::Material& m) {
  b2FixtureDef def;
  def.shape = shape;
  def.isSensor = m.sensor;
  def.friction = m.friction;
  def.restitution = 0;
  def.density = m.density;
  return def;
}

}  // namespace

bool AreaBody::measure(const ShapeList& shapes, bool& isCircle, double& width, double& height) {
  if (shapes.empty() || !shapes.front()) return false;
  const b2Shape& first = *shapes.front();
  if (first.GetType() == b2Shape::e_circle) {
    isCircle = true;
    // A circle's size is its diameter in pixels, with no rounding.
    width = height = Engine::toPixelUnits(static_cast<double>(first.m_radius) * 2);
    return true;
  }
  if (first.GetType() != b2Shape::e_polygon) return false;
  isCircle = false;
  b2Transform identity;
  identity.SetIdentity();
  b2AABB total;
  // The total box is seeded with the first shape's box. Combining it again in the loop changes
  // nothing, and null shapes are skipped.
  first.ComputeAABB(&total, identity, 0);
  for (auto& shape : shapes) {
    if (!shape) continue;
    b2AABB box;
    shape->ComputeAABB(&box, identity, 0);
    total.Combine(box);
  }
  // Rounds half up to whole pixels: 31.6 becomes floor(32.1) = 32.
  width =
      std::floor(Engine::toPixelUnits(std::fabs(static_cast<double>(total.lowerBound.x) - total.upperBound.x)) + 0.5);
  height =
      std::floor(Engine::toPixelUnits(std::fabs(static_cast<double>(total.lowerBound.y) - total.upperBound.y)) + 0.5);
  return true;
}

void AreaBody::addFixtures(Actor& actor, const ShapeList& shapes, const Material& material) {
  if (!actor.body) return;
  auto* world = physics::PhysicsWorld::of(actor.body);
  // The index starts at 1 because the first shape's fixture already exists.
  for (size_t i = 1; i < shapes.size(); ++i)
    if (shapes[i]) world->createFixture(actor.body, fixtureOf(shapes[i].get(), material), &actor, material.groupID);
}

bool AreaBody::resize(Actor& actor, bool isCircle, double width, double height, const Material& material) {
  if (!actor.body || !actor.body->GetFixtureList()) return false;
  const double w = Engine::toPhysicalUnits(width), h = Engine::toPhysicalUnits(height);
  std::unique_ptr<b2Shape> shape;
  if (isCircle) {
    auto circle = std::make_unique<b2CircleShape>();
    // The width is the circle's diameter. The radius passes through PhysicsLimits and must satisfy
    // ShapeCheck, or no shape is made.
    circle->m_radius = physics::PhysicsLimits::single(w / 2);
    if (physics::ShapeCheck::usable(*circle)) shape = std::move(circle);
  } else if (auto box = physics::B2PolygonShape::asBox(w / 2, h / 2)) {
    shape = std::make_unique<b2PolygonShape>(*box);
  }
  // The old fixtures are destroyed only after the new shape has been built, so a refused shape
  // leaves the body unchanged.
  if (!shape) return false;
  auto* world = physics::PhysicsWorld::of(actor.body);
  while (b2Fixture* f = actor.body->GetFixtureList()) world->destroyFixture(f);
  world->createFixture(actor.body, fixtureOf(shape.get(), material), &actor, material.groupID);
  return true;
}

void AreaBody::centreOn(Actor& area, const std::shared_ptr<Actor>& leader) {
  if (!leader) return;
  area.setX(leader->realX + leader->cacheWidth * 0.5);
  area.setY(leader->realY + leader->cacheHeight * 0.5);
}

void AreaBody::setSize(Actor& area, bool isCircle, double& areaWidth, double& areaHeight, double width, double height,
                       const Material& material) {
  const double oldWidth = areaWidth, oldHeight = areaHeight;
  if (resize(area, isCircle, width, height, material)) {
    // The stored size makes a round trip through physical units, so it matches what the body
    // holds.
    areaWidth = area.cacheWidth = Engine::toPixelUnits(Engine::toPhysicalUnits(width));
    areaHeight = area.cacheHeight = Engine::toPixelUnits(Engine::toPhysicalUnits(height));
  }
  // The location shifts by half the change in size: a width going from 40 to 60 moves x by 10.
  // When resize fails, the sizes stay the same and the shift is 0.
  area.setLocation(area.getX(true) + (areaWidth - oldWidth) / 2, area.getY(true) + (areaHeight - oldHeight) / 2);
}

void AreaBody::placeTopLeft(Actor& area, double x, double y, double width, double height) {
  // setX and setY take the centre here, so half the size is added to the corner.
  area.setX(x + width * 0.5);
  area.setY(y + height * 0.5);
}

}  // namespace com::quentyl::models

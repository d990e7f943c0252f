// Engine: the scene's regions and terrain regions, made at run time from a position
// and a shape or loaded from the scene's definitions, each kept in its table under its
// id.

#include "engine/Engine.h"
#include "engine/models/AreaBody.h"
#include "engine/models/GameModel.h"
#include "engine/models/Region.h"
#include "engine/models/Terrain.h"
#include "engine/models/actor/Group.h"
#include "engine/physics/B2PolygonShape.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/PhysicsWorld.h"
#include "runtime/Trace.h"

namespace com::quentyl {

using models::Region;
using models::Terrain;

namespace {

// One more than the highest id of the table's actors, or 0.
int32_t nextIdOf(const rt::IntMapPtr& table) {
  // Entries that are not actors are skipped. The any flag makes the first actor's ID the starting
  // value, so tables holding only negative IDs still work: IDs -5 and -3 give -2. IDs 3 and 7 give
  // 8, and an empty or null table gives 0.
  int32_t highest = -1;
  bool any = false;
  if (table)
    for (auto& [key, value] : *table)
      if (auto* a = value.ptr<models::Actor>()) {
        highest = any ? std::max(highest, a->ID) : a->ID;
        any = true;
      }
  return any ? highest + 1 : 0;
}

std::shared_ptr<b2Shape> circleOf(double radius) {
  auto circle = std::make_shared<b2CircleShape>();
  // The radius is narrowed to single precision through PhysicsLimits::single before it is stored
  // in the Box2D circle.
  circle->m_radius = physics::PhysicsLimits::single(radius);
  return circle;
}

// Places an area so that (x, y), in physics units, is its top-left corner.
void placeCorner(models::Actor& area, double x, double y, double width, double height) {
  // The corner is converted back to pixels because placeTopLeft takes pixel positions together
  // with the region's own size.
  models::AreaBody::placeTopLeft(area, Engine::toPixelUnits(x), Engine::toPixelUnits(y), width, height);
}

}  // namespace

Engine::RegionPtr Engine::createRegion(double x, double y, const std::shared_ptr<b2Shape>& shape, bool offset) {
  Region::ShapeList shapes;
  // A null shape gives an empty shape list rather than a list holding null.
  if (shape) shapes.push_back(shape);
  auto region = models::Actor::create<Region>(this, x, y, shapes);
  if (offset) placeCorner(*region, x, y, region->regionWidth, region->regionHeight);
  addRegion(region);
  return region;
}

// Without physics the region's bounds are in pixels, as a scene's regions have them
// (the region measures itself by them).
Engine::RegionPtr Engine::createBoxRegion(double x, double y, double w, double h) {
  // Without physics there are no bodies, so the region holds a plain rectangle. A circle of radius
  // r becomes its 2r by 2r bounding square; r = 10 gives a 20 by 20 area whose corner is at (x,
  // y).
  if (NO_PHYSICS) return addBoundsRegion(x, y, w, h);
  // asBox takes half extents, so a 64-pixel-wide box is passed as 32 pixels converted to physics
  // units.
  return createRegion(toPhysicalUnits(x), toPhysicalUnits(y),
                      physics::B2PolygonShape::asBox(toPhysicalUnits(w) * 0.5, toPhysicalUnits(h) * 0.5), true);
}

Engine::RegionPtr Engine::createCircularRegion(double x, double y, double r) {
  if (NO_PHYSICS) return addBoundsRegion(x, y, 2 * r, 2 * r);
  return createRegion(toPhysicalUnits(x), toPhysicalUnits(y), circleOf(toPhysicalUnits(r)), true);
}

Engine::RegionPtr Engine::addBoundsRegion(double x, double y, double w, double h) {
  // The position is stored in physics units, but the bounds rectangle keeps the pixel width and
  // height with its origin at 0, 0.
  auto region = models::Actor::create<Region>(this, toPhysicalUnits(x), toPhysicalUnits(y), Region::ShapeList{},
                                              std::make_shared<platform::Rectangle>(0, 0, w, h));
  addRegion(region);
  return region;
}

void Engine::addRegion(const RegionPtr& region) {
  if (!region || !regions) return;
  // Only an unset ID is replaced by the next free one. A preset ID, such as one from a scene
  // definition, overwrites any region already stored under it.
  if (region->ID == Region::UNSET_ID) region->ID = nextRegionID();
  regions->set(region->ID, rt::Value(region));
  if (NO_PHYSICS)
    if (auto group = getGroup(models::GameModel::REGION_ID)) group->addChild(rt::Value(region));
}

void Engine::removeRegion(int32_t id) {
  auto region = getRegion(id);
  // The table entry is removed before the null check, so a stale id is cleared even when it no
  // longer maps to a region.
  if (regions) regions->remove(id);
  if (!region) return;
  region->destroy();
  if (NO_PHYSICS)
    if (auto group = getGroup(models::GameModel::REGION_ID)) group->removeChild(rt::Value(region));
}

Engine::RegionPtr Engine::getRegion(int32_t id) { return regions ? regions->get(id).as<Region>() : nullptr; }

int32_t Engine::nextRegionID() { return nextIdOf(regions); }

bool Engine::isInRegion(const ActorPtr& actor, const RegionPtr& region) {
  // The table must hold this very object under its ID. A destroyed region whose ID has since been
  // reused is therefore traced and treated as not containing the actor.
  if (region && regions && regions->get(region->getID()).identity() == region.get())
    return region->containsActor(actor);
  RT_TRACE("Region does not exist.");
  return false;
}

Engine::TerrainPtr Engine::createTerrainRegion(double x, double y, const std::shared_ptr<b2Shape>& shape, bool offset,
                                               int32_t groupID) {
  Terrain::ShapeList shapes;
  if (shape) shapes.push_back(shape);
  auto terrain = models::Actor::create<Terrain>(this, x, y, shapes, groupID);
  if (offset) placeCorner(*terrain, x, y, terrain->regionWidth, terrain->regionHeight);
  addTerrainRegion(terrain);
  return terrain;
}

Engine::TerrainPtr Engine::createBoxTerrainRegion(double x, double y, double w, double h, int32_t groupID) {
  auto box = physics::B2PolygonShape::asBox(toPhysicalUnits(w) * 0.5, toPhysicalUnits(h) * 0.5);
  return createTerrainRegion(toPhysicalUnits(x), toPhysicalUnits(y), box, true, groupID);
}

Engine::TerrainPtr Engine::createCircularTerrainRegion(double x, double y, double r, int32_t groupID) {
  return createTerrainRegion(toPhysicalUnits(x), toPhysicalUnits(y), circleOf(toPhysicalUnits(r)), true, groupID);
}

void Engine::addTerrainRegion(const TerrainPtr& terrain) {
  if (!terrain || !terrainRegions) return;
  // Terrain regions get IDs the same way as regions, but they are never added to a group, with or
  // without physics.
  if (terrain->ID == Terrain::UNSET_ID) terrain->ID = nextTerrainRegionID();
  terrainRegions->set(terrain->ID, rt::Value(terrain));
}

void Engine::removeTerrainRegion(int32_t id) {
  auto terrain = getTerrainRegion(id);
  if (terrainRegions) terrainRegions->remove(id);
  if (terrain) terrain->destroy();
}

Engine::TerrainPtr Engine::getTerrainRegion(int32_t id) {
  return terrainRegions ? terrainRegions->get(id).as<Terrain>() : nullptr;
}

int32_t Engine::nextTerrainRegionID() { return nextIdOf(terrainRegions); }

}  // namespace com::quentyl

/*
 * Builds an invisible solid terrain actor from physics shapes and resizes it through AreaBody. The
 * constructor passes the first shape to the Actor base, makes the body ignore gravity and stay
 * active, and measures the shapes. When that measurement succeeds, it adds the group's solid
 * fixtures (for non-circles only) and records the size three times: as region size, original size
 * and actor cache size. Location, following and resizing all go through AreaBody helpers that take
 * the region size.
 */
#include "engine/models/Terrain.h"

#include "engine/Engine.h"
#include "engine/models/AreaBody.h"
#include "engine/physics/B2Shape.h"
#include "engine/physics/PhysicsWorld.h"

namespace com::quentyl::models {

namespace {

// Builds the material of the fixtures a terrain adds, carrying the terrain's collision group.
AreaBody::Material solidIn(int32_t group) { return AreaBody::Material{false, group, 1.0f, 0.1f}; }

}  // namespace

RT_REFLECT(Terrain, "com.quentyl.models.Terrain", Actor) {
  c.noFactory();
  c.field("isCircle", &Terrain::isCircle)
      .field("fillColor", &Terrain::fillColor)
      .field("regionWidth", &Terrain::regionWidth)
      .field("regionHeight", &Terrain::regionHeight)
      .field("originalWidth", &Terrain::originalWidth)
      .field("originalHeight", &Terrain::originalHeight)
      .method("getFillColor", &Terrain::getFillColor)
      .method("resetSize", &Terrain::resetSize)
      .method("setRegionDiameter", &Terrain::setRegionDiameter)
      .method("setRegionSize", &Terrain::setRegionSize);
}

Terrain::Terrain(Engine* engine_, double x, double y, const ShapeList& shapes, int32_t group, int32_t fill)
    : Actor(Kind{false, true}, engine_, UNSET_ID, group, x, y, engine_ ? engine_->getTopLayer() : 0, 1.0, 1.0, nullptr,
            nullptr, nullptr, nullptr, false, true, false, false,
            shapes.empty() ? rt::Value() : physics::shapeValue(shapes.front()), 0, true, false, 0) {
  fillColor = fill;
  alwaysSimulate = true;
  isRegion = false;
  isTerrainRegion = true;
  // The first shape is kept in copy, which stays null for an empty list, as does the shape given
  // to the base.
  copy = shapes.empty() ? nullptr : shapes.front();
  // The body may be absent, in which case only the size setup below runs.
  if (body) {
    body->SetSleepingAllowed(true);
    body->SetAwake(false);
    physics::PhysicsWorld::setIgnoreGravity(body, true);
    physics::PhysicsWorld::setAlwaysActive(body, true);
  }
  double w = 0, h = 0;
  // Sizes stay 0 when the shapes cannot be measured; a circle gets no fixtures beyond the shape
  // given to the base.
  if (AreaBody::measure(shapes, isCircle, w, h)) {
    if (!isCircle) AreaBody::addFixtures(*this, shapes, solidIn(groupID));
    regionWidth = originalWidth = cacheWidth = w;
    regionHeight = originalHeight = cacheHeight = h;
  }
}

void Terrain::follow(const ActorPtr& actor) { AreaBody::centreOn(*this, actor); }

// The region size is used so that x, y become the top-left corner rather than the centre.
void Terrain::setLocation(double x, double y) { AreaBody::placeTopLeft(*this, x, y, regionWidth, regionHeight); }

void Terrain::setRegionSize(double width, double height) {
  AreaBody::setSize(*this, isCircle, regionWidth, regionHeight, width, height, solidIn(groupID));
}

void Terrain::setRegionDiameter(double diameter) { setRegionSize(diameter, diameter); }

// Returns to the size measured at construction, which is 0 by 0 if that measurement failed.
void Terrain::resetSize() { setRegionSize(originalWidth, originalHeight); }

}  // namespace com::quentyl::models

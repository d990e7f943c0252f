/*
 * Builds a scene region as an actor that records the IDs of the actors inside it in an int map,
 * and queues each entry in justAdded and each exit in justRemoved. innerUpdate drains the entry
 * queue into the enter listeners and then the exit queue into the exit listeners. Without physics
 * the region's size comes from its bounds rectangle; with physics it comes from the shapes, which
 * AreaBody measures and turns into fixtures. Moving, following and resizing are all handed to
 * AreaBody with the region's current size.
 */
#include "engine/models/Region.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/models/AreaBody.h"
#include "engine/models/GameModel.h"
#include "engine/physics/B2Shape.h"
#include "engine/physics/PhysicsWorld.h"

namespace com::quentyl::models {

namespace {

// A null rectangle gives 0, so a region made without physics and without bounds is 0 by 0.
double boundsSide(const platform::RectanglePtr& r, bool width) {
  if (!r) return 0;
  return width ? r->width : r->height;
}

// The first shape becomes the Actor's own body shape. An empty Value is passed when physics is off
// or there are no shapes; the other shapes are added as fixtures later in the constructor.
rt::Value firstShape(const Region::ShapeList& shapes) {
  return Engine::NO_PHYSICS || shapes.empty() ? rt::Value() : physics::shapeValue(shapes.front());
}

// kBuilt is the material for the fixtures added at construction; kResized is the material for
// those rebuilt by setRegionSize.
const AreaBody::Material kBuilt{true, GameModel::INHERIT_ID, 1.0f, 0.1f};
const AreaBody::Material kResized{true, GameModel::INHERIT_ID, 0.2f, 0.0f};

}  // namespace

// Exposes the tracking tables, sizes and listener lists as fields, and the membership and resize
// calls as methods, under the reflected class name with Actor as the base.
RT_REFLECT(Region, "com.quentyl.models.Region", Actor) {
  c.noFactory();
  c.field("isCircle", &Region::isCircle)
      .field("containedActors", &Region::containedActors)
      .field("regionWidth", &Region::regionWidth)
      .field("regionHeight", &Region::regionHeight)
      .field("originalWidth", &Region::originalWidth)
      .field("originalHeight", &Region::originalHeight)
      .field("whenActorEntersListeners", &Region::whenActorEntersListeners)
      .field("whenActorExitsListeners", &Region::whenActorExitsListeners)
      .field("justAdded", &Region::justAdded)
      .field("justRemoved", &Region::justRemoved)
      .method("containsActor", &Region::containsActor)
      .method("getContainedActors", &Region::getContainedActors)
      .method("addActor", &Region::addActor)
      .method("removeActor", &Region::removeActor)
      .method("resetSize", &Region::resetSize)
      .method("setRegionDiameter", &Region::setRegionDiameter)
      .method("setRegionSize", &Region::setRegionSize);
}

// Without physics the Actor gets the bounds' sides as its size. With physics it gets 1 by 1, and
// the measured size is kept only in the region's own fields. A null engine gives layer 0.
Region::Region(Engine* engine_, double x, double y, const ShapeList& shapes, platform::RectanglePtr bounds)
    : Actor(Kind{true, false}, engine_, UNSET_ID, GameModel::REGION_ID, x, y, engine_ ? engine_->getTopLayer() : 0,
            Engine::NO_PHYSICS ? boundsSide(bounds, true) : 1.0, Engine::NO_PHYSICS ? boundsSide(bounds, false) : 1.0,
            nullptr, nullptr, nullptr, nullptr, false, false, false, false, firstShape(shapes), 0, Engine::NO_PHYSICS,
            false, 0) {
  alwaysSimulate = true;
  isRegion = true;
  isTerrainRegion = false;
  solid = false;
  setName("Region");
  simpleBounds = std::move(bounds);
  // copy keeps the first shape, or null when there are none.
  copy = shapes.empty() ? nullptr : shapes.front();
  // Every region gets its own tables and queues; addActor and removeActor rely on all of them
  // existing.
  containedActors = rt::makeIntMap();
  whenActorEntersListeners = std::make_shared<rt::List>();
  whenActorExitsListeners = std::make_shared<rt::List>();
  justAdded = std::make_shared<rt::List>();
  justRemoved = std::make_shared<rt::List>();

  if (Engine::NO_PHYSICS) {
    // Sides are rounded to whole pixels and made positive: floor(|-30.4| + 0.5) gives 30. The
    // current, original and cached sizes all start equal.
    regionWidth = originalWidth = cacheWidth = std::floor(std::fabs(boundsSide(simpleBounds, true)) + 0.5);
    regionHeight = originalHeight = cacheHeight = std::floor(std::fabs(boundsSide(simpleBounds, false)) + 0.5);
    // The offset centres the box on the position: a 30 by 20 region gets the offset -15, -10.
    currOffset->setTo(-cacheWidth * 0.5, -cacheHeight * 0.5);
    resetReal(x * Engine::physicsScale, y * Engine::physicsScale);
    return;
  }
  // The body may be null. When present, it may sleep, starts asleep, ignores gravity and stays
  // active wherever the camera is.
  if (body) {
    body->SetSleepingAllowed(true);
    body->SetAwake(false);
    physics::PhysicsWorld::setIgnoreGravity(body, true);
    physics::PhysicsWorld::setAlwaysActive(body, true);
  }
  double w = 0, h = 0;
  // When measure fails, every size stays 0. A circle keeps only the single fixture made by the
  // Actor constructor.
  if (AreaBody::measure(shapes, isCircle, w, h)) {
    // The construction made the first shape's fixture; the others join it.
    if (!isCircle) AreaBody::addFixtures(*this, shapes, kBuilt);
    regionWidth = originalWidth = cacheWidth = w;
    regionHeight = originalHeight = cacheHeight = h;
  }
}

// A null actor is never contained.
bool Region::containsActor(const ActorPtr& actor) { return actor && containedActors->exists(actor->ID); }

void Region::addActor(const ActorPtr& actor) {
  // Null actors, actors without an ID and actors already inside are ignored, so repeated entries
  // are queued once.
  if (!actor || actor->ID == UNSET_ID || containedActors->exists(actor->ID)) return;
  containedActors->set(actor->ID, rt::Value(actor->ID));
  // An actor whose exit is still queued cancels that exit instead of queuing an entry, so an actor
  // that leaves and comes back before the report is reported neither way.
  if (!justRemoved->removeSame(rt::Value(actor))) justAdded->push(rt::Value(actor));
}

void Region::removeActor(const ActorPtr& actor) {
  if (!actor || actor->ID == UNSET_ID) return;
  // An exit already queued is not queued twice.
  if (justRemoved->indexOfSame(rt::Value(actor)) >= 0) return;
  // Only an actor that is inside can leave.
  if (!containedActors->exists(actor->ID)) return;
  containedActors->remove(actor->ID);
  // Removed from the scene before its entry was reported: neither is.
  if (actor->destroyed && justAdded->removeSame(rt::Value(actor))) return;
  justRemoved->push(rt::Value(actor));
}

void Region::innerUpdate(double, bool) {
  clearCollisionInfoList();
  // Without physics the exits are found here: each contained actor whose hitbox no longer collides
  // with the region's is removed. An ID the engine no longer resolves stays in the table.
  if (Engine::NO_PHYSICS && engine && HITBOX) {
    for (int32_t id : containedActors->keys()) {
      auto actor = engine->getActor(id);
      if (actor && actor->HITBOX && !HITBOX->collide(*actor->HITBOX)) removeActor(actor);
    }
  }
  // Both queues are popped from the back, so the newest entry is reported first. All entries are
  // reported before any exit.
  while (!justAdded->empty()) {
    rt::Value actor = justAdded->items.back();
    justAdded->items.pop_back();
    Engine::invokeListeners2(whenActorEntersListeners, actor);
  }
  while (!justRemoved->empty()) {
    rt::Value actor = justRemoved->items.back();
    justRemoved->items.pop_back();
    Engine::invokeListeners2(whenActorExitsListeners, actor);
  }
  // The mouse state is only computed when a mouse listener is registered.
  if (mouseOverListeners && !mouseOverListeners->empty()) {
    updateMouseState();
    Engine::invokeListeners2(mouseOverListeners, mouseState);
  }
}

bool Region::isMouseOver() {
  // Converts screen coordinates to scene coordinates. For example, mouseX 300, cameraX 100 and
  // SCALE 2 give 100.
  const double mx = (Input::mouseX - Engine::cameraX) / Engine::SCALE;
  const double my = (Input::mouseY - Engine::cameraY) / Engine::SCALE;
  const double x = getX(true), y = getY(true);
  // A half-open box test against the current size, also for circles: a point exactly on the right
  // or bottom edge is outside.
  return mx >= x && my >= y && mx < x + regionWidth && my < y + regionHeight;
}

void Region::follow(const ActorPtr& actor) { AreaBody::centreOn(*this, actor); }

// x, y are taken as the top-left corner, placed with the current size.
void Region::setLocation(double x, double y) { AreaBody::placeTopLeft(*this, x, y, regionWidth, regionHeight); }

void Region::setRegionSize(double width, double height) {
  AreaBody::setSize(*this, isCircle, regionWidth, regionHeight, width, height, kResized);
}

// A circle's diameter is both its width and its height.
void Region::setRegionDiameter(double diameter) { setRegionSize(diameter, diameter); }

// Returns to the size measured at construction.
void Region::resetSize() { setRegionSize(originalWidth, originalHeight); }

}  // namespace com::quentyl::models

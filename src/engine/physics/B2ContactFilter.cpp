/*
 * Resolves each fixture's collision group from the records the physics world keeps and decides by
 * those groups whether two fixtures may touch.
 */
#include "engine/physics/B2ContactFilter.h"

#include "engine/models/GameModel.h"
#include "engine/physics/PhysicsWorld.h"

namespace com::quentyl::physics {

using models::GameModel;

int32_t B2ContactFilter::groupOf(const b2Fixture* fixture) {
  const FixtureRecord* record = PhysicsWorld::recordOf(fixture);
  // A fixture with no record counts as inheriting and takes its body's group; a body with no
  // record is group 0.
  int32_t group = record ? record->groupID : GameModel::INHERIT_ID;
  if (group == GameModel::INHERIT_ID) {
    const BodyRecord* body = PhysicsWorld::recordOf(fixture->GetBody());
    group = body ? body->groupID : 0;
  }
  return group;
}

bool B2ContactFilter::groupsCollide(int32_t a, int32_t b) {
  if (a == -1 || b == -1) return false;
  // Region pairs are settled before the map; e.g. groups -2 and 1 give false, -2 and 5 give true,
  // and two regions (-2, -2) give true.
  if (a == GameModel::REGION_ID || b == GameModel::REGION_ID) {
    const int32_t other = a == GameModel::REGION_ID ? b : a;
    return other != GameModel::TERRAIN_ID;
  }
  return GameModel::collides(a, b);
}

bool B2ContactFilter::shouldCollide(const b2Fixture* a, const b2Fixture* b) {
  return a && b && groupsCollide(groupOf(a), groupOf(b));
}

bool B2ContactFilter::rayCollide(const b2Fixture* userData, const b2Fixture* fixture) {
  return !userData || shouldCollide(userData, fixture);
}

}  // namespace com::quentyl::physics

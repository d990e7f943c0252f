// Terrain regions, terrain outlines and joints on the running engine: the sample
// physics room's terrain and joints as its scene declares them, terrain made and
// resized by scripts, and the joint operations.

#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/models/Terrain.h"
#include "engine/models/actor/Group.h"
#include "engine/physics/B2ContactFilter.h"

using namespace engine_testing;
using com::quentyl::Engine;
using com::quentyl::models::Actor;
using com::quentyl::models::Terrain;
using com::quentyl::physics::B2ContactFilter;
using com::quentyl::physics::B2Joint;

namespace {

std::shared_ptr<Terrain> terrainNamed(PhysicsScene& s, const std::string& name) {
  for (auto& [id, value] : *s.h.engine->terrainRegions)
    if (auto t = value.as<Terrain>(); t && t->getName() == name) return t;
  return nullptr;
}

std::shared_ptr<Actor> placed(PhysicsScene& s, int32_t aid) {
  // The room's placements keep their ids.
  return s.h.engine->getActor(aid);
}

}  // namespace

TEST(TerrainAndJoints, TheRoomsTerrain) {
  PhysicsScene s;
  auto alcove = terrainNamed(s, "Alcove");  // a concave U of 40 by 40
  ASSERT_TRUE(alcove);
  EXPECT_EQ(alcove->getWidth(), 40);
  EXPECT_EQ(alcove->getHeight(), 40);
  EXPECT_EQ(alcove->getFillColor(), 0x604830);
  EXPECT_EQ(alcove->body->GetType(), b2_staticBody);
  int pieces = 0;
  for (b2Fixture* f = alcove->body->GetFixtureList(); f; f = f->GetNext(), ++pieces) {
    EXPECT_FALSE(f->IsSensor());
    EXPECT_EQ(B2ContactFilter::groupOf(f), 1);
  }
  EXPECT_GE(pieces, 3);
  auto pillar = terrainNamed(s, "Pillar");
  EXPECT_EQ(pillar->getWidth(), 20);
  EXPECT_TRUE(pillar->isCircle);
  // The terrain outline: an invisible actor in the terrain group with the edges of its
  // three points, the first repeated at the end as the shape builder closes outlines.
  auto terrainGroup = s.h.engine->getGroup(1);
  int edges = 0;
  for (auto& v : terrainGroup->list->items)
    if (auto a = v.as<Actor>(); a && a->body)
      for (b2Fixture* f = a->body->GetFixtureList(); f; f = f->GetNext())
        edges += f->GetShape()->GetType() == b2Shape::e_edge;
  EXPECT_EQ(edges, 4);
  // A crate pushed into the right wall stops there.
  auto crate = s.body({.group = kCrates}, 440, 150);
  crate->setXVelocity(30);
  s.steps(60);
  EXPECT_LE(crate->getX() + 16, 472.5);
  EXPECT_GE(crate->getX() + 16, 470);
}

// A terrain region resized at run time stays solid and keeps its group.
TEST(TerrainAndJoints, ResizedTerrainStaysSolidInItsGroup) {
  PhysicsScene s(9810);
  auto floor = s.h.engine->createBoxTerrainRegion(100, 200, 40, 10, kStatues);
  EXPECT_EQ(floor->getX(), 100);
  EXPECT_EQ(floor->getY(), 200);
  floor->setRegionSize(120, 10);
  EXPECT_EQ(floor->getWidth(), 120);
  EXPECT_EQ(floor->getX(), 100);
  EXPECT_EQ(floor->getY(), 200);
  b2Fixture* f = floor->body->GetFixtureList();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->GetNext(), nullptr);
  EXPECT_FALSE(f->IsSensor());
  EXPECT_EQ(B2ContactFilter::groupOf(f), kStatues);
  // A crate falling on the widened part lands on it.
  auto crate = s.body({.group = kCrates}, 190, 150);
  crate->setYVelocity(30);
  s.steps(60);
  EXPECT_NEAR(crate->getY() + 16, 200, 0.6);
  floor->resetSize();
  EXPECT_EQ(floor->getWidth(), 40);
  auto round = s.h.engine->createCircularTerrainRegion(300, 100, 15);
  EXPECT_EQ(round->getWidth(), 30);
  EXPECT_EQ(s.h.engine->getTerrainRegion(round->ID), round);
  s.h.engine->removeTerrainRegion(round->ID);
  EXPECT_TRUE(round->destroyed);
  EXPECT_EQ(round->body, nullptr);
}

// The room's joints are made from its scene data with the closest Box2D 2.4 joints.
TEST(TerrainAndJoints, JointsFromSceneData) {
  PhysicsScene s;
  auto& joints = *s.h.engine->joints;
  ASSERT_EQ(joints.size(), 3u);
  auto stick = s.h.engine->getJoint(0), hinge = s.h.engine->getJoint(1), slide = s.h.engine->getJoint(2);
  ASSERT_TRUE(stick && hinge && slide);
  EXPECT_EQ(stick->joint->GetType(), e_distanceJoint);
  EXPECT_EQ(hinge->joint->GetType(), e_revoluteJoint);
  EXPECT_EQ(slide->joint->GetType(), e_prismaticJoint);
  EXPECT_EQ(stick->joint->GetBodyA(), placed(s, 20)->body);
  EXPECT_EQ(stick->joint->GetBodyB(), placed(s, 21)->body);
  EXPECT_EQ(hinge->joint->GetBodyB(), s.h.engine->world->groundBody());
  // The stick holds the crates at the distance they were placed at (40 pixels).
  auto* distance = static_cast<b2DistanceJoint*>(stick->joint);
  EXPECT_NEAR(distance->GetLength(), 4, 1e-4);
  placed(s, 21)->applyImpulse(1, 0, 5);
  s.steps(20);
  EXPECT_NEAR(placed(s, 21)->getXCenter() - placed(s, 20)->getXCenter(), 40, 1.5);
  // The rail: along x within 20 pixels either way, never along y.
  auto rail = placed(s, 23);
  const double y = rail->getY(), x = rail->getX();
  rail->setYVelocity(10);
  rail->setXVelocity(40);
  s.steps(60);
  EXPECT_NEAR(rail->getY(), y, 0.6);
  EXPECT_NEAR(rail->getX(), x + 20, 1.0);
}

TEST(TerrainAndJoints, JointOperations) {
  PhysicsScene s(9810);
  auto a = s.body({.group = kCrates}, 100, 100);
  auto b = s.body({.group = kCrates}, 150, 100);
  auto& e = *s.h.engine;
  auto hinge = e.createHingeJoint(a->body);
  ASSERT_TRUE(hinge);
  EXPECT_EQ(hinge->ID, 0);
  EXPECT_EQ(hinge->joint->GetBodyB(), e.world->groundBody());
  auto slide = e.createSlidingJoint(a->body);
  EXPECT_EQ(static_cast<b2PrismaticJoint*>(slide->joint)->GetLocalAxisA(), b2Vec2(1, 0));
  const b2Vec2 up(0, 5);
  auto slideUp = e.createSlidingJoint(a->body, b->body, &up, 5);
  EXPECT_EQ(static_cast<b2PrismaticJoint*>(slideUp->joint)->GetLocalAxisA(), b2Vec2(0, 1));
  EXPECT_EQ(slideUp->ID, 5);
  // Limits the wrong way round bound the same stretch.
  auto reversed = e.createSlidingJoint(b->body, nullptr, nullptr, 9, false, true, false, 30, -10);
  ASSERT_TRUE(reversed);
  auto* prismatic = static_cast<b2PrismaticJoint*>(reversed->joint);
  EXPECT_FLOAT_EQ(prismatic->GetLowerLimit(), static_cast<float>(e.toPhysicalUnits(-10)));
  EXPECT_FLOAT_EQ(prismatic->GetUpperLimit(), static_cast<float>(e.toPhysicalUnits(30)));
  e.destroyJoint(reversed);
  EXPECT_EQ(e.nextJointID(), 6);
  auto stick = e.createStickJoint(a->body, b->body);
  EXPECT_EQ(stick->ID, 6);
  EXPECT_NEAR(static_cast<b2DistanceJoint*>(stick->joint)->GetLength(), 5, 1e-4);
  e.destroyJoint(stick);
  EXPECT_EQ(e.getJoint(6), nullptr);
  EXPECT_EQ(stick->joint, nullptr);
  // A joint of one body with itself is refused; removing an actor ends its joints.
  Traces traces;
  EXPECT_EQ(e.createStickJoint(a->body, a->body), nullptr);
  EXPECT_EQ(traces.count("Skipped a joint that does not join two bodies of the scene"), 1);
  e.removeActor(b);
  EXPECT_EQ(slideUp->joint, nullptr);
  EXPECT_TRUE(hinge->joint);
}

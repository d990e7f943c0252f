// Box2D bodies of actors on the running engine: bodies from actor types of every shape,
// sensors and solid fixtures, shapes Box2D cannot take, forces, impulses, velocities and
// positions, pausing, the active area, and fixtures rebuilt by animation switches.

#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsScene.h"
#include "engine/behavior/Script.h"
#include "engine/physics/B2ContactFilter.h"
#include "engine/physics/BodyRecord.h"

using namespace engine_testing;
using com::quentyl::Engine;
using com::quentyl::models::Actor;
using com::quentyl::models::GameModel;
using com::quentyl::physics::PhysicsWorld;

namespace {

std::vector<b2Fixture*> fixtures(const PhysicsScene::ActorPtr& a) {
  std::vector<b2Fixture*> out;
  for (b2Fixture* f = a->body ? a->body->GetFixtureList() : nullptr; f; f = f->GetNext()) out.push_back(f);
  return out;
}

bool convex(const b2PolygonShape& p) {
  for (int32 i = 0; i < p.m_count; ++i) {
    b2Vec2 e1 = p.m_vertices[(i + 1) % p.m_count] - p.m_vertices[i];
    b2Vec2 e2 = p.m_vertices[(i + 2) % p.m_count] - p.m_vertices[(i + 1) % p.m_count];
    if (b2Cross(e1, e2) <= 0) return false;
  }
  return true;
}

}  // namespace

TEST(PhysicsBodies, BodiesFromActorTypesOfEveryShape) {
  PhysicsScene s;
  using P = PhysicsScene;
  struct Case {
    const char* what;
    std::vector<P::FixtureDefPtr> shapes;
    int fixtures;
    b2Shape::Type kind;
  } cases[] = {
      {"box", {P::box(16, 16)}, 1, b2Shape::e_polygon},
      {"circle", {P::circle(16)}, 1, b2Shape::e_circle},
      {"triangle", {P::fixture("poly", {"3", "0", "0", "16", "0", "8", "16"}, 16, 16)}, 1, b2Shape::e_polygon},
      // A concave arrowhead: two convex pieces.
      {"concave", {P::fixture("poly", {"4", "0", "0", "16", "8", "0", "16", "5", "8"}, 16, 16)}, 2, b2Shape::e_polygon},
      // Twelve points on a circle: more than Box2D's eight, cut into fans.
      {"twelve points",
       {P::fixture("poly", {"12", "16", "8", "15", "12", "12", "15", "8", "16", "4", "15", "1", "12",
                            "0",  "8",  "1", "4",  "4",  "1",  "8",  "0", "12", "1", "15", "4"},
                   16, 16)},
       2,
       b2Shape::e_polygon},
      {"box and circle", {P::box(16, 16), P::circle(8)}, 2, b2Shape::e_polygon},
  };
  double x = 40;
  for (auto& c : cases) {
    auto a = s.body({.group = kCrates, .shapes = c.shapes}, x, 120);
    x += 40;
    ASSERT_TRUE(a->body) << c.what;
    EXPECT_EQ(a->body->GetType(), b2_dynamicBody) << c.what;
    EXPECT_EQ(PhysicsWorld::recordOf(a->body)->groupID, kCrates) << c.what;
    EXPECT_EQ(PhysicsWorld::actorOf(a->body), a.get()) << c.what;
    auto list = fixtures(a);
    ASSERT_EQ(static_cast<int>(list.size()), c.fixtures) << c.what;
    bool sawKind = false;
    for (b2Fixture* f : list) {
      EXPECT_EQ(PhysicsWorld::actorOf(f), a.get()) << c.what;
      sawKind |= f->GetShape()->GetType() == c.kind;
      if (f->GetShape()->GetType() == b2Shape::e_polygon) {
        auto& p = *static_cast<b2PolygonShape*>(f->GetShape());
        EXPECT_LE(p.m_count, b2_maxPolygonVertices) << c.what;
        EXPECT_TRUE(convex(p)) << c.what;
      }
    }
    EXPECT_TRUE(sawKind) << c.what;
    // The frame's box lies around the body's origin (the frame's centre).
    b2AABB box;
    list.front()->GetShape()->ComputeAABB(&box, b2Transform(b2Vec2_zero, b2Rot(0)), 0);
    EXPECT_GE(box.lowerBound.x, -0.81f) << c.what;
    EXPECT_LE(box.upperBound.x, 0.81f) << c.what;
  }
}

// A solid box stops against a solid statue; a sensor passes through it. Both touches
// are filed in the tables of both actors.
TEST(PhysicsBodies, SensorsPassThroughSolidsStop) {
  for (bool sensor : {false, true}) {
    PhysicsScene s;
    auto wall = s.body({.group = kStatues, .type = b2_staticBody, .width = 16, .height = 64}, 240, 100);
    auto mover = s.body({.group = kCrates, .shapes = {PhysicsScene::box(16, 16, sensor)}}, 180, 124);
    int touched = 0;
    mover->setXVelocity(20);
    for (int i = 0; i < 60; ++i) {
      s.steps(1);
      touched += mover->contactCount > 0 && wall->contactCount > 0;
    }
    EXPECT_GT(touched, 0) << sensor;
    if (sensor) {
      EXPECT_GT(mover->getX(), 256) << "a sensor passes through";
    } else {
      EXPECT_LE(mover->getX(), 224.5) << "a solid box stops at the wall";
    }
  }
}

// Shapes Box2D would abort on are left out with a trace; the good ones are made.
TEST(PhysicsBodies, ShapesBox2DCannotTakeAreLeftOut) {
  PhysicsScene s;
  Traces traces;
  auto good = PhysicsScene::box(16, 16);
  auto nan = PhysicsScene::circle(16);
  static_cast<b2CircleShape*>(nan->shape.get())->m_radius = NAN;
  auto zero = std::make_shared<com::quentyl::physics::B2FixtureDef>();
  zero->shape = std::make_shared<b2CircleShape>();  // radius 0
  auto huge = PhysicsScene::circle(16);
  static_cast<b2CircleShape*>(huge->shape.get())->m_radius = 1e30f;
  auto sliver = std::make_shared<com::quentyl::physics::B2FixtureDef>();
  auto thin = std::make_shared<b2PolygonShape>();
  thin->m_count = 3;
  thin->m_vertices[0].Set(0, 0), thin->m_vertices[1].Set(10, 0), thin->m_vertices[2].Set(5, 0.00001f);
  sliver->shape = thin;
  // A small circle far from the body's origin: with mass it would cancel the inertia.
  auto far = std::make_shared<com::quentyl::physics::B2FixtureDef>();
  auto farCircle = std::make_shared<b2CircleShape>();
  farCircle->m_radius = 0.01f;
  farCircle->m_p.Set(5000, 0);
  far->shape = farCircle;
  far->density = 1;
  auto a = s.body({.group = kCrates, .shapes = {good, nan, zero, huge, sliver, far}}, 100, 100);
  auto list = fixtures(a);
  ASSERT_EQ(list.size(), 2u);
  for (b2Fixture* f : list) {
    if (f->GetShape()->GetType() == b2Shape::e_circle) {
      EXPECT_EQ(f->GetDensity(), 0) << "no mass far away";
    }
  }
  EXPECT_EQ(traces.count("Skipped a collision shape", true), 4);
  s.steps(5);
  // Numbers that are not numbers never reach the body either.
  a->setX(NAN);
  a->setVelocity(0, INFINITY);
  a->push(1, 0, 1e300);
  a->applyTorque(NAN);
  s.steps(5);
  EXPECT_TRUE(std::isfinite(a->body->GetPosition().x) && std::isfinite(a->body->GetPosition().y));
  EXPECT_TRUE(std::isfinite(a->body->GetLinearVelocity().x));
}

// A body whose state stops being a number is stopped after the step, and so is a
// static body that the solver gave the same numbers through a joint (Box2D takes no
// speed for a static body, so the speed it was given stays unless cleared).
TEST(PhysicsBodies, BodiesWhoseStateStopsBeingANumberAreStopped) {
  PhysicsScene s;
  auto still = s.body({.group = kCrates, .type = b2_staticBody}, 200, 100);
  auto mover = s.body({.group = kCrates, .type = b2_kinematicBody}, 230, 100);
  ASSERT_TRUE(s.h.engine->createHingeJoint(mover->body, still->body));
  mover->body->SetLinearVelocity(b2Vec2(NAN, NAN));  // as Box2D's solver can leave it
  Traces traces;
  s.steps(3);
  for (auto* b : {still->body, mover->body}) {
    EXPECT_TRUE(std::isfinite(b->GetPosition().x) && std::isfinite(b->GetPosition().y));
    EXPECT_TRUE(std::isfinite(b->GetLinearVelocity().x) && std::isfinite(b->GetLinearVelocity().y));
    EXPECT_TRUE(std::isfinite(b->GetAngle()) && std::isfinite(b->GetAngularVelocity()));
  }
  EXPECT_EQ(still->body->GetType(), b2_staticBody);
  EXPECT_GE(traces.count("A body's position or speed stopped being a number; it is stopped where it was last finite"),
            1);
}

TEST(PhysicsBodies, ForcesAndImpulsesPushBodies) {
  PhysicsScene s;
  auto a = s.body({.group = kCrates}, 100, 100);
  a->push(0, 0, 50);
  s.steps(1);
  EXPECT_EQ(a->getXVelocity(), 0);
  EXPECT_EQ(a->getYVelocity(), 0);
  // A force of 10 on a mass of 1 for one step of 0.01 s: 0.1 units per second.
  a->push(3, 0, 10);
  s.steps(1);
  EXPECT_NEAR(a->getXVelocity(), 0.1, 1e-4);
  // Forces are cleared after each step.
  s.steps(1);
  EXPECT_NEAR(a->getXVelocity(), 0.1, 1e-4);
  // An impulse changes the velocity at once by impulse / mass.
  a->applyImpulse(0, 4, 2);
  EXPECT_NEAR(a->getYVelocity(), 2, 1e-4);
  a->applyImpulseInDirection(180, 0.1);
  EXPECT_NEAR(a->getXVelocity(), 0, 1e-4);

  // A pushed crate pushes the crate in its way.
  auto pusher = s.body({.group = kCrates}, 100, 200);
  auto pushed = s.body({.group = kCrates}, 130, 200);
  const double before = pushed->getX();
  for (int i = 0; i < 40; ++i) {
    pusher->push(1, 0, 40);
    s.steps(1);
  }
  EXPECT_GT(pushed->getX(), before + 2);
  EXPECT_GT(pushed->getXVelocity(), 0);
}

TEST(PhysicsBodies, VelocityAndPositionSetWhileMoving) {
  PhysicsScene s;
  auto a = s.body({.group = kCrates}, 100, 100);
  a->setXVelocity(5);  // physics units per second: half a pixel per step
  s.steps(10);
  EXPECT_NEAR(a->getX(), 105, 0.51);
  // Placing the body keeps its motion unless asked to stop it.
  a->setX(200);
  EXPECT_EQ(a->getX(), 200);  // read from the body at once
  EXPECT_NEAR(a->realX, 113, 0.6) << "the real position follows at the next update";
  s.steps(10);
  EXPECT_NEAR(a->getX(), 205, 0.51);
  a->setY(50, true);
  EXPECT_EQ(a->getXVelocity(), 0);
  EXPECT_EQ(a->getYVelocity(), 0);
  s.steps(3);
  EXPECT_EQ(a->getX(), 205);
  EXPECT_EQ(a->getY(), 50);
  a->setVelocity(90, 10);  // down the screen
  s.steps(10);
  EXPECT_NEAR(a->getY(), 60, 0.51);
}

// A pausable actor's body holds still while the engine is paused and goes on with its
// velocity afterwards; an actor that is not pausable keeps moving.
TEST(PhysicsBodies, PausedBodyHoldsStillAndResumes) {
  PhysicsScene s;
  auto paused = s.body({.group = kCrates}, 100, 100);
  auto moving = s.body({.group = kCrates, .pausable = false}, 100, 150);
  paused->setXVelocity(10);
  moving->setXVelocity(10);
  s.steps(2);
  s.h.engine->pause();
  ASSERT_TRUE(paused->isPaused());
  const double x = paused->getX(), other = moving->getX();
  paused->push(1, 0, 100);  // a force on a paused body moves it no more
  s.steps(20);
  EXPECT_EQ(paused->getX(), x);
  EXPECT_GT(moving->getX(), other + 15);
  s.h.engine->unpause();
  EXPECT_NEAR(paused->getXVelocity(), 10, 1e-4);
  s.steps(10);
  EXPECT_NEAR(paused->getX(), x + 10, 0.6);
}

// Bodies outside the camera view (plus margins) are disabled and come back as the
// camera reaches them; always-simulated and anchored actors' bodies stay active.
TEST(PhysicsBodies, BodiesOutsideTheActiveAreaAreDisabled) {
  PhysicsScene s(9810);  // the tiled room: two screens wide
  auto far = s.body({.group = kCrates}, 700, 100);
  auto kept = s.body({.group = kCrates}, 720, 100);
  kept->makeAlwaysSimulate();
  auto near = s.body({.group = kCrates}, 100, 100);
  s.steps(1);
  EXPECT_FALSE(far->body->IsEnabled());
  EXPECT_TRUE(kept->body->IsEnabled());
  EXPECT_TRUE(near->body->IsEnabled());
  s.h.engine->moveCamera(700, 0);
  s.steps(1);
  EXPECT_TRUE(far->body->IsEnabled());
  EXPECT_FALSE(near->body->IsEnabled());
  // A margin widens the area.
  Engine::paddingLeft = 1000;
  s.steps(1);
  EXPECT_TRUE(near->body->IsEnabled());
}

// An animation switch keeps the fixtures when the new animation's shapes are the same
// and rebuilds them otherwise, ending the old fixtures' contacts; an actor standing in
// a region is in it again after the rebuild, and the region reports nothing.
TEST(PhysicsBodies, AnimationSwitchesRebuildFixtures) {
  PhysicsScene s;
  auto same = s.body({.group = kCrates, .otherShapes = {PhysicsScene::box(16, 16)}}, 60, 60);
  b2Fixture* before = same->body->GetFixtureList();
  same->switchAnimation("Other");
  EXPECT_EQ(same->body->GetFixtureList(), before);

  auto door = s.region("Door");
  ASSERT_TRUE(door);
  int reports = 0;
  door->whenActorEntersListeners->push(rt::Value(rt::fn([&reports](const rt::Value&) { ++reports; })));
  door->whenActorExitsListeners->push(rt::Value(rt::fn([&reports](const rt::Value&) { ++reports; })));
  auto a = s.body({.group = kCrates, .otherShapes = {PhysicsScene::circle(16)}}, 446, 80);
  s.steps(2);
  ASSERT_TRUE(door->containsActor(a));
  ASSERT_EQ(reports, 1);
  ASSERT_EQ(a->regionContacts->size(), 1u);
  a->switchAnimation("Other");
  ASSERT_EQ(PhysicsScene::fixtureCount(a), 1);
  EXPECT_EQ(a->body->GetFixtureList()->GetShape()->GetType(), b2Shape::e_circle);
  EXPECT_EQ(a->regionContacts->size(), 0u) << "the old contacts ended";
  EXPECT_TRUE(door->containsActor(a)) << "rejoined by the overlap test";
  s.steps(3);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(a->regionContacts->size(), 1u) << "the new fixture touches the region";
  a->setX(300);
  s.steps(2);
  EXPECT_EQ(reports, 2);
  EXPECT_FALSE(door->containsActor(a));
}

TEST(PhysicsBodies, CollisionFilterByEngineGroups) {
  PhysicsScene s;
  using com::quentyl::physics::B2ContactFilter;
  struct Case {
    int32_t a, b;
    bool collide;
  } cases[] = {{-1, 7, false}, {7, -1, false}, {-2, 1, false},  {1, -2, false}, {-2, -2, true},
               {-2, 0, true},  {5, -2, true},  {7, 7, true},    {7, 8, true},   {7, 1, true},
               {7, 3, false},  {3, 40, false}, {40, 40, false}, {-5, 7, false}};
  for (auto& c : cases) EXPECT_EQ(B2ContactFilter::groupsCollide(c.a, c.b), c.collide) << c.a << " " << c.b;

  // A fixture of group -1000 collides as its body's group.
  auto crate = s.body({.group = kCrates}, 100, 100);
  auto cursor = s.body({.group = kCursor}, 200, 100);
  auto owned = s.body({.group = kCursor, .shapes = {PhysicsScene::box(16, 16, false, kCrates)}}, 300, 100);
  b2Fixture* c = crate->body->GetFixtureList();
  EXPECT_FALSE(B2ContactFilter::shouldCollide(c, cursor->body->GetFixtureList()));
  EXPECT_TRUE(B2ContactFilter::shouldCollide(c, owned->body->GetFixtureList()));
}

// The physics debug view draws the world's shapes on the debug layer after each step
// while it is on, scaled to the screen, and is cleared when switched on or off.
TEST(PhysicsBodies, DebugViewDrawsTheShapes) {
  PhysicsScene s;
  auto& g = s.h.engine->debugLayer->graphics();
  platform::Rectangle box;
  s.steps(1);
  EXPECT_FALSE(g.bounds(box)) << "off by default";
  com::quentyl::behavior::Script::enableDebugDrawing();
  s.steps(1);
  ASSERT_TRUE(g.bounds(box));
  // The walls reach the scene's edges (480 by 270 at drawing scale 1).
  EXPECT_LE(box.x, 1);
  EXPECT_GE(box.x + box.width, 479);
  EXPECT_GE(box.y + box.height, 269);
  com::quentyl::behavior::Script::disableDebugDrawing();
  EXPECT_FALSE(g.bounds(box));
  s.steps(1);
  EXPECT_FALSE(g.bounds(box));
}

// The same run of the physics room twice gives the same world: every actor's place,
// angle and speed after the run, and every collision and region event in the same
// order. Bodies of three shapes are thrown at one another, at the walls and through
// the room's regions, so that contacts begin and end and regions are entered and left
// many times; any order taken from addresses (tables keyed by contact or body) would
// show as a difference between the runs.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "PhysicsScene.h"
#include "engine/models/actor/Collision.h"

using namespace engine_testing;
using com::quentyl::models::Actor;
using com::quentyl::models::Region;
using com::quentyl::models::actor::Collision;

namespace {

std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", v);
  return text;
}

struct Transcript {
  std::string events, world;
  int collisions = 0, regionEvents = 0;
};

Transcript throwBodies() {
  Transcript run;
  PhysicsScene s;
  auto& e = *s.h.engine;
  int step = 0;
  for (auto& [id, value] : *e.regions) {
    auto region = value.as<Region>();
    if (!region) continue;
    const std::string name = region->getName();
    region->whenActorEntersListeners->push(rt::Value(rt::fn([&run, &step, name](const rt::Value& v) {
      run.events += std::to_string(step) + " enter " + name + " " + std::to_string(v.as<Actor>()->ID) + "\n";
      ++run.regionEvents;
    })));
    region->whenActorExitsListeners->push(rt::Value(rt::fn([&run, &step, name](const rt::Value& v) {
      run.events += std::to_string(step) + " exit " + name + " " + std::to_string(v.as<Actor>()->ID) + "\n";
      ++run.regionEvents;
    })));
  }
  const std::vector<PhysicsScene::FixtureDefPtr> shapes = {
      PhysicsScene::circle(12), PhysicsScene::box(12, 10),
      PhysicsScene::fixture("poly", {"3", "0", "0", "12", "0", "6", "12"}, 12, 12)};
  for (int i = 0; i < 24; ++i) {
    auto a = s.body({.group = i % 2 ? kCrates : kCreatures,
                     .width = 12,
                     .height = 12,
                     .shapes = {shapes[static_cast<size_t>(i % 3)]},
                     .damping = 0.2,
                     .fixedRotation = false},
                    100 + (i % 6) * 40, 50 + (i / 6) * 40);
    a->collisionListeners->push(rt::Value(rt::fn([&run, &step](const rt::Value& v) {
      auto c = v.as<Collision>();
      run.events += std::to_string(step) + " hit " + std::to_string(c->thisActor->ID) + " " +
                    std::to_string(c->otherActor->ID) + "\n";
      ++run.collisions;
    })));
    a->collisionListenerCount = 1;
    a->applyImpulse(i % 4 < 2 ? 1 : -1, i % 3 == 0 ? 0.5 : -0.7, 20 + i);
    a->applyTorque(i % 2 ? 3 : -3);
  }
  for (; step < 300; ++step) s.steps(1);
  for (auto& [id, value] : *e.allActors) {
    auto a = value.as<Actor>();
    if (!a || !a->body) continue;
    b2Vec2 v = a->body->GetLinearVelocity();
    run.world += std::to_string(id) + " " + number(a->realX) + " " + number(a->realY) + " " + number(a->realAngle) +
                 " " + number(v.x) + " " + number(v.y) + "\n";
  }
  return run;
}

}  // namespace

TEST(PhysicsDeterminism, TheSameRunGivesTheSameWorldAndEvents) {
  const Transcript first = throwBodies(), second = throwBodies();
  // The run is not trivial: bodies met and crossed regions.
  EXPECT_GT(first.collisions, 100);
  EXPECT_GT(first.regionEvents, 20);
  EXPECT_NE(first.events.find(" exit "), std::string::npos);
  EXPECT_EQ(first.events, second.events);
  EXPECT_EQ(first.world, second.world);
}

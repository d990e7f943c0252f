#pragma once
// A running engine with physics on, in the sample's physics room (scene 9820) unless
// another scene is named, its fade-in over, and bodies made for the test: each actor
// of a type of its own (ids from 9950 up, or given) with a body definition and the
// fixtures given, placed by its top-left corner on the room's actor layer. Fixtures are
// built by the game data's shape builder from the texts a sprite would hold.
//
//   PhysicsScene s;
//   auto crate = s.body({.group = kCrates, .shapes = {s.box(16, 16)}}, 100, 100);
//   crate->push(1, 0, 50);
//   s.steps(10);

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ActorFixture.h"
#include "EngineHarness.h"
#include "engine/io/SpriteReader.h"
#include "engine/models/Actor.h"
#include "engine/models/GameModel.h"
#include "engine/models/Region.h"
#include "engine/physics/B2BodyDef.h"
#include "engine/physics/B2FixtureDef.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine_testing {

// Groups of the sample game: crates and creatures collide with each other, with the
// terrain (1), the statues and the players (0); the cursor only with regions.
constexpr int32_t kPhysicsHall = 9820;
constexpr int32_t kCrates = 7, kCreatures = 8, kStatues = 9, kCursor = 10;
constexpr int32_t kHallLayer = 3;

class PhysicsScene {
 public:
  using ActorPtr = std::shared_ptr<com::quentyl::models::Actor>;
  using FixtureDefPtr = com::quentyl::physics::B2FixtureDefPtr;

  explicit PhysicsScene(int32_t scene = kPhysicsHall) : h({scene}) { h.settle(); }
  ~PhysicsScene() {
    for (auto& a : made_) a->destroy();
  }

  struct Body {
    int32_t group = kCrates;
    int32_t typeID = 0;  // 0: the next free test id
    b2BodyType type = b2_dynamicBody;
    int32_t width = 16, height = 16;
    std::vector<FixtureDefPtr> shapes{};  // none: a box of the frame
    double damping = 0;
    bool pausable = true;
    bool ignoreGravity = true;
    bool fixedRotation = true;
    // A second animation ("Other") with these fixtures, when given.
    std::vector<FixtureDefPtr> otherShapes{};
  };

  // An actor of a new type with that body, its frame's top-left corner at (x, y).
  ActorPtr body(Body spec, double x, double y) {
    TypeSpec type;
    type.typeID = spec.typeID ? spec.typeID : 9950 + next_;
    type.spriteID = 9975 + next_;
    ++next_;
    type.groupID = spec.group;
    type.physicsMode = 0;
    type.pausable = spec.pausable;
    type.bodyDef = std::make_shared<com::quentyl::physics::B2BodyDef>();
    type.bodyDef->def.type = spec.type;
    type.bodyDef->def.linearDamping = static_cast<float>(spec.damping);
    type.bodyDef->def.fixedRotation = spec.fixedRotation;
    type.bodyDef->ignoreGravity = spec.ignoreGravity;
    type.bodyDef->friction = 0.5;
    type.bodyDef->mass = 1;
    type.bodyDef->aMass = 1;
    AnimSpec anim{0, "Idle"};
    anim.frameWidth = spec.width;
    anim.frameHeight = spec.height;
    anim.originX = spec.width / 2.0;
    anim.originY = spec.height / 2.0;
    if (spec.shapes.empty()) spec.shapes = {box(spec.width, spec.height)};
    for (size_t i = 0; i < spec.shapes.size(); ++i) anim.physicsShapes[static_cast<int32_t>(i)] = spec.shapes[i];
    type.animations = {anim};
    if (!spec.otherShapes.empty()) {
      AnimSpec other = anim;
      other.id = 1;
      other.name = "Other";
      other.physicsShapes.clear();
      for (size_t i = 0; i < spec.otherShapes.size(); ++i)
        other.physicsShapes[static_cast<int32_t>(i)] = spec.otherShapes[i];
      type.animations.push_back(other);
    }
    auto actor = h.engine->createActorOfType(addFixtureType(type), x, y, kHallLayer);
    made_.push_back(actor);
    return actor;
  }

  // Fixture definitions as a sprite's shape elements give them (pixels of a frame of
  // the body's size; -1000: the body's group).
  static FixtureDefPtr fixture(const std::string& kind, std::vector<std::string> tokens, double frameWidth,
                               double frameHeight, bool sensor = false, int32_t group = -1000) {
    auto built = com::quentyl::io::SpriteReader::createShape(kind, tokens, 0, 0, frameWidth, frameHeight);
    auto def = std::make_shared<com::quentyl::physics::B2FixtureDef>();
    def->shape = built.shape;
    def->pieces = built.pieces;
    def->density = 1;
    def->friction = 0.5;
    def->isSensor = sensor;
    def->groupID = group;
    return def;
  }
  static FixtureDefPtr box(int32_t w, int32_t h, bool sensor = false, int32_t group = -1000) {
    auto sw = std::to_string(w), sh = std::to_string(h);
    return fixture("poly", {"4", "0", "0", sw, "0", sw, sh, "0", sh}, w, h, sensor, group);
  }
  static FixtureDefPtr circle(int32_t diameter, bool sensor = false) {
    return fixture("circle", {std::to_string(diameter / 2), "0", "0"}, diameter, diameter, sensor);
  }

  // Exactly n more fixed steps.
  void steps(int n) {
    auto counted = h.stepCounter();
    for (int guard = 0; *counted < n && guard < 10 * n + 10; ++guard) h.frameAfter(10);
  }

  static int fixtureCount(const ActorPtr& a) {
    int n = 0;
    for (b2Fixture* f = a && a->body ? a->body->GetFixtureList() : nullptr; f; f = f->GetNext()) ++n;
    return n;
  }

  com::quentyl::models::RegionPtr region(const std::string& name) {
    for (auto& [id, value] : *h.engine->regions)
      if (auto r = value.as<com::quentyl::models::Region>(); r && r->getName() == name) return r;
    return nullptr;
  }

  EngineHarness h;

 private:
  std::vector<ActorPtr> made_;
  int next_ = 0;
};

}  // namespace engine_testing

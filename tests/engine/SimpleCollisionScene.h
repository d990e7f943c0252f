#pragma once
// A running engine with physics off, so that actors collide through their masks, and
// square actors made for the test: each of a type of its own (ids given, or from 9950
// up) in a group of the sample game, its hitbox the whole frame, placed by its centre
// on the actor layer of the first scene. The sample game's groups 0 (players) and 4
// (items), 5 (doors) and 6 (monsters) collide pairwise with 0; 1 (tiles) collides
// with 0 and 3.
//
//   SimpleCollisionScene s;
//   auto mover = s.square(kPlayers, 100, 100);
//   auto wall = s.square(kItems, 118, 100);
//   mover->moveActorBy(3.5, 0, mover->groupsToCollideWith);

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ActorFixture.h"
#include "EngineHarness.h"
#include "engine/models/Actor.h"
#include "engine/models/GameModel.h"
#include "engine/models/actor/Collision.h"
#include "engine/models/actor/Group.h"
#include "engine/models/collision/Grid.h"
#include "engine/utils/Utils.h"
#include "runtime/Function.h"

namespace engine_testing {

constexpr int32_t kPlayers = 0, kTiles = 1, kItems = 4, kDoors = 5;
constexpr int32_t kActorLayer = 3;

class SimpleCollisionScene {
 public:
  using ActorPtr = std::shared_ptr<com::quentyl::models::Actor>;

  explicit SimpleCollisionScene(int32_t scene = 9861) : h({scene, false, 1}) {}
  ~SimpleCollisionScene() {
    for (auto& a : made_) a->destroy();
    com::quentyl::models::actor::Collision::collisionResponses = rt::makeIntMap();
  }

  struct Square {
    int32_t size = 16;
    bool solid = true;
    int32_t typeID = 0;  // 0: the next free fixture id
  };

  // A square actor of its own type in the group, centred at (x, y).
  ActorPtr square(int32_t group, double x, double y, Square spec) {
    TypeSpec type;
    type.typeID = spec.typeID ? spec.typeID : 9950 + next_;
    type.spriteID = 9970 + next_;
    ++next_;
    type.groupID = group;
    AnimSpec anim{0, "Idle"};
    anim.frameWidth = anim.frameHeight = spec.size;
    anim.originX = anim.originY = spec.size / 2.0;
    anim.solidHitbox = spec.solid;
    type.animations = {anim};
    auto a = h.engine->createActorOfType(addFixtureType(type), 0, 0, kActorLayer);
    a->resetReal(x, y);
    return a;
  }
  ActorPtr square(int32_t group, double x, double y) { return square(group, x, y, Square{}); }

  // The actor of a tile layer's collision grid: the grid over the whole scene (tiles of
  // the size given), in the tile group, its ID the one every tile actor has.
  ActorPtr tiles(int32_t tileSize, const std::vector<std::pair<int32_t, int32_t>>& solidCells) {
    using namespace com::quentyl;
    const int32_t w = h.engine->sceneWidth, hgt = h.engine->sceneHeight;
    auto grid = std::make_shared<models::collision::Grid>(w, hgt, tileSize, tileSize);
    for (auto [c, r] : solidCells) grid->setTile(c, r);
    auto a = models::Actor::create(h.engine.get(), utils::Utils::INTEGER_MAX, models::GameModel::TERRAIN_ID, 0, 0,
                                   kActorLayer, w, hgt, nullptr, rt::makeStringMap(), nullptr, nullptr, false, true,
                                   false, false, rt::Value(grid), -1, true, false, 1);
    a->cacheWidth = w;
    a->cacheHeight = hgt;
    a->colX = a->colY = 0;
    h.engine->getGroup(models::GameModel::TERRAIN_ID)->addChild(rt::Value(a));
    made_.push_back(a);
    return a;
  }

  // Fixed steps of the frame loop, in frames 10 ms apart (each gives one step at most).
  void steps(int count) {
    if (!stepCount_) stepCount_ = h.stepCounter();
    const int target = *stepCount_ + count;
    while (*stepCount_ < target) h.frameAfter(10);
  }

  // The records an actor holds that are not marked stale.
  static int liveRecords(const com::quentyl::models::Actor& a) {
    int n = 0;
    for (auto& [key, value] : *a.simpleCollisions)
      if (auto r = value.as<com::quentyl::models::actor::Collision>(); r && !r->remove) ++n;
    return n;
  }

  EngineHarness h;

 private:
  int next_ = 0;
  std::vector<ActorPtr> made_;
  std::shared_ptr<int> stepCount_;
};

}  // namespace engine_testing

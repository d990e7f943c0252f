#pragma once
// Simple collision without an engine: actors that are only collision boxes (no sprite,
// simple-collision mode), and a game model with a few groups and the pairs that
// collide, set for the test and forgotten after it.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

#include "engine/models/Actor.h"
#include "engine/models/GameModel.h"
#include "engine/models/actor/Collision.h"
#include "engine/models/collision/CollisionInfo.h"

namespace collision_testing {

using com::quentyl::models::Actor;
using com::quentyl::models::GameModel;

// An actor whose collision box is (x, y, w, h), in the group, without an engine.
inline std::shared_ptr<Actor> boxActor(double x, double y, double w, double h, int32_t groupID = 0) {
  auto a = std::make_shared<Actor>(nullptr, 1, groupID, 0, 0, 0, w, h, nullptr, nullptr, nullptr, nullptr, false, false,
                                   false, false, rt::Value(), 0, true, false, 1);
  a->cacheWidth = w;
  a->cacheHeight = h;
  a->colX = x;
  a->colY = y;
  return a;
}

// A game model whose groups collide in the pairs given (both ways), groups 0 to 9.
class ModelScope {
 public:
  explicit ModelScope(std::initializer_list<std::pair<int32_t, int32_t>> pairs) {
    GameModel::instance = std::make_shared<GameModel>();
    GameModel::collisionMap.reset(10);
    for (auto [a, b] : pairs) {
      GameModel::collisionMap.set(a, b);
      GameModel::instance->groupsCollidesWith[a].push_back(b);
      GameModel::instance->groupsCollidesWith[b].push_back(a);
    }
  }
  ~ModelScope() {
    GameModel::reset();
    com::quentyl::models::actor::Collision::recycledCollisions.clear();
    com::quentyl::models::actor::Collision::collisionResponses = rt::makeIntMap();
    com::quentyl::models::collision::CollisionInfo::infoArray.clear();
  }
  ModelScope(const ModelScope&) = delete;
  ModelScope& operator=(const ModelScope&) = delete;
};

}  // namespace collision_testing

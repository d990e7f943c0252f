// Simple collision at scale: actors without bodies in one scene with physics off, each
// a 12 pixel square with a hitbox; half are movers (group 0) that wander at 2 to 6
// pixels a step, bouncing off the area's edges and setting off anew when an obstacle
// stopped them, half obstacles (group 4, which collides with 0) that stand still.
// Every mover has a collision listener, and the scene has a listener for the pair of
// types, so records are made, kept and delivered every step. One iteration is one
// fixed step of the engine. The series keeps the density of 500 actors on the
// 480 by 270 stage (the area grows with the count; the off-screen margins take it
// all in), so a step should grow linearly with the count. candidates_per_test counts
// the members that a test at a mover's place hands to the pairing rule: through the
// actor grid it stays below one at every size; the ByWalk series, without the grid,
// hands on every member of the group and grows with the square of the count.
// Target: under 2 ms a step for 500 actors (Release).

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "RunningEngine.h"
#include "engine/behavior/SceneScript.h"
#include "engine/models/Actor.h"
#include "engine/models/GameModel.h"
#include "engine/models/actor/ActorType.h"
#include "engine/models/actor/Animation.h"
#include "engine/models/actor/Collision.h"
#include "engine/models/actor/Group.h"
#include "engine/models/actor/Sprite.h"
#include "engine/models/collision/Hitbox.h"
#include "platform/display/BitmapData.h"
#include "runtime/Function.h"

namespace {

using namespace com::quentyl;
using models::Actor;
using models::actor::ActorType;

constexpr int kSize = 12;
constexpr int kPlainScene = 15;  // one actor layer (id 0)
constexpr int kPlayers = 0, kItems = 4;
constexpr double kStageWidth = 480, kStageHeight = 270;
constexpr int kStageActors = 500;

// A type of 12 pixel squares without a body, its hitbox the whole frame.
std::shared_ptr<ActorType> squareType(int32_t typeID, int32_t spriteID, int32_t group) {
  using namespace models::actor;
  auto data = Data::get();
  models::actor::Animation::SimpleShapes shapes;
  shapes[0] = std::make_shared<models::collision::Hitbox>(kSize, kSize, 0, 0, true, models::GameModel::INHERIT_ID);
  auto anim = Animation::create(0, "Square", spriteID, shapes, {}, true, false, kSize, kSize, kSize / 2.0, kSize / 2.0,
                                {1000}, 1, 1, 1, -1);
  anim->imgData = rt::Value(platform::BitmapData::create(kSize, kSize, true, 0xFF808080));
  auto sprite = std::make_shared<Sprite>(spriteID, -1, "Square", 0, 0, 0);
  sprite->animations[0] = anim;
  sprite->width = sprite->height = kSize;
  auto type = std::make_shared<ActorType>(typeID, -1, "Square", group, spriteID, nullptr, nullptr, 1, true, true, true);
  data->resources->set(spriteID, rt::Value(sprite));
  data->resources->set(typeID, rt::Value(type));
  return type;
}

// One fixed step of the scene; with walk, the groups hand every member to each trial
// test, as a search without the actor grid does (the figures to compare with).
void stepOfActorsColliding(benchmark::State& state, bool walk) {
  const int actors = static_cast<int>(state.range(0));
  const int moverCount = actors / 2, obstacles = actors - moverCount;
  const double side = std::sqrt(static_cast<double>(actors) / kStageActors);
  const double width = kStageWidth * side, height = kStageHeight * side;
  bench::RunningEngine run({kPlainScene, 1, 1});
  Engine& e = *run.engine;
  e.gravityX = e.gravityY = 0;
  // Every actor of the area counts as on screen, so every mover moves in every step.
  Engine::paddingRight = static_cast<int32_t>(width);
  Engine::paddingBottom = static_cast<int32_t>(height);
  std::mt19937 random(7);
  std::uniform_real_distribution<double> x(kSize, width - kSize), y(kSize, height - kSize);
  std::uniform_real_distribution<double> turn(0, 2 * M_PI), speed(20, 60);

  auto moverType = squareType(9990, 9991, kPlayers), obstacleType = squareType(9992, 9993, kItems);
  long heard = 0, pairs = 0;
  auto script = std::make_shared<behavior::SceneScript>();
  script->addSceneCollisionListener(moverType->ID, obstacleType->ID, rt::fn([&pairs] { ++pairs; }));
  auto count = rt::fn([&heard] { ++heard; });
  std::vector<std::shared_ptr<Actor>> movers;
  for (int i = 0; i < obstacles; ++i) e.createActorOfType(obstacleType, 0, 0, 0)->resetReal(x(random), y(random));
  for (int i = 0; i < moverCount; ++i) {
    auto a = e.createActorOfType(moverType, 0, 0, 0);
    a->resetReal(x(random), y(random));
    script->addCollisionListener(a, count);
    movers.push_back(a);
  }

  auto steer = [&] {
    for (auto& a : movers) {
      if (a->xSpeed == 0 || a->ySpeed == 0) {
        const double angle = turn(random), v = speed(random);
        a->xSpeed = v * std::cos(angle);
        a->ySpeed = v * std::sin(angle);
      }
      if (a->colX < 0) a->xSpeed = std::fabs(a->xSpeed);
      if (a->colX + kSize > width) a->xSpeed = -std::fabs(a->xSpeed);
      if (a->colY < 0) a->ySpeed = std::fabs(a->ySpeed);
      if (a->colY + kSize > height) a->ySpeed = -std::fabs(a->ySpeed);
    }
  };
  if (walk)
    for (auto& id : movers.front()->groupsToCollideWith->items)
      if (auto group = e.getGroup(id.toInt())) group->useGrid(nullptr);
  for (int i = 0; i < 200; ++i) {  // the movers spread and meet their first obstacles
    steer();
    e.update(Engine::STEP_SIZE);
  }
  heard = pairs = 0;
  for (auto _ : state) {
    steer();
    e.update(Engine::STEP_SIZE);
  }
  // The members that a trial test at each mover's place hands to the pairing rule,
  // over the groups it collides with (a walk over the groups handed on all of them).
  std::vector<Actor*> near;
  double candidates = 0, tests = 0;
  for (auto& a : movers) {
    if (!a->groupsToCollideWith) continue;
    for (auto& id : a->groupsToCollideWith->items) {
      auto group = e.getGroup(id.toInt());
      if (!group) continue;
      group->membersNear(a->colX, a->colY, a->colX + a->cacheWidth, a->colY + a->cacheHeight, near);
      candidates += static_cast<double>(near.size());
      ++tests;
    }
  }
  state.counters["candidates_per_test"] = tests > 0 ? candidates / tests : 0;
  const double steps = static_cast<double>(state.iterations());
  state.counters["actors"] = static_cast<double>(e.allActors->size());
  state.counters["records_heard_per_step"] = static_cast<double>(heard) / steps;
  state.counters["pairs_per_step"] = static_cast<double>(pairs) / steps;
  Engine::paddingRight = Engine::paddingBottom = 0;
}
void BM_StepOfActorsColliding(benchmark::State& state) { stepOfActorsColliding(state, false); }
void BM_StepOfActorsCollidingByWalk(benchmark::State& state) { stepOfActorsColliding(state, true); }
BENCHMARK(BM_StepOfActorsColliding)->Arg(500)->Arg(5000)->Arg(50000)->ArgName("actors")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepOfActorsCollidingByWalk)->Arg(500)->Arg(5000)->ArgName("actors")->Unit(benchmark::kMillisecond);

}  // namespace

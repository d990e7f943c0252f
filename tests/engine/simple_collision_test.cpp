// Actors without a body moving through masks: stopping flush against solid actors and
// tiles, passing over non-solid ones, the responses between groups, the records of
// each pair and their delivery once per step, and the trial tests.

#include <gtest/gtest.h>

#include "SimpleCollisionScene.h"
#include "engine/behavior/SceneScript.h"
#include "engine/models/actor/Collision.h"
#include "runtime/Function.h"

using com::quentyl::behavior::SceneScript;
using com::quentyl::models::Actor;
using com::quentyl::models::actor::Collision;
using engine_testing::kItems;
using engine_testing::kPlayers;
using engine_testing::SimpleCollisionScene;

namespace {

using ActorPtr = std::shared_ptr<Actor>;

// The record an actor holds for the pair with the other actor, or null.
std::shared_ptr<Collision> recordWith(const Actor& a, const Actor& other) {
  for (auto& [key, value] : *a.simpleCollisions)
    if (auto r = value.as<Collision>(); r && r->otherActor.get() == &other) return r;
  return nullptr;
}

// Counts the calls of a collision listener registered on the actor by a scene script.
std::shared_ptr<int> countCollisions(const ActorPtr& a) {
  auto n = std::make_shared<int>(0);
  auto script = std::make_shared<SceneScript>();
  script->addCollisionListener(a, rt::fn([n](const std::shared_ptr<Collision>&) { ++*n; }));
  return n;
}

}  // namespace

// The mover (16 pixels wide, right edge at 108) moves 3.5 pixels right towards a wall
// whose left edge is at 110: it steps a pixel at a time and stops with its right edge
// on the wall's left edge.
TEST(SimpleCollision, AMoveStopsFlushAgainstASolidActor) {
  SimpleCollisionScene s;
  auto mover = s.square(kPlayers, 100, 100);
  auto wall = s.square(kItems, 118, 100);
  mover->xSpeed = 5;
  mover->moveActorBy(3.5, 0, mover->groupsToCollideWith);
  EXPECT_DOUBLE_EQ(mover->realX, 102);
  EXPECT_DOUBLE_EQ(mover->colX + mover->cacheWidth, wall->colX);
  EXPECT_EQ(mover->xSpeed, 0);

  auto r = recordWith(*mover, *wall);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->solidCollision);
  EXPECT_TRUE(r->thisFromRight);
  EXPECT_FALSE(r->thisFromLeft);
  EXPECT_TRUE(r->otherFromLeft);
  EXPECT_FALSE(r->thisFromTop || r->thisFromBottom || r->otherFromTop || r->otherFromBottom);
  EXPECT_TRUE(r->thisCollidedWithActor);
  EXPECT_FALSE(r->thisCollidedWithTile || r->thisCollidedWithSensor);
  EXPECT_TRUE(r->useBounds);
  EXPECT_EQ(r->bounds.x, 110);
  EXPECT_EQ(r->bounds.width, 16);
  EXPECT_EQ(r->actorA, mover);
  EXPECT_EQ(r->actorB, wall);
  EXPECT_EQ(r->maskA, mover->get_shape());
  EXPECT_EQ(r->maskB, wall->get_shape());
  // The member of the mover that hit, and its grid group (none met: -1).
  EXPECT_EQ(r->groupA, kPlayers);
  EXPECT_EQ(r->groupB, -1);

  // The wall holds the same pair seen from its side, linked to the mover's record.
  auto mirror = recordWith(*wall, *mover);
  ASSERT_TRUE(mirror);
  EXPECT_EQ(mirror->linked(), r);
  EXPECT_EQ(r->linked(), mirror);
  EXPECT_TRUE(mirror->thisFromLeft);
  EXPECT_EQ(mirror->thisActor, wall);
  EXPECT_EQ(mirror->points, r->points);
}

// Whole distance at once, with no record: without solid types, for an actor that does
// not collide, and when the target itself is free (the move jumps over the wall).
TEST(SimpleCollision, SomeMovesGoTheWholeDistanceAtOnce) {
  const struct {
    const char* name;
    bool types;
    bool collidable;
    double dx;
  } cases[] = {
      {"no solid types", false, true, 20},
      {"not collidable", true, false, 20},
      {"free target beyond the wall", true, true, 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SimpleCollisionScene s;
    auto mover = s.square(kPlayers, 100, 100);
    auto wall = s.square(kItems, 118, 100);
    mover->collidable = c.collidable;
    mover->moveActorBy(c.dx, 0, c.types ? rt::Value(mover->groupsToCollideWith) : rt::Value());
    EXPECT_DOUBLE_EQ(mover->realX, 100 + c.dx);
    EXPECT_DOUBLE_EQ(mover->colX, 92 + c.dx);
    EXPECT_TRUE(mover->simpleCollisions->empty());
    EXPECT_TRUE(wall->simpleCollisions->empty());
  }
}

TEST(SimpleCollision, AMoveOfNothingDoesNothing) {
  SimpleCollisionScene s;
  auto mover = s.square(kPlayers, 100, 100);
  auto wall = s.square(kItems, 118, 100);
  mover->moveActorBy(3.5, 0, mover->groupsToCollideWith);
  mover->moveActorBy(0, 0, mover->groupsToCollideWith);
  EXPECT_EQ(SimpleCollisionScene::liveRecords(*mover), 1);  // not even marked stale
  mover->moveActorTowards(mover->realX, mover->realY, 5, mover->groupsToCollideWith);
  EXPECT_DOUBLE_EQ(mover->realX, 102);
  EXPECT_EQ(SimpleCollisionScene::liveRecords(*mover), 1);
  mover->moveActorTowards(102, 0, 5);  // straight up, the whole amount
  EXPECT_DOUBLE_EQ(mover->realY, 95);
}

// A non-solid actor on the way is recorded and passed over.
TEST(SimpleCollision, ANonSolidActorIsRecordedAndPassedOver) {
  SimpleCollisionScene s;
  auto mover = s.square(kPlayers, 100, 100);
  auto ghost = s.square(kItems, 118, 100, {.solid = false});
  mover->moveActorBy(20, 0, mover->groupsToCollideWith);
  EXPECT_DOUBLE_EQ(mover->realX, 120);
  auto r = recordWith(*mover, *ghost);
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->solidCollision);
  EXPECT_TRUE(r->thisCollidedWithSensor);
  EXPECT_FALSE(r->otherCollidedWithSensor);
  EXPECT_EQ(mover->getAllCollisionInfo(1, 0), nullptr);  // nothing new, nothing solid
}

// A response between the two groups overrides the masks: "sensor" never stops the
// move, any other text always does.
TEST(SimpleCollision, ResponsesBetweenGroupsDecideSolidity) {
  const struct {
    const char* response;
    bool wallSolid;
    double endX;
  } cases[] = {{"sensor", true, 120}, {"bump", false, 102}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.response);
    SimpleCollisionScene s;
    auto mover = s.square(kPlayers, 100, 100);
    auto wall = s.square(kItems, 118, 100, {.solid = c.wallSolid});
    Collision::addResponse(mover->getType(), wall->getType(), c.response);
    mover->moveActorBy(20, 0, mover->groupsToCollideWith);
    EXPECT_DOUBLE_EQ(mover->realX, c.endX);
    auto r = recordWith(*mover, *wall);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->thisCollidedWithSensor, std::string(c.response) == "sensor");
  }
}

// Tiles of 32 pixels; the solid cell (4, 3) spans x 128..160 and y 96..128. The side of
// a tile comes from the direction of the move, and the tile group from the grid.
TEST(SimpleCollision, AMoveStopsAtASolidTileOnTheSideItCameFrom) {
  const struct {
    const char* name;
    double x, y, dx, dy;
    double endX, endY;
    bool right, top;
  } cases[] = {
      {"moving right", 116, 110, 6, 0, 120, 110, true, false},
      {"moving up", 144, 140, 0, -6, 144, 136, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SimpleCollisionScene s;
    auto tiles = s.tiles(32, {{4, 3}});
    auto mover = s.square(kPlayers, c.x, c.y);
    mover->moveActorBy(c.dx, c.dy, mover->groupsToCollideWith);
    EXPECT_DOUBLE_EQ(mover->realX, c.endX);
    EXPECT_DOUBLE_EQ(mover->realY, c.endY);
    auto r = recordWith(*mover, *tiles);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->thisCollidedWithTile);
    EXPECT_TRUE(r->otherCollidedWithTile);
    EXPECT_EQ(r->thisFromRight, c.right);
    EXPECT_EQ(r->thisFromTop, c.top);
    EXPECT_FALSE(r->thisFromLeft || r->thisFromBottom);
    EXPECT_EQ(r->groupA, kPlayers);
    EXPECT_EQ(r->groupB, 1);  // the member met the grid of the tile group
  }
}

// Meeting the same actor again reuses the pair's key: one record per actor for the
// pair, fresh and not stale.
TEST(SimpleCollision, MeetingAgainKeepsOneRecordPerActorForThePair) {
  SimpleCollisionScene s;
  auto mover = s.square(kPlayers, 100, 100);
  auto wall = s.square(kItems, 118, 100);
  mover->moveActorBy(3.5, 0, mover->groupsToCollideWith);
  auto first = recordWith(*mover, *wall);
  mover->moveActorBy(-5, 0, mover->groupsToCollideWith);
  EXPECT_EQ(SimpleCollisionScene::liveRecords(*mover), 0);
  EXPECT_EQ(SimpleCollisionScene::liveRecords(*wall), 0);
  mover->moveActorBy(10, 0, mover->groupsToCollideWith);
  EXPECT_DOUBLE_EQ(mover->realX, 102);
  EXPECT_EQ(mover->simpleCollisions->size(), 1u);
  EXPECT_TRUE(mover->simpleCollisions->exists(0));
  EXPECT_EQ(wall->simpleCollisions->size(), 1u);
  EXPECT_EQ(SimpleCollisionScene::liveRecords(*mover), 1);
  EXPECT_EQ(SimpleCollisionScene::liveRecords(*wall), 1);
  auto again = recordWith(*mover, *wall);
  EXPECT_NE(again, first);
  EXPECT_EQ(again->linked(), recordWith(*wall, *mover));
}

// Driven by its speed, the mover reaches the wall in the fifth step and stops; it then
// rests against it and reports the pair in every step, until one of the two moves
// away: its records and the partner's views of them are then stale.
TEST(SimpleCollision, ARestingPairIsReportedEveryStepUntilEitherMoves) {
  for (bool moverLeaves : {true, false}) {
    SCOPED_TRACE(moverLeaves ? "the mover leaves" : "the wall leaves");
    SimpleCollisionScene s;
    s.h.engine->gravityX = s.h.engine->gravityY = 0;
    auto mover = s.square(kPlayers, 100, 100);
    auto wall = s.square(kItems, 138, 100);  // left edge at 130
    auto heard = countCollisions(mover);
    mover->xSpeed = 50;  // 5 pixels a step
    s.steps(4);
    EXPECT_EQ(*heard, 0);
    s.steps(1);
    EXPECT_DOUBLE_EQ(mover->realX, 122);
    EXPECT_EQ(mover->xSpeed, 0);
    EXPECT_EQ(*heard, 1);
    s.steps(3);
    EXPECT_EQ(*heard, 4);
    EXPECT_EQ(Actor::lastCollided, wall);

    auto leaver = moverLeaves ? mover : wall;
    leaver->moveActorBy(0, 40, leaver->groupsToCollideWith);
    s.steps(3);
    EXPECT_EQ(*heard, 4);
  }
}

// Groups drop a removed actor, so a move never meets it; and a record of a pair whose
// other actor is gone is no longer reported, though nothing moved.
TEST(SimpleCollision, ARemovedActorIsNeitherMetNorReported) {
  SimpleCollisionScene s;
  s.h.engine->gravityX = s.h.engine->gravityY = 0;
  auto mover = s.square(kPlayers, 100, 100);
  auto wall = s.square(kItems, 118, 100);
  auto heard = countCollisions(mover);
  mover->moveActorBy(3.5, 0, mover->groupsToCollideWith);
  s.steps(1);
  EXPECT_EQ(*heard, 1);

  wall->die();
  s.steps(1);  // the frame ends with the removal
  EXPECT_TRUE(wall->destroyed);
  EXPECT_FALSE(wall->getGroup() && wall->getGroup()->list->contains(rt::Value(wall)));
  const int before = *heard;
  s.steps(2);
  EXPECT_EQ(*heard, before);

  mover->moveActorBy(30, 0, mover->groupsToCollideWith);
  EXPECT_DOUBLE_EQ(mover->realX, 132);
  EXPECT_EQ(SimpleCollisionScene::liveRecords(*mover), 0);
}

// Trial tests: boxes that only touch meet when neither actor has a shape; masks need
// a shared area.
TEST(SimpleCollision, TrialTestsAtAPosition) {
  SimpleCollisionScene s;
  auto a = s.square(kPlayers, 100, 100);
  auto b = s.square(kItems, 116, 100);  // a's right edge on b's left edge
  EXPECT_EQ(a->collideWith(b, a->realX, a->realY), nullptr);
  EXPECT_EQ(a->collideWith(b, a->realX + 1, a->realY), b);
  EXPECT_DOUBLE_EQ(a->realX, 100);  // the trial position is undone

  EXPECT_EQ(a->collide(kItems, 101, 100), b);
  EXPECT_EQ(a->colMask, b->get_shape());
  EXPECT_EQ(a->collide(kItems, 100, 100), nullptr);
  auto list = std::make_shared<rt::List>();
  auto c = s.square(kItems, 84, 100);
  a->collideInto(kItems, 100, 100, list);
  EXPECT_EQ(list->length(), 0);
  a->collideInto(kItems, 99, 100, list);
  a->collideInto(kItems, 101, 100, list);
  a->collideInto(kItems, 99, 100, list);
  ASSERT_EQ(list->length(), 2);
  EXPECT_EQ(list->get(0).as<Actor>(), c);
  EXPECT_EQ(list->get(1).as<Actor>(), b);

  a->set_shape(nullptr);
  b->set_shape(nullptr);
  EXPECT_EQ(a->collideWith(b, a->realX, a->realY), b);
}

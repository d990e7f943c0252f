// Simple collision masks: the dispatch between mask classes, strict box overlap,
// hitboxes, lists of masks with their group filter and bookkeeping, and the pooled
// projection record.

#include <gtest/gtest.h>

#include "CollisionFixture.h"
#include "engine/models/collision/CollisionInfo.h"
#include "engine/models/collision/Grid.h"
#include "engine/models/collision/Hitbox.h"
#include "engine/models/collision/Mask.h"
#include "engine/models/collision/Masklist.h"
#include "runtime/Error.h"

namespace {

using collision_testing::boxActor;
using collision_testing::ModelScope;
using com::quentyl::models::collision::CollisionInfo;
using com::quentyl::models::collision::Grid;
using com::quentyl::models::collision::Hitbox;
using com::quentyl::models::collision::Mask;
using com::quentyl::models::collision::Masklist;
using com::quentyl::models::collision::MaskPtr;

std::shared_ptr<Hitbox> hitbox(int32_t w, int32_t h, int32_t x = 0, int32_t y = 0, bool solid = true,
                               int32_t group = 0) {
  return std::make_shared<Hitbox>(w, h, x, y, solid, group);
}

rt::ListPtr listOf(std::initializer_list<MaskPtr> masks) {
  auto list = std::make_shared<rt::List>();
  for (auto& m : masks) list->push(rt::Value(m));
  return list;
}

TEST(CollisionMasks, AHitboxOfDefaultArguments) {
  Hitbox h;
  EXPECT_EQ(h._width, 1);
  EXPECT_EQ(h._height, 1);
  EXPECT_EQ(h._x, 0);
  EXPECT_EQ(h._y, 0);
  EXPECT_TRUE(h.solid);
  EXPECT_EQ(h.groupID, 0);
  EXPECT_EQ(h.lastColID, -1);
  EXPECT_EQ(h.get_class(), "com.quentyl.models.collision.Hitbox");
  EXPECT_EQ(h.getField("_class").toString(), "com.quentyl.models.collision.Hitbox");
  EXPECT_DOUBLE_EQ(h.lastBounds.width, 1);
}

// Two hitboxes (actor boxes at the origin, hitbox offsets apart): overlap is strict.
TEST(CollisionMasks, HitboxesOverlapOnlyWhenTheyShareArea) {
  const struct {
    int32_t bx, by;
    bool hit;
  } cases[] = {
      {10, 0, false},   // shares the right edge only
      {0, 10, false},   // shares the bottom edge only
      {10, 10, false},  // shares a corner
      {9, 0, true},     // one column of overlap
      {-9, -9, true},  {-10, 3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bx << "," << c.by);
    auto a = boxActor(0, 0, 10, 10);
    auto b = boxActor(0, 0, 10, 10);
    auto ha = hitbox(10, 10);
    auto hb = hitbox(10, 10, c.bx, c.by);
    a->set_shape(ha);
    b->set_shape(hb);
    EXPECT_EQ(ha->collide(*hb), c.hit);
    EXPECT_EQ(ha->lastChecked() == ha, c.hit);
  }
}

TEST(CollisionMasks, AHitRecordsTheBoxAndAMissChangesNothing) {
  auto a = boxActor(100, 50, 20, 20);
  auto b = boxActor(110, 55, 20, 20);
  auto ha = hitbox(10, 6, 2, 3);
  auto hb = hitbox(20, 20);
  a->set_shape(ha);
  b->set_shape(hb);
  ASSERT_TRUE(ha->collide(*hb));
  EXPECT_DOUBLE_EQ(ha->lastBounds.x, 102);
  EXPECT_DOUBLE_EQ(ha->lastBounds.y, 53);
  EXPECT_DOUBLE_EQ(ha->lastBounds.width, 10);
  EXPECT_DOUBLE_EQ(ha->lastBounds.height, 6);
  b->colX = 500;
  EXPECT_FALSE(ha->collide(*hb));
  EXPECT_DOUBLE_EQ(ha->lastBounds.x, 102);
  EXPECT_EQ(ha->lastChecked(), ha);
}

// A plain mask uses its parent's whole box; a hitbox against a plain mask (either way
// round) runs the hitbox's test, which records the hitbox parent's box.
TEST(CollisionMasks, DispatchBetweenPlainMasksAndHitboxes) {
  auto a = boxActor(0, 0, 30, 30);
  auto b = boxActor(25, 0, 30, 30);
  auto plainA = std::make_shared<Mask>();
  auto plainB = std::make_shared<Mask>();
  a->set_shape(plainA);
  b->set_shape(plainB);
  EXPECT_TRUE(plainA->collide(*plainB));
  EXPECT_DOUBLE_EQ(plainA->lastBounds.width, 30);

  auto box = hitbox(4, 4);  // (0, 0, 4, 4): away from b's box
  a->set_shape(box);
  EXPECT_FALSE(box->collide(*plainB));
  EXPECT_FALSE(plainB->collide(*box));
  box->set_x(26);  // a's box is 30 wide; the hitbox now lies inside b's box
  EXPECT_TRUE(plainB->collide(*box));
  EXPECT_EQ(box->lastChecked(), box);           // the hitbox ran the test
  EXPECT_DOUBLE_EQ(box->lastBounds.width, 30);  // its parent's box
  EXPECT_EQ(plainB->lastChecked(), nullptr);
  EXPECT_TRUE(box->collide(*plainB));
}

TEST(CollisionMasks, AMaskWithoutAParentCannotBeTested) {
  auto b = boxActor(0, 0, 10, 10);
  Hitbox loose(10, 10);
  auto attached = hitbox(10, 10);
  b->set_shape(attached);
  try {
    loose.collide(*attached);
    FAIL() << "no error";
  } catch (const rt::Error& e) {
    EXPECT_EQ(e.value().toString(), "Mask must be attached to a parent Entity");
  }
}

TEST(CollisionMasks, GridsNeverMeetGrids) {
  auto a = boxActor(0, 0, 64, 64);
  auto b = boxActor(0, 0, 64, 64);
  auto g1 = std::make_shared<Grid>(64, 64, 32, 32);
  auto g2 = std::make_shared<Grid>(64, 64, 32, 32);
  g1->setRect(0, 0, 2, 2);
  g2->setRect(0, 0, 2, 2);
  a->set_shape(g1);
  b->set_shape(g2);
  EXPECT_FALSE(g1->collide(*g2));
}

TEST(CollisionMasks, ChangingAHitboxInAListUpdatesTheListsBox) {
  auto owner = boxActor(0, 0, 40, 40);
  auto h1 = hitbox(10, 10, 5, 5);
  auto h2 = hitbox(4, 4, 20, 30);
  Masklist list(listOf({h1, h2}), owner.get());
  EXPECT_EQ(list._x, 5);
  EXPECT_EQ(list._y, 5);
  EXPECT_EQ(list._width, 19);   // 5 .. 24
  EXPECT_EQ(list._height, 29);  // 5 .. 34
  h2->set_width(10);
  EXPECT_EQ(list._width, 25);
  h1->set_x(0);
  EXPECT_EQ(list._x, 0);
  EXPECT_EQ(list._width, 30);
  EXPECT_EQ(h1->parent, owner.get());
  EXPECT_EQ(h1->list, &list);
}

TEST(CollisionMasks, AnEmptyListHasAnInvertedBoxAndMeetsNothing) {
  auto owner = boxActor(0, 0, 40, 40);
  auto other = boxActor(0, 0, 40, 40);
  auto target = hitbox(40, 40);
  other->set_shape(target);
  Masklist list(nullptr, owner.get());
  EXPECT_EQ(list._x, 100000);
  EXPECT_EQ(list._y, 100000);
  EXPECT_EQ(list._width, -100000);
  EXPECT_EQ(list._height, -100000);
  EXPECT_FALSE(list.collide(*target));
  EXPECT_EQ(list.getMask(0), nullptr);
}

TEST(CollisionMasks, AListIsSolidOnceASolidMemberWasAdded) {
  auto owner = boxActor(0, 0, 40, 40);
  auto solid = hitbox(10, 10);
  auto sensor = hitbox(10, 10, 0, 0, false);
  auto list = std::make_shared<Masklist>(listOf({sensor}), owner.get());
  EXPECT_FALSE(list->solid);
  list->add(solid);
  EXPECT_TRUE(list->solid);
  list->remove(solid);
  EXPECT_TRUE(list->solid);
  EXPECT_EQ(list->get_count(), 1);
  EXPECT_EQ(solid->list, nullptr);
  EXPECT_EQ(solid->parent, nullptr);
}

TEST(CollisionMasks, MembersTakeTheirGroupAndCollisionTypesFromTheParent) {
  ModelScope model({{4, 0}, {4, 1}, {5, 0}});
  auto owner = boxActor(0, 0, 40, 40, 4);
  auto inherit = hitbox(10, 10, 0, 0, true, -1000);
  auto same = hitbox(10, 10, 0, 0, true, 4);
  auto other = hitbox(10, 10, 0, 0, true, 5);
  Masklist list(listOf({inherit, same, other}), owner.get());
  EXPECT_EQ(inherit->groupID, 4);
  // Groups 0 and 1 once each (two members of group 4), then group 5's 0 again: once.
  ASSERT_EQ(list.collideTypes->length(), 2);
  EXPECT_EQ(list.collideTypes->get(0).toInt(), 0);
  EXPECT_EQ(list.collideTypes->get(1).toInt(), 1);
}

TEST(CollisionMasks, RemovalsKeepOrReverseTheMembers) {
  auto owner = boxActor(0, 0, 40, 40);
  auto a = hitbox(1, 1), b = hitbox(2, 2), c = hitbox(3, 3);
  Masklist list(listOf({a, b, c}), owner.get());
  list.remove(hitbox(5, 5));  // not a member: nothing changes
  ASSERT_EQ(list.get_count(), 3);
  list.removeAt(1);
  ASSERT_EQ(list.get_count(), 2);
  EXPECT_EQ(list.getMask(0), c);  // the kept members, last first
  EXPECT_EQ(list.getMask(1), a);
  EXPECT_EQ(list.getMask(3), a);  // modulo the count
  EXPECT_EQ(list.getMask(-1), nullptr);
  EXPECT_EQ(b->list, nullptr);
  list.remove(c);
  EXPECT_EQ(list.getMask(0), a);
  list.removeAll();
  EXPECT_EQ(list.get_count(), 0);
  EXPECT_EQ(a->list, nullptr);
  EXPECT_EQ(list._width, -100000);
}

// A member is skipped when its group does not collide with the other mask's group,
// unless the other mask is a region's (group -2) or itself a list.
TEST(CollisionMasks, TheCollisionMapFiltersMembers) {
  ModelScope model({{4, 0}});
  auto mover = boxActor(0, 0, 20, 20, 4);
  auto target = boxActor(5, 5, 20, 20);
  auto member = hitbox(20, 20, 0, 0, true, 4);
  auto list = std::make_shared<Masklist>(listOf({member}), mover.get());
  mover->set_shape(list);
  const struct {
    int32_t group;
    bool hit;
  } cases[] = {{0, true}, {1, false}, {-2, true}, {7, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.group);
    auto box = hitbox(20, 20, 0, 0, true, c.group);
    target->set_shape(box);
    EXPECT_EQ(list->collide(*box), c.hit);
  }
  // A list as the other mask: the filter runs one level down, member against member.
  auto otherMember = hitbox(20, 20, 0, 0, true, 1);
  auto otherList = std::make_shared<Masklist>(listOf({otherMember}), target.get());
  target->set_shape(otherList);
  EXPECT_FALSE(list->collide(*otherList));
  otherMember->groupID = 0;
  EXPECT_TRUE(list->collide(*otherList));
}

TEST(CollisionMasks, AListRecordsTheMemberThatHit) {
  ModelScope model({{4, 0}});
  auto mover = boxActor(0, 0, 40, 40, 4);
  auto target = boxActor(30, 0, 40, 40);
  auto left = hitbox(10, 10, 0, 0, true, 4);
  auto right = hitbox(10, 10, 30, 0, true, 4);
  auto list = std::make_shared<Masklist>(listOf({left, right}), mover.get());
  mover->set_shape(list);
  auto box = hitbox(40, 40);
  target->set_shape(box);
  ASSERT_TRUE(list->collide(*box));
  EXPECT_EQ(list->lastChecked(), right);
  EXPECT_EQ(list->lastColID, 0);
  EXPECT_DOUBLE_EQ(list->lastBounds.x, 30);
  EXPECT_DOUBLE_EQ(list->lastBounds.width, 10);

  // Two lists by name: the other list records its member that was hit.
  auto targetMember = hitbox(40, 40);
  auto targetList = std::make_shared<Masklist>(listOf({targetMember}), target.get());
  ASSERT_TRUE(list->collideMasklist(*targetList));
  EXPECT_EQ(targetList->lastChecked(), targetMember);
  EXPECT_EQ(targetList->lastColID, 4);  // the group of the member that hit it
}

TEST(CollisionMasks, CollisionInfoPoolAndProjection) {
  ModelScope model({});
  auto fresh = CollisionInfo::getCollisionInfo();
  EXPECT_TRUE(fresh->solidCollision);
  EXPECT_EQ(fresh->maskA, nullptr);
  fresh->solidCollision = false;
  CollisionInfo::recycle(fresh);
  auto again = CollisionInfo::getCollisionInfo();
  EXPECT_EQ(again, fresh);
  EXPECT_FALSE(again->solidCollision);  // not reset

  auto a = boxActor(0, 0, 20, 10);
  a->originX = 10;
  a->originY = 5;
  auto m = std::make_shared<Mask>();
  a->set_shape(m);
  m->projectMask(1, 0, *again);
  EXPECT_DOUBLE_EQ(again->min, -10);
  EXPECT_DOUBLE_EQ(again->max, 10);
  m->projectMask(0.5, 0.5, *again);
  EXPECT_DOUBLE_EQ(again->min, -7.5);
  EXPECT_DOUBLE_EQ(again->max, 7.5);
}

}  // namespace

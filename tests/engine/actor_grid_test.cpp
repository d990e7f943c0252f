// Simple collision finds its candidates through the engine's actor grid: the results
// must be those of a walk over the whole group, in the group's order, wherever the
// actors stand and however their boxes came to change.

#include <gtest/gtest.h>

#include <random>

#include "SimpleCollisionScene.h"
#include "engine/models/actor/ActorGrid.h"

using com::quentyl::models::Actor;
using engine_testing::kItems;
using engine_testing::kPlayers;
using engine_testing::SimpleCollisionScene;

namespace {

using ActorPtr = std::shared_ptr<Actor>;

std::vector<Actor*> metAt(Actor& a, int32_t group, double x, double y) {
  auto list = std::make_shared<rt::List>();
  a.collideInto(group, x, y, list);
  std::vector<Actor*> out;
  for (auto& v : list->items) out.push_back(v.ptr<Actor>());
  return out;
}

}  // namespace

// Actors of all sizes (some larger than the grid takes in cells) spread over a wide
// scene, the group's list out of spatial order and holding one actor twice: at many
// trial positions, with actors moved in between, the grid gives exactly the actors and
// the order of a walk over the whole list.
TEST(ActorGrid, TrialTestsMeetWhatAWalkOverTheGroupMeets) {
  SimpleCollisionScene s;
  std::mt19937 random(11);
  std::uniform_real_distribution<double> place(-300, 2300);
  std::uniform_int_distribution<int> size(2, 90);
  std::vector<ActorPtr> items;
  for (int i = 0; i < 120; ++i) {
    SimpleCollisionScene::Square spec;
    spec.size = i % 40 == 0 ? 1200 : size(random);
    items.push_back(s.square(kItems, place(random), place(random), spec));
  }
  auto group = s.h.engine->getGroup(kItems);
  group->addChild(rt::Value(items[7]));
  std::shuffle(group->list->items.begin(), group->list->items.end(), random);
  SimpleCollisionScene::Square big;
  big.size = 40;
  auto mover = s.square(kPlayers, 0, 0, big);

  int met = 0;
  for (int round = 0; round < 300; ++round) {
    for (int i = 0; i < 5; ++i) {
      auto& a = items[static_cast<size_t>(random()) % items.size()];
      a->resetReal(place(random), place(random));
    }
    const double x = place(random), y = place(random);
    auto fast = metAt(*mover, kItems, x, y);
    group->useGrid(nullptr);
    auto walked = metAt(*mover, kItems, x, y);
    group->useGrid(s.h.engine->actorGrid);
    ASSERT_EQ(fast, walked) << "round " << round;
    EXPECT_EQ(mover->collide(kItems, x, y).get(), walked.empty() ? nullptr : walked.front());
    met += static_cast<int>(walked.size());
  }
  EXPECT_GT(met, 100);  // the positions were close enough to meet something
}

// Groups piled on the same spots are filed apart, and a query of one group meets only
// its members: its own, members of other groups that a script put into its list (also
// ones piled among its own), and none that a script took out of the list, exactly as
// a walk over each list does, in its order.
TEST(ActorGrid, PiledGroupsMeetOnlyTheirOwnMembers) {
  SimpleCollisionScene s;
  std::mt19937 random(5);
  std::uniform_real_distribution<double> near(90, 150);
  std::vector<ActorPtr> items, doors;
  for (int i = 0; i < 40; ++i) {
    items.push_back(s.square(kItems, near(random), near(random)));
    doors.push_back(s.square(engine_testing::kDoors, near(random), near(random)));
  }
  auto itemGroup = s.h.engine->getGroup(kItems);
  auto doorGroup = s.h.engine->getGroup(engine_testing::kDoors);
  // Out of spatial order: shuffled in place, then placed anew.
  std::shuffle(itemGroup->list->items.begin(), itemGroup->list->items.end(), random);
  itemGroup->useGrid(s.h.engine->actorGrid);
  for (int i = 0; i < 6; ++i) itemGroup->addChild(rt::Value(doors[static_cast<size_t>(i) * 5]));
  for (int i = 0; i < 3; ++i) doorGroup->addChild(rt::Value(items[static_cast<size_t>(i) * 7]));
  itemGroup->removeChild(rt::Value(items[3]));
  doorGroup->list->items.erase(doorGroup->list->items.begin() + 2);  // by the script, in place
  auto mover = s.square(kPlayers, 0, 0);

  int met = 0;
  for (int round = 0; round < 200; ++round) {
    auto& moved = round % 2 ? items[static_cast<size_t>(random()) % items.size()]
                            : doors[static_cast<size_t>(random()) % doors.size()];
    moved->resetReal(near(random), near(random));
    const double x = near(random), y = near(random);
    for (auto& [id, group] : {std::pair{kItems, itemGroup}, {engine_testing::kDoors, doorGroup}}) {
      auto fast = metAt(*mover, id, x, y);
      group->useGrid(nullptr);
      auto walked = metAt(*mover, id, x, y);
      group->useGrid(s.h.engine->actorGrid);
      ASSERT_EQ(fast, walked) << "round " << round << ", group " << id;
      met += static_cast<int>(walked.size());
    }
  }
  EXPECT_GT(met, 400);  // piled: most positions meet several actors
}

// Every way an actor's box changes refiles it: far away (many cells off) it is not
// met, and at the mover's side it is, and no longer at its old place.
TEST(ActorGrid, AnActorIsMetWhereItsBoxIsNow) {
  struct Case {
    const char* how;
    void (*move)(Actor& a, double x, double y);
  } cases[] = {
      {"resetReal", [](Actor& a, double x, double y) { a.resetReal(x, y); }},
      {"moveActorTo", [](Actor& a, double x, double y) { a.moveActorTo(x, y); }},
      {"box fields by name",
       [](Actor& a, double x, double y) {
         a.setField("colX", rt::Value(x - a.cacheWidth / 2));
         a.setField("colY", rt::Value(y - a.cacheHeight / 2));
       }},
  };
  for (auto& c : cases) {
    SimpleCollisionScene s;
    auto mover = s.square(kPlayers, 100, 100);
    auto other = s.square(kItems, 1000, 1000);
    EXPECT_EQ(mover->collide(kItems, 100, 100), nullptr) << c.how;
    c.move(*other, 110, 100);
    EXPECT_EQ(mover->collide(kItems, 100, 100), other) << c.how;
    EXPECT_EQ(mover->collide(kItems, 1000, 1000), nullptr) << c.how;
  }
}

// A box that grows by name reaches cells it was not filed in (actors without shapes
// meet where their boxes meet); a member that a script puts into the group's list
// itself is met too, in its place in the list.
TEST(ActorGrid, GrownBoxesAndMembersPutIntoTheListAreMet) {
  SimpleCollisionScene s;
  auto mover = s.square(kPlayers, 100, 100);
  auto other = s.square(kItems, 400, 100);
  mover->set_shape(nullptr);
  other->set_shape(nullptr);
  other->setField("colX", rt::Value(-208.0));
  EXPECT_EQ(mover->collide(kItems, 100, 100), nullptr);
  other->setField("cacheWidth", rt::Value(320.0));  // now reaching x 112
  EXPECT_EQ(mover->collide(kItems, 100, 100), other);

  auto seeker = s.square(kPlayers, 300, 300);
  auto item = s.square(kItems, 305, 300);
  auto door = s.square(engine_testing::kDoors, 295, 300);
  EXPECT_EQ(seeker->collide(kItems, 300, 300), item);
  auto& items = s.h.engine->getGroup(kItems)->list->items;
  items.insert(items.begin(), rt::Value(door));
  EXPECT_EQ(seeker->collide(kItems, 300, 300), door);
}

// A recycled actor leaves for far away and a revived one is met where it comes back.
TEST(ActorGrid, RecycledAndRevivedActorsAreMetWhereTheyAre) {
  SimpleCollisionScene s;
  auto mover = s.square(kPlayers, 100, 100);
  auto other = s.square(kItems, 110, 100);
  auto type = other->getType();
  ASSERT_TRUE(type);
  EXPECT_EQ(mover->collide(kItems, 100, 100), other);
  s.h.engine->recycleActor(other);
  EXPECT_EQ(mover->collide(kItems, 100, 100), nullptr);
  auto revived = s.h.engine->getRecycledActorOfType(type, 300, 300, engine_testing::kActorLayer);
  ASSERT_EQ(revived, other);
  EXPECT_EQ(mover->collide(kItems, other->realX, other->realY), other);
}

// Actors forget a grid that goes before them (an actor that goes first unfiles
// itself, which every test's teardown checks under the address sanitizer).
TEST(ActorGrid, ActorsForgetAGridThatGoes) {
  using com::quentyl::models::actor::ActorGrid;
  SimpleCollisionScene s;
  auto grid = s.h.engine->actorGrid;
  auto kept = s.square(kItems, 200, 200);
  const size_t before = grid->size();
  auto own = std::make_unique<ActorGrid>();
  own->file(*kept, kItems);
  EXPECT_EQ(grid->size(), before - 1);  // moved over to the other grid
  EXPECT_EQ(own->size(), 1u);
  own.reset();
  EXPECT_EQ(kept->gridPlace.grid, nullptr);
  kept->resetReal(50, 50);  // refiles nowhere, harmlessly
}

// A moved actor is refiled when a test next asks, at its own box: not at the trial
// box where it stands while it tests a move itself, and an actor freed after it
// moved leaves nothing behind for that refiling (checked under the address
// sanitizer).
TEST(ActorGrid, MovedActorsAreMetAtTheirOwnBoxes) {
  SimpleCollisionScene s;
  auto item = s.square(kItems, 100, 100);
  auto player = s.square(kPlayers, 500, 500);
  auto gone = s.square(kItems, 700, 700);
  item->resetReal(300, 300);
  gone->resetReal(320, 300);
  s.h.engine->removeActor(gone);
  gone.reset();
  EXPECT_EQ(item->collide(kPlayers, 500, 500), player);  // item tests a move to the player
  EXPECT_EQ(player->collide(kItems, 300, 300), item);
  EXPECT_EQ(player->collide(kItems, 500, 500), nullptr);
  EXPECT_EQ(player->collide(kItems, 100, 100), nullptr);
}

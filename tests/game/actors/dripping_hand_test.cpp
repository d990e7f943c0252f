// The tutorial's dripping hand (actor type 1113) and its drops (type 1115): the hand's
// entrance, bursts of drops by their draws while dripping is enabled, and the drops'
// offsets from the hand.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/game/CreatureStage.h"

namespace {

using game_testing::ActorPtr;
using game_testing::createActor;
using game_testing::GameHarness;
using game_testing::kCreatureStage;

constexpr int32_t kHand = 1113, kDrop = 1115;

struct Tutorial {
  explicit Tutorial(uint64_t seed = 1) : game(GameHarness::Options{kCreatureStage, 1, seed}) {}
  void tell(const char* message) { hand->shout(std::string("_customEvent_") + message, nullptr); }

  GameHarness game;
  ActorPtr hand = createActor(kHand, 141, 200, "Tutorial");
};

// A drop is known by its script object, which a reuse of its actor replaces.
std::set<const void*> liveDrops(GameHarness& game) {
  std::set<const void*> out;
  for (auto& d : game.actorsOfType(kDrop)) out.insert(game_testing::eventsScriptOf(d).get());
  return out;
}

TEST(DrippingHand, ItFadesInWhileItShrinksFromOneAndAHalfToItsSize) {
  Tutorial t;
  EXPECT_EQ(t.hand->alpha(), 0);
  EXPECT_EQ(t.hand->realScaleX, 1.5);
  EXPECT_TRUE(t.hand->alwaysSimulate);
  t.game.wait(500);
  EXPECT_NEAR(t.hand->alpha(), 0.5, 0.01) << "Quad in-out is half way at half time";
  EXPECT_NEAR(t.hand->realScaleX, 1.25, 0.01);
  t.game.wait(500);
  EXPECT_EQ(t.hand->alpha(), 1);
  EXPECT_EQ(t.hand->realScaleX, 1);
}

TEST(DrippingHand, AHandThatIsNotToldToDripNeverDrips) {
  Tutorial t;
  t.game.wait(10000);
  EXPECT_TRUE(t.game.actorsOfType(kDrop).empty());
}

// Each burst comes on a tick (every 1000 ms) or 990 ms after it, and makes the drops of
// its draw: 1 one, 2 and 3 two, 4 three, 5 none; each drop 36 to 44 right of the hand
// and 23 to 29 below it.
TEST(DrippingHand, EachBurstMakesTheDropsOfItsDrawBelowAndRightOfTheHand) {
  Tutorial t;
  auto script = game_testing::eventsScriptOf(t.hand);
  t.game.watch(script, "hand", {"_RandomNumber"});
  t.tell("EnableDripping");
  const int dropsOf[] = {0, 1, 2, 2, 3, 0};
  std::map<int, int> draws;
  size_t seen = 0;
  auto before = liveDrops(t.game);
  for (int i = 0; i < 2000; ++i) {
    t.game.step();
    auto now = liveDrops(t.game);
    int made = 0;
    for (auto& d : t.game.actorsOfType(kDrop)) {
      if (before.count(game_testing::eventsScriptOf(d).get())) continue;
      ++made;
      const double dx = d->getX() - t.hand->getX(), dy = d->getY() - t.hand->getY();
      EXPECT_GE(dx, 36);
      EXPECT_LE(dx, 44);
      EXPECT_GE(dy, 23);
      EXPECT_LE(dy, 29);
      EXPECT_EQ(d->getLayerName().toString(), "PauseLayer");
    }
    const auto bursts = t.game.records.changesOf("hand", "_RandomNumber");
    int expected = 0;
    for (; seen < bursts.size(); ++seen) {
      const int n = bursts[seen].value.toInt();
      ++draws[n];
      expected += dropsOf[n];
      const int intoTick = static_cast<int>(bursts[seen].at) % 1000;
      EXPECT_TRUE(intoTick == 0 || intoTick == 990) << bursts[seen].at;
    }
    EXPECT_EQ(made, expected) << t.game.now();
    before = now;
  }
  EXPECT_EQ(draws.size(), 5u) << "the seed gives every draw";
}

TEST(DrippingHand, ABurstOnItsWayStillFallsAfterDrippingIsDisabled) {
  for (uint64_t seed = 1; seed < 40; ++seed) {
    Tutorial t(seed);
    auto script = game_testing::eventsScriptOf(t.hand);
    t.game.watch(script, "hand", {"_RandomNumber"});
    t.tell("EnableDripping");
    t.game.wait(1000);
    if (!t.game.records.changesOf("hand", "_RandomNumber").empty()) continue;  // the burst came at once
    t.tell("DisableDripping");
    t.game.wait(3000);
    const auto bursts = t.game.records.changesOf("hand", "_RandomNumber");
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0].at, 1990);
    return;
  }
  FAIL() << "no seed delays the first burst";
}

// The tutorial bedroom closes a hint with "_customEvent_DisalbeDripping"; the hand stops
// by that name as by its own.
TEST(DrippingHand, EitherSpellingOfTheDisableStopsNewBursts) {
  for (const char* message : {"DisableDripping", "DisalbeDripping"}) {
    Tutorial t;
    t.tell("EnableDripping");
    t.tell(message);
    EXPECT_FALSE(t.hand->getValue("ActorEvents_1113", "DrippingEnabled").toBool()) << message;
    t.game.wait(5000);
    EXPECT_TRUE(t.game.actorsOfType(kDrop).empty()) << message;
  }
}

TEST(DrippingHand, WhileItsBehaviourIsDisabledNoTickSchedulesABurst) {
  Tutorial t;
  t.tell("EnableDripping");
  t.hand->disableBehavior("ActorEvents_1113");
  t.game.wait(5000);
  EXPECT_TRUE(t.game.actorsOfType(kDrop).empty());
}

}  // namespace

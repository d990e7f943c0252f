// The toy soldier (actor type 621): it steps between "Animation 0" and "Animation 1"
// every 500 ms while moving, on the phase of its own task, and keeps its frame when it
// stops.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game/CreatureStage.h"

namespace {

using game_testing::animationsOver;
using game_testing::createActor;
using game_testing::GameHarness;
using game_testing::kCreatureStage;
using game_testing::Shown;

struct Room {
  // Shouts the message to the soldier as a custom event, with no arguments.
  void tell(const char* message) { soldier->shout(std::string("_customEvent_") + message, nullptr); }
  // The harness is declared before the soldier, so it already exists when the soldier's
  // initializer creates the actor.
  GameHarness game{kCreatureStage};
  game_testing::ActorPtr soldier = createActor(621, 364, 160, "Scene1");
};

TEST(ToySoldier, ItStandsUntilToldToMove) {
  Room room;
  EXPECT_TRUE(animationsOver(room.game, room.soldier, 3000).empty());
}

// Started at 1230, it still steps at 1500, 2000 and 2500, the multiples of 500 its task keeps, and
// the second StartMoving adds no extra steps.
TEST(ToySoldier, ItStepsEvery500MsOnItsOwnPhaseAndAStopKeepsTheLastFrame) {
  Room room;
  room.game.wait(1230);
  room.tell("StartMoving");
  room.tell("StartMoving");
  EXPECT_EQ(animationsOver(room.game, room.soldier, 1300),
            (std::vector<Shown>{{1500, "Animation 1"}, {2000, "Animation 0"}, {2500, "Animation 1"}}));
  room.tell("StopMoving");
  EXPECT_TRUE(animationsOver(room.game, room.soldier, 2000).empty());
  EXPECT_EQ(room.soldier->getAnimation(), "Animation 1");
  // Stopped on "Animation 1" at 2530, it resumes at the next tick of its phase, 5000, with
  // "Animation 0".
  room.tell("StartMoving");
  EXPECT_EQ(animationsOver(room.game, room.soldier, 500), (std::vector<Shown>{{5000, "Animation 0"}}))
      << "it goes on where it stopped";
}

TEST(ToySoldier, ADisabledBehaviourKeepsItsFrame) {
  Room room;
  room.tell("StartMoving");
  room.soldier->disableBehavior("ActorEvents_621");
  EXPECT_TRUE(animationsOver(room.game, room.soldier, 2000).empty());
}

}  // namespace

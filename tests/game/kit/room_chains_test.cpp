// The room kit's timed chains played in the sample parlour (scene 9838): a click-driven
// cut-scene with its corner rule, a timeline that the pause holds and a scene change
// drops, the room's chase and its death table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/models/Actor.h"
#include "game/ids/ActorTypes.h"
#include "game/kit/LiveActors.h"
#include "game/rooms/RoomScript.h"
#include "support/game/RoomHarness.h"
#include "support/game/RoomRecordReadings.h"

namespace {

using game_testing::ActorPtr;
using game_testing::lastNumberArgument;
using game_testing::playedOn;
using game_testing::Point;
using game_testing::RoomHarness;
using game_testing::Said;

constexpr int32_t kParlour = 9838;
constexpr int32_t DOOR = 0, MIRROR = 8;

// When the lines were shown (harness times).
std::vector<double> lineTimes(const RoomHarness& room) {
  std::vector<double> out;
  for (const auto& l : room.records.lines) out.push_back(l.at);
  return out;
}

// Clicking the mirror starts the cut-scene: its first line comes 500 ms later, and
// from 800 ms a click moves it on.
TEST(RoomTimeline, APauseHoldsTheChainAndItGoesOnAfterwards) {
  RoomHarness room(kParlour);
  room.clickRegion(MIRROR);
  const double start = room.now();
  EXPECT_TRUE(room.flag("Cutscene"));
  room.wait(200);
  room.pause();
  room.wait(1000);
  EXPECT_TRUE(room.cutsceneLines().empty()) << "the pause holds the chain";
  room.unpause();
  room.wait(400);
  ASSERT_EQ(room.cutsceneLines().size(), 1u);
  EXPECT_EQ(room.cutsceneLines()[0], Said("A face that isn't mine looks back at me."));
  EXPECT_NEAR(lineTimes(room)[0] - start, 1500, 10);
}

TEST(RoomTimeline, ASceneChangeDropsTheChain) {
  RoomHarness room(kParlour);
  room.clickRegion(MIRROR);
  room.wait(200);
  room.enter(RoomHarness::kQuietScene);
  room.wait(1000);
  EXPECT_TRUE(room.cutsceneLines().empty());
}

// The cut-scene counter: releases in the pause corner do not count, nor do releases
// while a timed part runs; each counted click stops the line and goes on.
TEST(RoomCutscene, ClicksDriveTheStepsButNotInThePauseCorner) {
  RoomHarness room(kParlour, {{"OPT_SFXEnabled", true}});
  auto script = room.room();
  room.clickRegion(MIRROR);
  room.wait(900);
  ASSERT_EQ(script->_CutsceneDialog, 1);

  room.clickAt({440, 230});  // the corner: nothing
  room.clickAt({430, 220});
  EXPECT_EQ(script->_CutsceneDialog, 1);
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_StopCutsceneDialog"), 0);

  room.clickAt({440, 200});  // beside the corner: the step runs
  const double clicked = room.now();
  auto at = [&](double ms) { room.wait(ms - (room.now() - clicked)); };
  EXPECT_EQ(script->_CutsceneDialog, 11);
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_StopCutsceneDialog"), 1);
  EXPECT_EQ(playedOn(room, 18), (std::vector<std::string>{"1183"}));
  room.clickAt({420, 230});  // a timed part runs: ignored
  EXPECT_EQ(script->_CutsceneDialog, 11);

  at(1600);
  ASSERT_TRUE(script->_Shadow);
  EXPECT_EQ(playedOn(room, 18), (std::vector<std::string>{"1183", "1176"}));
  at(4400);
  EXPECT_EQ(room.cutsceneLines().back(), Said("It was only the wind."));
  EXPECT_EQ(script->_CutsceneDialog, 2);
  EXPECT_FALSE(scripts::kit::isLive(*script->_Shadow)) << "the shadow was recycled";

  room.clickAt({420, 230});
  EXPECT_EQ(script->_CutsceneDialog, 0);
  EXPECT_TRUE(room.flag("Cutscene"));
  room.wait(310);
  EXPECT_FALSE(room.flag("Cutscene"));
  EXPECT_TRUE(room.flag("Can_Save"));
}

TEST(RoomCutscene, EffectsFollowTheSoundOption) {
  RoomHarness room(kParlour, {{"OPT_SFXEnabled", false}});
  room.clickRegion(MIRROR);
  room.wait(900);
  room.clickAt({200, 20});
  room.wait(2000);
  EXPECT_EQ(room.room()->_CutsceneDialog, 11);
  EXPECT_TRUE(playedOn(room, 18).empty());
}

// ---- The chase ----

TEST(RoomChase, ADoorBrokenFoundStartsTheChaseOnce) {
  RoomHarness room(kParlour, {{"Hall1_DoorBrokenFound", false}});
  room.shout("_customEvent_StartChase");
  EXPECT_EQ(room.room()->_ChaseType, 0);
  EXPECT_FALSE(room.flag("Chased"));
  EXPECT_TRUE(room.actorsOfType(scripts::actor::Aunt).empty());

  RoomHarness chased(kParlour, {{"Hall1_DoorBrokenFound", true}, {"Can_Save", true}});
  chased.shout("_customEvent_StartChase");
  chased.shout("_customEvent_StartChase");
  EXPECT_EQ(chased.room()->_ChaseType, 1);
  EXPECT_TRUE(chased.flag("Chased"));
  EXPECT_TRUE(chased.flag("Cutscene"));
  EXPECT_FALSE(chased.flag("Can_Save"));
  EXPECT_EQ(chased.attribute("ChaseState").toFloat(), 107);
  EXPECT_EQ(chased.actorsOfType(scripts::actor::Aunt).size(), 1u) << "a second start does nothing";
  EXPECT_EQ(chased.room()->_ChaseActor, chased.actorsOfType(scripts::actor::Aunt)[0]);
}

// A player who does nothing is caught: the window opens at 2200 ms and closes at 5200,
// the catch at 5700, the death counted 1000 ms later, the switch after 5000 more.
TEST(RoomChase, APlayerWhoStaysIsCaught) {
  RoomHarness room(kParlour, {{"Hall1_DoorBrokenFound", true}});
  room.shout("_customEvent_StartChase");
  const double start = room.now();
  auto at = [&](double ms) { room.wait(ms - (room.now() - start)); };
  at(2250);
  EXPECT_FALSE(room.flag("Cutscene"));
  at(5250);
  EXPECT_TRUE(room.flag("Cutscene"));
  at(5750);
  ActorPtr chaser = room.room()->_ChaseActor;
  EXPECT_EQ(chaser->getAnimation(), "Death");
  EXPECT_DOUBLE_EQ(chaser->getX(), 159);
  EXPECT_DOUBLE_EQ(chaser->getY(), 44);
  EXPECT_EQ(playedOn(room, 14), (std::vector<std::string>{"1200"}));
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_DeathEffect"), 1);
  EXPECT_EQ(room.messageCount("Heartbeat", "_customEvent_StopHB"), 1);
  at(6800);
  EXPECT_EQ(lastNumberArgument(room, "_customBlock_Increment_Death_Counter"), 9);
  EXPECT_EQ(playedOn(room, 15), (std::vector<std::string>{"1227"}));
  EXPECT_EQ(room.switchedTo(), 0);
  at(10800);
  EXPECT_EQ(room.switchedTo(), 15);
  EXPECT_DOUBLE_EQ(room.records.switches.back().leaveSeconds, 2);
  EXPECT_DOUBLE_EQ(room.records.switches.back().enterSeconds, 2);
}

// Leaving in the window: the next approach step finds the transition running and the
// chain ends there.
TEST(RoomChase, LeavingInTheWindowEndsTheChain) {
  RoomHarness room(kParlour, {{"Hall1_DoorBrokenFound", true}});
  room.shout("_customEvent_StartChase");
  const double start = room.now();
  room.wait(2900 - (room.now() - start));
  room.clickRegion(DOOR);
  EXPECT_EQ(room.switchedTo(), 107);
  room.wait(400);
  EXPECT_TRUE(playedOn(room, 20).empty()) << "the step at 3200 did nothing";
  EXPECT_TRUE(room.flag("Chased"));
  EXPECT_EQ(room.attribute("ChaseState").toFloat(), 107);
}

// ---- The chase death ----

// The death table: the chase code chooses the chaser; each death ends in its kill pose,
// its counted death and the game-over scene.
TEST(RoomChaseDeath, TheChaseCodeChoosesTheDeath) {
  struct Case {
    rt::Value code;
    int32_t variant, chaserType;
    const char* killAnimation;
    double killX, killY;
    int32_t cause;
    const char* countedSound;
  };
  const Case cases[] = {
      {rt::Value(5), 1, 150, "Animation 2", 72, 13, 8, "998"},
      {rt::Value(100), 1, 150, "Animation 2", 72, 13, 8, "998"},
      {rt::Value(100.5), 2, 67, "Death", 159, 44, 9, "996"},
      {rt::Value(), 2, 67, "Death", 159, 44, 9, "996"},
  };
  for (const auto& c : cases) {
    RoomHarness room(kParlour, {{"ChaseState", c.code}, {"Chased", true}});
    room.shout("_customEvent_ChaseDeath");
    const double start = room.now();
    EXPECT_TRUE(room.flag("Cutscene"));
    EXPECT_EQ(room.attribute("ChaseState").toFloat(), 200);
    EXPECT_EQ(room.room()->_ChaseDeathType, c.variant);
    room.wait(1500 - (room.now() - start));
    ActorPtr chaser = room.room()->_ChaseActor;
    ASSERT_TRUE(chaser) << c.code.toString();
    EXPECT_EQ(chaser->typeID, c.chaserType);
    EXPECT_EQ(chaser->getAnimation(), c.killAnimation);
    EXPECT_DOUBLE_EQ(chaser->getX(), c.killX);
    EXPECT_DOUBLE_EQ(chaser->getY(), c.killY);
    room.wait(1000);
    EXPECT_EQ(lastNumberArgument(room, "_customBlock_Increment_Death_Counter"), c.cause);
    EXPECT_EQ(playedOn(room, 15), (std::vector<std::string>{c.countedSound}));
    room.wait(3000);
    EXPECT_EQ(room.switchedTo(), 15);
  }
}

// A death runs once, not while the game is paused, and stops the room's chase: one
// death is counted and one switch is made.
TEST(RoomChaseDeath, ADeathRunsOnceAndCancelsTheChase) {
  RoomHarness paused(kParlour, {{"ChaseState", 5}});
  paused.pause();
  paused.shout("_customEvent_ChaseDeath");
  EXPECT_FALSE(paused.room()->dying());
  EXPECT_EQ(paused.attribute("ChaseState").toFloat(), 5);

  RoomHarness room(kParlour, {{"Hall1_DoorBrokenFound", true}});
  room.shout("_customEvent_StartChase");
  room.wait(2500);  // the window is open: Cutscene is false
  room.shout("_customEvent_ChaseDeath");
  room.shout("_customEvent_ChaseDeath");
  EXPECT_TRUE(room.room()->dying());
  EXPECT_EQ(room.room()->_ChaseDeathType, 2);
  room.wait(5500);
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_Increment_Death_Counter"), 1);
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_DeathEffect"), 1);
  ASSERT_EQ(room.records.switches.size(), 1u);
  EXPECT_EQ(room.records.switches[0].scene, 15);
}

}  // namespace

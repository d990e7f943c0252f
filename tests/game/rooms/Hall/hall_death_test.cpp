// The chase death in the main hall (scene 21): the chase code chooses the chaser and
// the side it comes from; each death ends in its kill pose, its counted death and the
// red switch to the game-over scene, once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/models/Actor.h"
#include "game/rooms/Hall/SceneEvents_21.h"
#include "support/game/HallScene.h"
#include "support/game/RoomHarness.h"

namespace {

using namespace hall_testing;
using game_testing::ActorPtr;
using game_testing::RoomHarness;
using scripts::SceneEvents_21;

std::shared_ptr<SceneEvents_21> hall(const RoomHarness& room) { return room.roomAs<SceneEvents_21>(); }

// The death type of each chase code, as the death raised in the hall chooses it: the
// two rooms a chase comes from and their aunt codes, then any other code by its side of
// 100 (a missing code or a text is the aunt's); the chaser who comes goes with it.
TEST(HallDeath, TheChaseCodeChoosesTheDeathType) {
  struct Case {
    rt::Value code;
    int32_t type;
  };
  const Case cases[] = {
      {rt::Value(1), 1},   {rt::Value(101), 2}, {rt::Value(5), 3},     {rt::Value(105), 4},   {rt::Value(20), 5},
      {rt::Value(100), 5}, {rt::Value(1.0), 1}, {rt::Value(101.0), 2}, {rt::Value(100.5), 6}, {rt::Value(103), 6},
      {rt::Value(106), 6}, {rt::Value(), 6},    {rt::Value("5"), 6},   {rt::Value(0), 5},     {rt::Value(-3), 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code.toString());
    RoomHarness room(kSceneHall, {{"ChaseState", c.code}, {"Chased", true}});
    room.disable("Encounters");
    room.shout("_customEvent_ChaseDeath");
    EXPECT_EQ(hall(room)->_ChaseDeathType, c.type);
    ASSERT_TRUE(hall(room)->_ChaseActor);
    EXPECT_EQ(hall(room)->_ChaseActor->typeID, c.type % 2 == 1 ? actor::Creature : actor::Aunt);
  }
}

// Each death type played: where the chaser comes from, when and how it kills, and the
// death it counts.
TEST(HallDeath, EachDeathTypeEndsInTheGameOver) {
  struct Case {
    rt::Value code;
    int32_t type, chaser;
    const char* startLayer;
    double startX, startY, startScale;
    double kill;
    const char* killAnimation;
    double killX, killY;
    int32_t strike, counted;
    const char* cause;
  };
  const Case cases[] = {
      {rt::Value(1), 1, actor::Creature, "Back", 323, 77, 0.3, 1600, "Animation 2", 72, 13, sound::DeathBlow,
       sound::MonsterKillCount, "8"},
      {rt::Value(101), 2, actor::Aunt, "Back", 322, 46, 0.4, 2200, "Death", 159, 44, sound::AuntCatch,
       sound::AuntUnseenCount, "9"},
      {rt::Value(5), 3, actor::Creature, "Scene2", 68, 29, 0.1, 3400, "Animation 2", 72, 13, sound::DeathBlow,
       sound::MonsterKillCount, "8"},
      {rt::Value(105), 4, actor::Aunt, "Scene2", 62, 8, 0.13, 2600, "Death", 159, 44, sound::AuntCatch,
       sound::AuntUnseenCount, "9"},
      {rt::Value(20), 5, actor::Creature, "Scene2", 182, -42, 0.1, 2500, "Animation 2", 72, 13, sound::DeathBlow,
       sound::MonsterKillCount, "8"},
      {rt::Value(103), 6, actor::Aunt, "Scene2", 156, -61, 0.14, 2500, "Death", 159, 44, sound::AuntCatch,
       sound::AuntUnseenCount, "9"},
      {rt::Value(), 6, actor::Aunt, "Scene2", 156, -61, 0.14, 2500, "Death", 159, 44, sound::AuntCatch,
       sound::AuntUnseenCount, "9"},
  };
  for (const auto& c : cases) {
    const std::string code = c.code.toString();
    RoomHarness room(kSceneHall, {{"ChaseState", c.code}, {"Chased", true}, {"OPT_SFXEnabled", true}});
    room.disable("Encounters");
    room.shout("_customEvent_ChaseDeath");
    const double start = room.now();
    EXPECT_TRUE(room.flag("Cutscene")) << code;
    EXPECT_DOUBLE_EQ(room.attribute("ChaseState").toFloat(), 200) << code;
    EXPECT_EQ(hall(room)->_ChaseDeathType, c.type) << code;
    ActorPtr chaser = hall(room)->_ChaseActor;
    ASSERT_TRUE(chaser) << code;
    EXPECT_EQ(chaser->typeID, c.chaser) << code;
    EXPECT_EQ(chaser->getLayerName().toString(), c.startLayer) << code;
    EXPECT_DOUBLE_EQ(chaser->getX(), c.startX) << code;
    EXPECT_DOUBLE_EQ(chaser->getY(), c.startY) << code;
    EXPECT_DOUBLE_EQ(chaser->realScaleX, c.startScale) << code;

    waitUntil(room, start, c.kill - 160);
    EXPECT_NE(chaser->getAnimation(), c.killAnimation) << code;
    waitUntil(room, start, c.kill + 10);
    EXPECT_EQ(chaser->getAnimation(), c.killAnimation) << code;
    EXPECT_EQ(chaser->getLayerName().toString(), "Scene3") << code;
    EXPECT_DOUBLE_EQ(chaser->getX(), c.killX) << code;
    EXPECT_DOUBLE_EQ(chaser->getY(), c.killY) << code;
    EXPECT_DOUBLE_EQ(chaser->realScaleX, 1) << code;
    EXPECT_EQ(playsOn(room, 14).back(), c.strike) << code;
    EXPECT_EQ(playsOn(room, 3), std::vector<int32_t>{sound::DeathEffect}) << code;
    EXPECT_EQ(lastArguments(room, "_customBlock_DeathEffect"), std::vector<std::string>{"Normal"}) << code;
    EXPECT_EQ(room.messageCount("Heartbeat", "_customEvent_StopHB"), 1) << code;

    waitUntil(room, start, c.kill + 1010);
    EXPECT_EQ(lastArguments(room, "_customBlock_Increment_Death_Counter"), std::vector<std::string>{c.cause}) << code;
    EXPECT_EQ(playsOn(room, 15), std::vector<int32_t>{c.counted}) << code;
    waitUntil(room, start, c.kill + 3510);
    EXPECT_EQ(playsOn(room, 2), std::vector<int32_t>{sound::GameOverMusic}) << code;
    EXPECT_EQ(room.text("BackgroundMusic"), "GameOver") << code;
    EXPECT_EQ(room.switchedTo(), 0) << code;
    waitUntil(room, start, c.kill + 4010);
    ASSERT_EQ(room.records.switches.size(), 1u) << code;
    EXPECT_EQ(room.records.switches[0].scene, kSceneGameOver) << code;
    EXPECT_DOUBLE_EQ(room.records.switches[0].leaveSeconds, 2) << code;
    EXPECT_DOUBLE_EQ(room.records.switches[0].enterSeconds, 2) << code;
    EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_Increment_Death_Counter"), 1) << code;
  }
}

// Death type 1 comes through the broken door: the door turns transparent at 400 ms and
// the chaser steps into the hall's middle layer at 700 ms.
TEST(HallDeath, FromTheDiningRoomTheChaserComesThroughTheDoor) {
  RoomHarness room(kSceneHall, {{"ChaseState", 1}, {"Chased", true}});
  room.disable("Encounters");
  hall(room)->_customEvent_ChaseDeath();
  const double start = room.now();
  auto door = room.sceneActor(BROKEN_DOOR);
  ASSERT_TRUE(door);
  waitUntil(room, start, 350);
  EXPECT_DOUBLE_EQ(door->alpha(), 1);
  waitUntil(room, start, 410);
  EXPECT_DOUBLE_EQ(door->alpha(), 0);
  waitUntil(room, start, 710);
  EXPECT_EQ(hall(room)->_ChaseActor->getLayerName().toString(), "Scene1");
  EXPECT_DOUBLE_EQ(hall(room)->_ChaseActor->getX(), 310);
}

// A death waits for a pause, a cut-scene or a transition to pass, runs once, and stops
// the hall's own chase: one death is counted, one switch made.
TEST(HallDeath, ADeathRunsOnceAndStopsTheChase) {
  for (const char* holding : {"paused", "cutscene"}) {
    RoomHarness room(kSceneHall, {{"ChaseState", 5}, {"Chased", true}});
    room.disable("Encounters");
    if (std::string(holding) == "paused") room.pause();
    if (std::string(holding) == "cutscene") room.setAttribute("Cutscene", true);
    room.shout("_customEvent_ChaseDeath");
    EXPECT_FALSE(hall(room)->dying()) << holding;
    EXPECT_DOUBLE_EQ(room.attribute("ChaseState").toFloat(), 5) << holding;
    EXPECT_TRUE(room.actorsOfType(actor::Creature).empty()) << holding;
  }

  RoomHarness room(kSceneHall, {{"Hall1_DoorBrokenFound", true}});
  room.disable("Encounters");
  room.shout("_customEvent_StartChase");
  room.wait(3000);  // the window is open
  ASSERT_FALSE(room.flag("Cutscene"));
  room.shout("_customEvent_ChaseDeath");
  room.shout("_customEvent_ChaseDeath");
  EXPECT_TRUE(hall(room)->dying());
  EXPECT_EQ(hall(room)->_ChaseDeathType, 6);
  room.wait(8000);
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_Increment_Death_Counter"), 1);
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_DeathEffect"), 1);
  ASSERT_EQ(room.records.switches.size(), 1u);
  EXPECT_EQ(room.records.switches[0].scene, kSceneGameOver);
}

// The exits that lead back toward the chase's room call the death directly.
TEST(HallDeath, TheWayBackTowardTheChaseIsDeath) {
  struct Case {
    int32_t region;
    int code;
  };
  for (const Case& c : {Case{LIVING_ROOM, 5}, Case{LIVING_ROOM, 105}, Case{STAIRS, 15}, Case{STAIRS, 122}}) {
    RoomHarness room(kSceneHall, {{"ChaseState", c.code}, {"Chased", true}});
    room.disable("Encounters");
    room.clickRegion(c.region);
    EXPECT_TRUE(hall(room)->dying()) << c.region << " " << c.code;
    EXPECT_EQ(room.switchedTo(), 0);
  }
}

}  // namespace

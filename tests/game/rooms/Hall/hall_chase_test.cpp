// The aunt's chase in the main hall (scene 21): no chase before the broken door is
// found, then one of two chases drawn with equal chance; a player who stays is killed,
// one who leaves in the open window escapes.
//
// The chains run on timed tasks that each schedule the next; a link made in the task
// pass is counted down in that pass already, so the n-th step may land up to n steps of
// 10 ms before its time in the table (the tests allow it where they read times).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/models/Actor.h"
#include "game/kit/Timeline.h"
#include "game/rooms/Hall/SceneEvents_21.h"
#include "support/game/HallScene.h"
#include "support/game/RoomHarness.h"

namespace {

using namespace hall_testing;
using game_testing::ActorPtr;
using game_testing::RoomHarness;
using scripts::SceneEvents_21;

std::shared_ptr<SceneEvents_21> hall(const RoomHarness& room) { return room.roomAs<SceneEvents_21>(); }

// Enters the hall anew until the chase that starts is of that type (the draw is random).
double startChaseOfType(RoomHarness& room, int type) {
  for (int attempt = 0; attempt < 40; ++attempt) {
    if (attempt) room.reenter();
    room.disable("Encounters");  // the test raises the chase itself
    room.shout("_customEvent_StartChase");
    if (hall(room)->_ChaseType == type) return room.now();
  }
  ADD_FAILURE() << "no chase of type " << type << " in 40 draws";
  return room.now();
}

TEST(HallChase, NoChaseBeforeTheBrokenDoorIsFound) {
  for (bool wires : {false, true}) {
    RoomHarness room(kSceneHall, {{"Hall1_DoorBrokenFound", false}, {"WiresPuzzle_Solved", wires}, {"Chased", false}});
    hall(room)->_ChaseType = 7;
    room.shout("_customEvent_StartChase");
    room.shout("_customEvent_StartChase");
    EXPECT_EQ(hall(room)->_ChaseType, 0);
    EXPECT_FALSE(room.flag("Chased"));
    EXPECT_TRUE(room.actorsOfType(actor::Aunt).empty());
    EXPECT_TRUE(room.records.soundsOn(2).empty());
  }
}

// Both chases come, whatever the wires puzzle holds; each writes its code.
TEST(HallChase, TheBrokenDoorBringsEitherChase) {
  for (bool wires : {false, true}) {
    RoomHarness room(kSceneHall, {{"Hall1_DoorBrokenFound", true}, {"WiresPuzzle_Solved", wires}});
    std::vector<int> seen;
    for (int draw = 0; draw < 40 && seen.size() < 2; ++draw) {
      if (draw) room.reenter();
      room.shout("_customEvent_StartChase");
      const int type = static_cast<int>(hall(room)->_ChaseType);
      ASSERT_TRUE(type == 3 || type == 4) << type;
      EXPECT_EQ(room.attribute("ChaseState").toFloat(), type == 3 ? 103 : 106);
      if (std::find(seen.begin(), seen.end(), type) == seen.end()) seen.push_back(type);
    }
    EXPECT_EQ(seen.size(), 2u) << "wires " << wires;
  }
}

// The opening of each chase, and a second start while it runs does nothing.
TEST(HallChase, TheAuntComesInFromHerSide) {
  struct Case {
    int type;
    const char* layer;
    double scale, x, y;
    std::vector<std::string> zoom;
  };
  const Case cases[] = {
      {3, "Back", 0.35, 252, 41, {"380", "165", "131", "0.2"}},
      {4, "Scene2", 0.13, 62, 8, {"143", "132", "150", "0.2"}},
  };
  for (const auto& c : cases) {
    RoomHarness room(kSceneHall, {{"Hall1_DoorBrokenFound", true}, {"Can_Save", true}, {"OPT_SFXEnabled", true}});
    startChaseOfType(room, c.type);
    EXPECT_FALSE(room.flag("Can_Save"));
    EXPECT_TRUE(room.flag("Cutscene"));
    EXPECT_TRUE(room.flag("Chased"));
    ActorPtr aunt = hall(room)->_ChaseActor;
    ASSERT_TRUE(aunt);
    EXPECT_EQ(aunt->typeID, actor::Aunt);
    EXPECT_EQ(aunt->getAnimation(), "Standing");
    EXPECT_DOUBLE_EQ(aunt->realScaleX, c.scale);
    EXPECT_EQ(aunt->getLayerName().toString(), c.layer);
    EXPECT_DOUBLE_EQ(aunt->getX(), c.x);
    EXPECT_DOUBLE_EQ(aunt->getY(), c.y);
    const auto ch1 = room.records.soundsOn(1);
    ASSERT_FALSE(ch1.empty());
    EXPECT_EQ(ch1.back().op, "fadeOut");
    const auto ch2 = room.records.soundsOn(2);
    ASSERT_FALSE(ch2.empty());
    EXPECT_EQ(ch2.back().op, "loop");
    EXPECT_EQ(ch2.back().sound, sound::ChaseMusic);

    room.shout("_customEvent_StartChase");
    EXPECT_EQ(room.actorsOfType(actor::Aunt).size(), 1u) << "a second start does nothing";
    room.wait(600);
    EXPECT_EQ(lastArguments(room, "_customBlock_ZoomScare_In"), c.zoom);
    EXPECT_EQ(room.text("BackgroundMusic"), "Chase");
    EXPECT_EQ(playsOn(room, 12), std::vector<int32_t>{sound::AuntShriek});
    EXPECT_DOUBLE_EQ(room.attribute("HeartbeatCounter").toFloat(), 200);
    EXPECT_EQ(room.messageCount("Heartbeat", "_customEvent_HighHB"), 1);
  }
}

// A player who stays: the window opens and closes, the aunt's steps, the kill, the
// counted death, the game-over music looping and the red switch to the game over.
TEST(HallChase, APlayerWhoStaysIsKilled) {
  struct Case {
    int type;
    double windowOpens, windowCloses, kill;
    std::vector<int32_t> stepsOn13, stepsOn20;
  };
  const Case cases[] = {
      {3,
       2200,
       6200,
       7300,
       {sound::AuntStepFar, sound::AuntStepFar, sound::AuntStepFar},
       {sound::AuntStepNear, sound::AuntStepNear}},
      {4,
       2500,
       6900,
       8000,
       {sound::AuntStepFar, sound::AuntStepFar, sound::AuntStepFar},
       {sound::AuntStepNear, sound::AuntStepNear, sound::AuntStepNear}},
  };
  for (const auto& c : cases) {
    RoomHarness room(kSceneHall, {{"Hall1_DoorBrokenFound", true}, {"OPT_SFXEnabled", true}, {"OPT_BGMEnabled", true}});
    const double start = startChaseOfType(room, c.type);
    auto at = [&](double ms) { waitUntil(room, start, ms); };
    at(c.windowOpens - 100);
    EXPECT_TRUE(room.flag("Cutscene")) << c.type;
    at(c.windowOpens + 10);
    EXPECT_FALSE(room.flag("Cutscene")) << c.type;
    at(c.windowCloses - 100);
    EXPECT_FALSE(room.flag("Cutscene")) << c.type;
    at(c.windowCloses + 10);
    EXPECT_TRUE(room.flag("Cutscene")) << c.type;
    at(c.kill - 150);
    EXPECT_EQ(hall(room)->_ChaseActor->getAnimation(), "Standing");
    at(c.kill + 10);
    ActorPtr aunt = hall(room)->_ChaseActor;
    EXPECT_EQ(aunt->getAnimation(), "Death");
    EXPECT_EQ(aunt->getLayerName().toString(), "Scene3");
    EXPECT_DOUBLE_EQ(aunt->realScaleX, 1);
    EXPECT_DOUBLE_EQ(aunt->getX(), 159);
    EXPECT_DOUBLE_EQ(aunt->getY(), 44);
    EXPECT_EQ(playsOn(room, 13), c.stepsOn13) << c.type;
    EXPECT_EQ(playsOn(room, 20), c.stepsOn20) << c.type;
    EXPECT_EQ(playsOn(room, 14), std::vector<int32_t>{sound::AuntCatch});
    EXPECT_EQ(playsOn(room, 3), std::vector<int32_t>{sound::DeathEffect});
    // The kill is heard in its order: the strike, the sting, then the chase music fades.
    std::vector<std::string> kill;
    for (const auto& op : room.records.sounds)
      if (op.channel == 14 || op.channel == 3 || (op.channel == 2 && op.op == "fadeOut"))
        kill.push_back(op.op + " " + std::to_string(op.sound) + "@" + std::to_string(op.channel));
    EXPECT_EQ(kill, (std::vector<std::string>{"play 1200@14", "play 1070@3", "fadeOut -1@2"})) << c.type;
    EXPECT_EQ(lastArguments(room, "_customBlock_DeathEffect"), std::vector<std::string>{"Normal"});
    EXPECT_EQ(room.messageCount("Heartbeat", "_customEvent_StopHB"), 1);
    at(c.kill + 1010);
    EXPECT_EQ(lastArguments(room, "_customBlock_Increment_Death_Counter"), std::vector<std::string>{"9"});
    EXPECT_EQ(playsOn(room, 15), std::vector<int32_t>{sound::AuntUnseenCount});
    at(c.kill + 3510);
    const auto music = room.records.soundsOn(2);
    ASSERT_GE(music.size(), 2u);
    EXPECT_EQ(music[music.size() - 2].op, "loop");
    EXPECT_EQ(music[music.size() - 2].sound, sound::GameOverMusic);
    EXPECT_EQ(music.back().op, "fadeIn");
    EXPECT_EQ(room.text("BackgroundMusic"), "GameOver");
    EXPECT_EQ(room.switchedTo(), 0);
    at(c.kill + 4010);
    ASSERT_EQ(room.records.switches.size(), 1u);
    EXPECT_EQ(room.records.switches[0].scene, kSceneGameOver);
    EXPECT_DOUBLE_EQ(room.records.switches[0].leaveSeconds, 2);
    EXPECT_DOUBLE_EQ(room.records.switches[0].enterSeconds, 2);
    EXPECT_TRUE(room.flag("Chased"));
  }
}

// Without the music option the game-over music starts all the same, without its fade.
TEST(HallChase, WithoutMusicTheGameOverMusicStartsUnfaded) {
  RoomHarness room(kSceneHall, {{"Hall1_DoorBrokenFound", true}, {"OPT_BGMEnabled", false}});
  const double start = startChaseOfType(room, 3);
  waitUntil(room, start, 7300 + 3510);
  const auto music = room.records.soundsOn(2);
  ASSERT_FALSE(music.empty());
  EXPECT_EQ(music.back().op, "loop");
  EXPECT_EQ(music.back().sound, sound::GameOverMusic);
  EXPECT_EQ(room.text("BackgroundMusic"), "GameOver");
}

// Leaving in the window ends the chase without a death; at 6300 ms it is too late.
TEST(HallChase, TheStairsInTheWindowLeadOnWithoutADeath) {
  RoomHarness room(kSceneHall, {{"Hall1_DoorBrokenFound", true}, {"OPT_SFXEnabled", true}});
  double start = startChaseOfType(room, 3);
  auto script = hall(room);  // the hall is left below
  waitUntil(room, start, 5000);
  room.clickRegion(STAIRS);
  EXPECT_EQ(room.switchedTo(), kSceneQuickLoad1);
  EXPECT_EQ(room.text("Next_Scene"), sceneName(kSceneStairsCorridor));
  // The aunt's steps (the room the player goes on to may use the channels for its own sounds).
  const auto steps = [&room] {
    return std::ranges::count_if(room.records.sounds, [](const auto& s) {
      return s.op == "play" && (s.sound == sound::AuntStepFar || s.sound == sound::AuntStepNear);
    });
  };
  const auto stepsBefore = steps();
  waitUntil(room, start, 9000);
  EXPECT_EQ(steps(), stepsBefore) << "the chain ended";
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_DeathEffect"), 0);
  EXPECT_EQ(script->_ChaseActor->getAnimation(), "Standing");

  RoomHarness late(kSceneHall, {{"Hall1_DoorBrokenFound", true}});
  start = startChaseOfType(late, 3);
  waitUntil(late, start, 6300);
  late.clickRegion(STAIRS);
  EXPECT_EQ(late.switchedTo(), 0);
}

// During chase 4 the living room is a dead end; the front-door side is a way out.
TEST(HallChase, TheFarEndChaseClosesTheLivingRoom) {
  RoomHarness room(kSceneHall, {{"Hall1_DoorBrokenFound", true}});
  const double start = startChaseOfType(room, 4);
  waitUntil(room, start, 3000);
  room.clickRegion(LIVING_ROOM);
  EXPECT_EQ(room.switchedTo(), 0);
  room.clickRegion(TURN_AROUND);
  EXPECT_EQ(room.switchedTo(), kSceneQuickLoad1);
  EXPECT_EQ(room.text("Next_Scene"), sceneName(kSceneFrontDoor));
}

// A pause holds the chain: every later step comes as much later.
TEST(HallChase, APauseHoldsTheChase) {
  RoomHarness room(kSceneHall, {{"Hall1_DoorBrokenFound", true}});
  const double start = startChaseOfType(room, 3);
  waitUntil(room, start, 1000);
  room.pause();
  room.wait(3000);
  room.unpause();
  waitUntil(room, start, 3000 + 2200 - 100);
  EXPECT_TRUE(room.flag("Cutscene"));
  waitUntil(room, start, 3000 + 2200 + 10);
  EXPECT_FALSE(room.flag("Cutscene"));
}

}  // namespace

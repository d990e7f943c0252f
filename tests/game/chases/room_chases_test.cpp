// The chases and chase deaths that the living room, the stairs corridor and the bedroom
// share (RoomChases.h): the choice of a death by the chase code, each death's times and
// chaser, and the living room's chase as the player meets it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/models/Actor.h"
#include "game/chases/RoomChases.h"
#include "game/ids/ActorTypes.h"
#include "game/kit/CodeRules.h"
#include "game/kit/Timeline.h"
#include "game/rooms/RoomScript.h"
#include "support/game/RoomHarness.h"

namespace {

using game_testing::ActorPtr;
using game_testing::RoomHarness;
using scripts::kit::DeathPlan;

constexpr int32_t kLivingRoom = 22, kStairs = 27, kBedroom = 28;

double soundTime(const RoomHarness& room, int32_t sound, int32_t channel) {
  for (const auto& op : room.records.soundsOn(channel))
    if (op.sound == sound && (op.op == "play" || op.op == "loop")) return op.at;
  return -1;
}

// The time of a chain's row, allowing the engine's 10 ms per link (decision of the
// kit: a link made during the task pass lands one step early).
void expectAround(double actual, double nominal, int links, const std::string& what) {
  EXPECT_GE(actual, nominal - 10 * links) << what;
  EXPECT_LE(actual, nominal + 10) << what;
}

// A chase that followed the player into one of the three rooms, where the encounters
// (or an exit toward the chaser) raise the room's death; the test raises it itself.
RoomHarness::Attributes chasedWith(int32_t scene, const rt::Value& code) {
  RoomHarness::Attributes attributes = {
      {"Chased", true}, {"ChaseState", code}, {"OPT_BGMEnabled", true}, {"OPT_SFXEnabled", true}};
  if (scene == kBedroom) {  // after the wake-up
    attributes.push_back({"JustWokeUp", true});
    attributes.push_back({"Bedroom_JournalDialogShow", true});
  }
  if (scene == kStairs) attributes.push_back({"VisionIntro", 1});  // after the vision
  return attributes;
}
struct ChasedInto : RoomHarness {
  ChasedInto(int32_t scene, const rt::Value& code) : RoomHarness(scene, chasedWith(scene, code)) {
    disable("Encounters");
  }
};

// The chase code chooses the room's death: the death type the room keeps, or, in the
// bedroom, which keeps none, the chaser that comes in.
TEST(ChaseDeathChoice, TheChaseCodeChoosesEachRoomsDeath) {
  struct Case {
    const char* room;
    int32_t scene;
    rt::Value code;
    int32_t variant;  // the bedroom: the chaser's type
  };
  const Case cases[] = {
      {"bedroom", kBedroom, rt::Value(99), 150},
      {"bedroom", kBedroom, rt::Value(99.5), 150},
      {"bedroom", kBedroom, rt::Value(100), 67},
      {"bedroom", kBedroom, rt::Value(120), 67},
      {"bedroom", kBedroom, rt::Value(), 67},
      {"bedroom", kBedroom, rt::Value("ten"), 67},
      {"living room", kLivingRoom, rt::Value(100), 1},
      {"living room", kLivingRoom, rt::Value(3), 1},
      {"living room", kLivingRoom, rt::Value(100.5), 2},
      {"living room", kLivingRoom, rt::Value(105), 2},
      {"living room", kLivingRoom, rt::Value(), 2},
      {"stairs", kStairs, rt::Value(9), 1},
      {"stairs", kStairs, rt::Value(1), 1},
      {"stairs", kStairs, rt::Value(10), 5},
      {"stairs", kStairs, rt::Value(15), 3},
      {"stairs", kStairs, rt::Value(22), 3},
      {"stairs", kStairs, rt::Value(101), 2},
      {"stairs", kStairs, rt::Value(109), 2},
      {"stairs", kStairs, rt::Value(115), 4},
      // Codes the stairs' table does not name still end the chase: the monster up to
      // 100, the aunt above or without a code.
      {"stairs", kStairs, rt::Value(9.5), 3},
      {"stairs", kStairs, rt::Value(100), 3},
      {"stairs", kStairs, rt::Value(110), 4},
      {"stairs", kStairs, rt::Value(120), 4},
      {"stairs", kStairs, rt::Value(), 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.room) + " " + c.code.toString());
    ChasedInto room(c.scene, c.code);
    room.shout("_customEvent_ChaseDeath");
    room.step();
    if (c.scene == kBedroom) {
      ASSERT_TRUE(room.room()->_ChaseActor);
      EXPECT_EQ(room.room()->_ChaseActor->typeID, c.variant);
    } else {
      EXPECT_EQ(room.room()->_ChaseDeathType, c.variant);
    }
  }
}

// Each death of the three rooms, raised in its room with a code that chooses it: the
// chaser it shows, the catch, the counted death with its cause and sound, the game-over
// music and the switch, at the times the rooms' table gives.
TEST(ChaseDeathTimes, EveryVariantStrikesCountsAndSwitchesOnTime) {
  struct Case {
    const char* name;
    int32_t scene;
    rt::Value code;
    int32_t chaserType;  // 0: none shown
    int32_t catchSound;
    const char* effect;
    double catchAt;
    const DeathPlan* plan;  // the room's deaths, for the chain's links up to the catch
    int variant;
    int32_t cause, countedSound;
  };
  using namespace scripts::chases;
  const Case cases[] = {
      {"bedroom 1", kBedroom, rt::Value(99), 150, 996, "Normal", 1700, &BEDROOM_DEATHS, 1, 8, 998},
      {"bedroom 2", kBedroom, rt::Value(100), 67, 1200, "Normal", 1800, &BEDROOM_DEATHS, 2, 9, 996},
      {"stairs corridor 1", kStairs, rt::Value(9), 0, 996, "Slash", 1900, &STAIRS_DEATHS, 1, 8, 998},
      {"stairs corridor 2", kStairs, rt::Value(101), 0, 1200, "Normal", 2300, &STAIRS_DEATHS, 2, 9, 1227},
      {"stairs corridor 3", kStairs, rt::Value(15), 150, 996, "Normal", 1400, &STAIRS_DEATHS, 3, 8, 998},
      {"stairs corridor 4", kStairs, rt::Value(115), 67, 1200, "Normal", 1500, &STAIRS_DEATHS, 4, 9, 996},
      {"stairs corridor 5", kStairs, rt::Value(10), 150, 996, "Normal", 2000, &STAIRS_DEATHS, 5, 8, 998},
      {"living room 1", kLivingRoom, rt::Value(100), 150, 996, "Normal", 2100, &LIVING_DEATHS, 1, 8, 998},
      {"living room 2", kLivingRoom, rt::Value(105), 67, 1200, "Normal", 2200, &LIVING_DEATHS, 2, 9, 996},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ChasedInto room(c.scene, c.code);
    room.shout("_customEvent_ChaseDeath");
    const double start = room.now();
    const int catchLinks = scripts::kit::linksOf(c.plan->variants[static_cast<size_t>(c.variant - 1)]).back();
    room.wait(c.catchAt + 20);
    ActorPtr chaser = room.room()->_ChaseActor;
    if (c.chaserType) {
      ASSERT_TRUE(chaser);
      EXPECT_EQ(chaser->typeID, c.chaserType);
      EXPECT_EQ(chaser->getAnimation(), c.chaserType == 150 ? "Animation 2" : "Death");
    } else {
      EXPECT_FALSE(chaser);
    }
    room.wait(6000);  // to the game-over scene
    std::string effect;
    for (const auto& m : room.records.messages)
      if (m.name == "_customBlock_DeathEffect" && m.args) effect = m.args->get(0).toString();
    EXPECT_EQ(effect, c.effect);
    expectAround(soundTime(room, c.catchSound, 14) - start, c.catchAt, catchLinks, "catch");
    expectAround(soundTime(room, 1070, 3) - start, c.catchAt, catchLinks, "sting");
    const auto counts = room.messageTimes("Inventory_Behaviour", "_customBlock_Increment_Death_Counter");
    ASSERT_EQ(counts.size(), 1u);
    expectAround(counts[0] - start, c.catchAt + 1000, catchLinks + 1, "count");
    for (const auto& m : room.records.messages)
      if (m.name == "_customBlock_Increment_Death_Counter") {
        EXPECT_EQ(m.args->get(0).toInt(), c.cause);
      }
    expectAround(soundTime(room, c.countedSound, 15) - start, c.catchAt + 1000, catchLinks + 1, "counted sound");
    expectAround(soundTime(room, 123, 2) - start, c.catchAt + 3500, catchLinks + 1, "game-over music");
    EXPECT_EQ(room.text("BackgroundMusic"), "GameOver");
    ASSERT_EQ(room.records.switches.size(), 1u);
    EXPECT_EQ(room.records.switches[0].scene, 15);
    expectAround(room.records.switches[0].at - start, c.catchAt + 4000, catchLinks + 1, "switch");
    EXPECT_DOUBLE_EQ(room.records.switches[0].leaveSeconds, 2);
    EXPECT_DOUBLE_EQ(room.records.switches[0].enterSeconds, 2);
  }
}

// ---- The living room's chase ----

class LivingRoomChase : public ::testing::Test {
 protected:
  RoomHarness room{kLivingRoom, {{"Hall1_DoorBrokenFound", true}, {"Can_Save", true}, {"OPT_SFXEnabled", true}}};
  double start = 0;
  void SetUp() override {
    room.disable("Encounters");
    room.shout("_customEvent_StartChase");
    start = room.now();
  }
  void at(double ms) { room.wait(ms - (room.now() - start)); }
  std::vector<double> playsOn(int32_t channel, int32_t sound) const {
    std::vector<double> out;
    for (const auto& op : room.records.soundsOn(channel))
      if (op.op == "play" && op.sound == sound) out.push_back(op.at - start);
    return out;
  }
};

TEST_F(LivingRoomChase, WithoutTheBrokenDoorFoundNothingStarts) {
  RoomHarness calm(kLivingRoom, {{"Hall1_DoorBrokenFound", false}});
  calm.shout("_customEvent_StartChase");
  EXPECT_EQ(calm.room()->_ChaseType, 0);
  EXPECT_FALSE(calm.flag("Chased"));
  EXPECT_TRUE(calm.actorsOfType(scripts::actor::Aunt).empty());
  EXPECT_TRUE(calm.soundsPlayed().empty());
}

// A player who does nothing: the window opens at 2200 ms and closes at 6200, the aunt
// strikes at 7100, the death is counted under cause 9 at 8100 and the game fades to red
// from 12100; the chase music is left playing.
TEST_F(LivingRoomChase, APlayerWhoStaysIsCaught) {
  EXPECT_EQ(room.room()->_ChaseType, 2);
  EXPECT_TRUE(room.flag("Chased"));
  EXPECT_TRUE(room.flag("Cutscene"));
  EXPECT_FALSE(room.flag("Can_Save"));
  EXPECT_EQ(room.attribute("ChaseState").toFloat(), 105);
  EXPECT_EQ(playsOn(2, 363), std::vector<double>{0});
  at(2250);
  EXPECT_FALSE(room.flag("Cutscene"));
  EXPECT_EQ(room.text("BackgroundMusic"), "Chase");
  at(6250);
  EXPECT_TRUE(room.flag("Cutscene"));
  const auto steps20 = playsOn(20, 1144), steps13 = playsOn(13, 1143);
  ASSERT_EQ(steps20.size(), 2u);
  ASSERT_EQ(steps13.size(), 2u);
  expectAround(steps20[0], 3200, 4, "first approach");
  expectAround(steps13[0], 4200, 5, "second approach");
  expectAround(steps20[1], 5200, 6, "third approach");
  expectAround(steps13[1], 6200, 7, "closing step");
  at(7150);
  ActorPtr chaser = room.room()->_ChaseActor;
  ASSERT_TRUE(chaser);
  EXPECT_EQ(chaser->getAnimation(), "Death");
  EXPECT_DOUBLE_EQ(chaser->getX(), 159);
  EXPECT_DOUBLE_EQ(chaser->getY(), 44);
  expectAround(playsOn(14, 1200).at(0), 7100, 11, "catch");
  EXPECT_TRUE(playsOn(3, 1070).empty()) << "the living room's catch plays no sting";
  at(8150);
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_Increment_Death_Counter"), 1);
  expectAround(playsOn(15, 1227).at(0), 8100, 12, "counted death");
  at(11950);  // the switch's chain has 12 links: it may come 120 ms early
  EXPECT_EQ(room.switchedTo(), 0);
  at(12150);
  EXPECT_EQ(room.switchedTo(), 15);
  EXPECT_EQ(room.text("BackgroundMusic"), "Chase");
  EXPECT_TRUE(playsOn(2, 123).empty());
}

// Five seconds in the pause menu during the window move every later step by five.
TEST_F(LivingRoomChase, APauseHoldsTheChase) {
  at(3000);
  room.pause();
  room.wait(5000);
  room.unpause();
  at(11900);
  EXPECT_EQ(room.room()->_ChaseActor->getAnimation(), "Standing");
  at(12150);
  EXPECT_EQ(room.room()->_ChaseActor->getAnimation(), "Death");
  at(16900);
  EXPECT_EQ(room.switchedTo(), 0);
  at(17150);
  EXPECT_EQ(room.switchedTo(), 15);
}

// Clicks in the first 2200 ms do nothing; in the window the hall door leads out, the
// chain ends, and the chase goes on in the next room, whose encounters end it there
// with that room's death after their chase timer has run.
TEST_F(LivingRoomChase, EscapingThroughTheHallDoorTakesTheChaseAlong) {
  at(1000);
  room.clickRegion(0);
  EXPECT_EQ(room.switchedTo(), 0) << "the zoom scare holds the player";
  at(2500);
  room.clickRegion(1);
  EXPECT_EQ(room.switchedTo(), 0) << "the way right is shut during the room's own chase";
  room.clickRegion(0);
  EXPECT_EQ(room.switchedTo(), 107);
  EXPECT_EQ(room.text("Next_Scene"), "Scene_Hall01");
  at(6500);
  EXPECT_TRUE(playsOn(20, 1144).empty()) << "the chain ended at its next step";
  EXPECT_TRUE(room.flag("Chased"));
  EXPECT_EQ(room.attribute("ChaseState").toFloat(), 105);
  EXPECT_FALSE(room.flag("Can_Save"));
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_Increment_Death_Counter"), 0);

  room.reenter();  // the chase followed the player into a room with encounters
  room.wait(7000);
  EXPECT_TRUE(room.room()->dying());
  EXPECT_EQ(room.room()->_ChaseDeathType, 2);
  EXPECT_EQ(room.attribute("ChaseState").toFloat(), 200);
  room.wait(6000);
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_Increment_Death_Counter"), 1);
  EXPECT_EQ(room.switchedTo(), 15);
}

}  // namespace

// The chases as the random encounters bring them, with every draw of the random source
// fixed to its lowest value, so that the first roll (the seventh counted second in a
// room) succeeds:
// - upstairs, once the broken front door was found, the stairs corridor's and the east
//   corridor's own chases start and catch the player who stays;
// - a chase fled from the living room goes on in each room the player reaches, through
//   the hall up the stairs and on along the corridors, and ends there with that room's
//   death, which the encounters raise after their chase timer has run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rooms/RoomScript.h"
#include "runtime/Random.h"
#include "support/game/LoadingRoadSteps.h"
#include "support/game/RoomHarness.h"

namespace upstairs_chases_test {

using game_testing::RoomHarness;

constexpr int32_t kLivingRoom = 22, kHall = 21, kStairs = 27, kEast = 26, kWest = 24, kGameOver = 15;
constexpr int32_t kAunt = 9;  // the death cause of the aunt's catches

// Every draw gives the lowest value while it lives.
class LowestDraws {
 public:
  LowestDraws() { rt::Random::fix(0); }
  ~LowestDraws() { rt::Random::fix(-1); }
  LowestDraws(const LowestDraws&) = delete;
  LowestDraws& operator=(const LowestDraws&) = delete;
};

// The broken door found, the wires fixed, the visions seen: the house after the hall's
// escape, where the aunt hunts.
const RoomHarness::Attributes kLateHouse = {{"Hall1_DoorBrokenFound", true},
                                            {"WiresPuzzle_Solved", true},
                                            {"Escaped_From_vero", true},
                                            {"VisionIntro", 2},
                                            {"Can_Save", true},
                                            {"OPT_SFXEnabled", true}};

std::vector<int32_t> deathCausesCounted(const RoomHarness& room) {
  std::vector<int32_t> causes;
  for (const auto& m : room.records.messages)
    if (m.to == "Inventory_Behaviour" && m.name == "_customBlock_Increment_Death_Counter" && m.args)
      causes.push_back(m.args->get(0).toInt());
  return causes;
}

double shoutTime(const RoomHarness& room, const std::string& message) {
  const auto times = room.messageTimes("", message);
  return times.empty() ? -1 : times.front();
}

// ---- The corridors' own chases ----

struct OwnChase {
  int32_t scene;
  double code;
  double catchAfter;  // from the encounters' shout
};
void PrintTo(const OwnChase& c, std::ostream* os) { *os << "scene " << c.scene; }

class UpstairsChase : public testing::TestWithParam<OwnChase> {};

TEST_P(UpstairsChase, TheEncountersStartItAndThePlayerWhoStaysIsCaught) {
  const OwnChase& c = GetParam();
  LowestDraws lowest;
  RoomHarness room(c.scene, kLateHouse);
  room.wait(6900);
  EXPECT_EQ(room.messageCount("", "_customEvent_StartChase"), 0) << "six counted seconds before the first roll";
  room.wait(200);
  const double started = shoutTime(room, "_customEvent_StartChase");
  ASSERT_GE(started, 0) << "the first roll brought no chase";
  EXPECT_NEAR(started, 7000, 20);
  EXPECT_TRUE(room.flag("Chased"));
  EXPECT_EQ(room.attribute("ChaseState").toFloat(), c.code);
  EXPECT_FALSE(room.flag("Can_Save"));
  ASSERT_TRUE(room.room()->_ChaseActor) << "no chaser came";

  room.wait(started + c.catchAfter + 100 - room.now());
  EXPECT_EQ(room.room()->_ChaseActor->getAnimation(), "Death");
  room.wait(1000);
  EXPECT_EQ(deathCausesCounted(room), std::vector<int32_t>{kAunt});
  room.wait(3000);
  EXPECT_EQ(room.switchedTo(), kGameOver);
  EXPECT_EQ(room.messageCount("", "_customEvent_StartChase"), 1) << "no roll during the chase";
}

INSTANTIATE_TEST_SUITE_P(Corridors, UpstairsChase,
                         testing::Values(OwnChase{kStairs, 120, 7000}, OwnChase{kEast, 115, 6600}),
                         [](const testing::TestParamInfo<OwnChase>& info) {
                           return info.param.scene == kStairs ? std::string("Stairs") : std::string("East");
                         });

// ---- A chase fled from the living room ----

// One room of the road: the region of its way on, and the room it leads to.
struct WayOn {
  int32_t region;
  int32_t to;
};
struct FledChase {
  const char* name;
  std::vector<WayOn> road;  // from the hall on
};
void PrintTo(const FledChase& c, std::ostream* os) { *os << c.name; }

class FledChaseEnds : public testing::TestWithParam<FledChase> {};

TEST_P(FledChaseEnds, InTheRoomThePlayerReachesWithItsDeath) {
  LowestDraws lowest;
  RoomHarness room(kLivingRoom, kLateHouse);
  room.wait(7100);
  const double started = shoutTime(room, "_customEvent_StartChase");
  ASSERT_GE(started, 0) << "the living room's first roll brought no chase";
  ASSERT_EQ(room.attribute("ChaseState").toFloat(), 105);
  room.wait(started + 2500 - room.now());  // the window is open
  room.clickRegion(0);                     // the door to the hall
  ASSERT_EQ(room.text("Next_Scene"), "Scene_Hall01");
  int32_t here = kHall;
  ASSERT_GE(game_testing::stepUntilIn(room, here, 5000), 0);

  for (const WayOn& way : GetParam().road) {
    room.wait(500);
    room.clickRegion(way.region);
    ASSERT_GE(game_testing::stepUntilIn(room, way.to, 5000), 0) << "from scene " << here;
    here = way.to;
  }
  EXPECT_TRUE(room.flag("Chased"));
  EXPECT_EQ(room.attribute("ChaseState").toFloat(), 105) << "the chase came along";
  room.records.clear();
  room.wait(4500);
  EXPECT_EQ(room.messageCount("", "_customEvent_ChaseDeath"), 0) << "the encounters' chase timer runs first";
  room.wait(1000);
  EXPECT_GE(room.messageCount("", "_customEvent_ChaseDeath"), 1) << "the fifth counted second raises the death";
  auto script = room.behaviour<scripts::RoomScript>("SceneEvents_" + std::to_string(here));
  ASSERT_TRUE(script);
  EXPECT_TRUE(script->dying());
  EXPECT_EQ(room.attribute("ChaseState").toFloat(), 200);
  room.wait(8000);
  EXPECT_EQ(deathCausesCounted(room), std::vector<int32_t>{kAunt}) << "one death, counted once";
  EXPECT_EQ(room.switchedTo(), kGameOver);
}

// The hall's stairs (region 0), the stairs corridor's way right (1) and way left (2).
INSTANTIATE_TEST_SUITE_P(Roads, FledChaseEnds,
                         testing::Values(FledChase{"IntoTheHall", {}}, FledChase{"UpTheStairs", {{0, kStairs}}},
                                         FledChase{"IntoTheEastCorridor", {{0, kStairs}, {1, kEast}}},
                                         FledChase{"IntoTheWestCorridor", {{0, kStairs}, {2, kWest}}}),
                         [](const testing::TestParamInfo<FledChase>& info) { return std::string(info.param.name); });

}  // namespace upstairs_chases_test

// The hiding places behind the closet door (scene 103) and under the bed (scene 106):
// who searches or who finds the player on arrival, the search to the relief line, a
// press heard while the chaser is near, the escape, and the deaths of both screens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/models/Actor.h"
#include "game/ids/ActorTypes.h"
#include "game/ids/Scenes.h"
#include "game/ids/Sounds.h"
#include "game/rooms/ClosetHiding/Ids.h"
#include "game/rooms/HidingScreen.h"
#include "support/game/RoomHarness.h"

namespace {

using game_testing::ActorPtr;
using game_testing::Point;
using game_testing::RoomHarness;
using game_testing::Said;
namespace sound = scripts::sound;

constexpr int32_t kCloset = scripts::kSceneClosetHiding, kUnderBed = scripts::kSceneUnderBed;
constexpr int32_t kCreatureType = scripts::actor::Creature, kAuntType = scripts::actor::Aunt;

// The attributes of arriving in a hiding screen mid-chase: sound and music on, Chased set, saving
// off, and ChaseState set to the given code, which may be an empty value or a fraction.
RoomHarness::Attributes chasedWith(const rt::Value& code) {
  return {{"OPT_SFXEnabled", rt::Value(true)},
          {"OPT_BGMEnabled", rt::Value(true)},
          {"Chased", rt::Value(true)},
          {"Can_Save", rt::Value(false)},
          {"ChaseState", code}};
}

// Both scenes run as a HidingScreen, so tests can read its fields (_MonsterNearby, _Found,
// _ChaseActor, _ChaseDeathType, _CutsceneDialog).
std::shared_ptr<scripts::HidingScreen> screenOf(const RoomHarness& room) {
  return room.roomAs<scripts::HidingScreen>();
}

// Collects the times of every "play" or "loop" of one sound on one channel, in record order. Its
// size counts how often the sound started.
std::vector<double> playTimes(const RoomHarness& room, int32_t channel, int32_t sound) {
  std::vector<double> out;
  for (const auto& op : room.records.soundsOn(channel))
    if ((op.op == "play" || op.op == "loop") && op.sound == sound) out.push_back(op.at);
  return out;
}

// How the game-over music was started on channel 2 ("play" or "loop").
std::string musicStart(const RoomHarness& room) {
  // The last matching start wins. An empty string means the game-over music never started on
  // channel 2.
  std::string how;
  for (const auto& op : room.records.soundsOn(2))
    if (op.sound == sound::GameOverMusic && (op.op == "play" || op.op == "loop")) how = op.op;
  return how;
}

// ---- Arrival ----

TEST(HidingScreens, TheClosetLetsThePlayerHideOnlyFromFarChasers) {
  struct Case {
    rt::Value code;
    // searcher holds the actor type expected to search; 0 means the player is seen and a cut-scene
    // starts at once.
    int searcher;  // the creature or the aunt, 0: seen on arrival
    double deathType;
  };
  // Codes 10, 100 and 9.5 bring a searching creature, while 9 is seen with death type 2 and 5 or 6
  // with type 1. 101, 103 and 109 give type 4, and 105 and 106 give type 3. 110, 120 and an empty
  // value bring the searching aunt.
  const Case cases[] = {
      {rt::Value(10), kCreatureType, 0},
      {rt::Value(100), kCreatureType, 0},
      {rt::Value(9.5), kCreatureType, 0},
      {rt::Value(9), 0, 2},
      {rt::Value(5), 0, 1},
      {rt::Value(6), 0, 1},
      {rt::Value(101), 0, 4},
      {rt::Value(103), 0, 4},
      {rt::Value(109), 0, 4},
      {rt::Value(105), 0, 3},
      {rt::Value(106), 0, 3},
      {rt::Value(110), kAuntType, 0},
      {rt::Value(120), kAuntType, 0},
      {rt::Value(), kAuntType, 0},
  };
  for (const auto& c : cases) {
    RoomHarness room(kCloset, chasedWith(c.code));
    const std::string code = c.code.toString();
    // Each arrival in the closet plays DoorCloses once on channel 11, whatever the code.
    EXPECT_EQ(playTimes(room, 11, sound::DoorCloses).size(), 1u) << code;
    auto screen = screenOf(room);
    EXPECT_EQ(screen->_MonsterNearby, c.searcher != 0) << code;
    EXPECT_EQ(screen->_ChaseDeathType, c.deathType) << code;
    // A search keeps the player free; being seen starts the cut-scene on arrival.
    EXPECT_EQ(room.flag("Cutscene"), c.searcher == 0) << code;
    if (c.searcher) {
      // By 3100 ms the searcher's actor exists and has the expected type.
      room.wait(3100);
      ASSERT_TRUE(screen->_ChaseActor) << code;
      EXPECT_EQ(screen->_ChaseActor->typeID, c.searcher) << code;
    }
  }
}

TEST(HidingScreens, UnderTheBedOnlyTheNearestCodesMayHide) {
  struct Case {
    rt::Value code;
    double deathType;
    bool searched;
  };
  // Under the bed, codes 10 to 21 give death type 1, and 101 and above or an empty value give type
  // 2. Only 10, 101 and 109 bring a search.
  const Case cases[] = {
      {rt::Value(10), 1, true},   {rt::Value(11), 1, false},  {rt::Value(15), 1, false},
      {rt::Value(21), 1, false},  {rt::Value(101), 2, true},  {rt::Value(109), 2, true},
      {rt::Value(110), 2, false}, {rt::Value(120), 2, false}, {rt::Value(), 2, false},
  };
  for (const auto& c : cases) {
    RoomHarness room(kUnderBed, chasedWith(c.code));
    auto screen = screenOf(room);
    const std::string code = c.code.toString();
    EXPECT_EQ(screen->_ChaseDeathType, c.deathType) << code;
    EXPECT_EQ(screen->_MonsterNearby, c.searched) << code;
    EXPECT_EQ(room.flag("Cutscene"), !c.searched) << code;
    // Unlike the closet, no door-closing sound plays under the bed.
    EXPECT_TRUE(playTimes(room, 11, sound::DoorCloses).empty()) << code;
  }
}

// ---- The search and the escape ----

// Nobody pressed: the relief line at 20400 ms, clickable 300 ms later (not from the
// pause corner), and 2000 ms after the click the player is back in the hall, the chase
// over.
TEST(HidingScreens, KeepingStillInTheClosetEndsTheChase) {
  RoomHarness room(kCloset, chasedWith(rt::Value(10)));
  // The time of the latest line shown, or -1 if there is none.
  const auto lineAt = [&] { return room.records.lines.empty() ? -1 : room.records.lines.back().at; };
  room.wait(20450);
  ASSERT_EQ(room.cutsceneLines(), std::vector<Said>{Said("Thank god! I think it went away!")});
  EXPECT_NEAR(lineAt(), 20400, 150);
  EXPECT_FALSE(screenOf(room)->_MonsterNearby);
  // The search gives eleven monster steps on channel 13 before the relief line.
  EXPECT_EQ(playTimes(room, 13, sound::MonsterStep).size(), 11u);
  room.wait(300);
  EXPECT_EQ(screenOf(room)->_CutsceneDialog, 1);
  for (Point corner : {Point{430, 220}, Point{470, 260}}) room.clickAt(corner);
  EXPECT_EQ(screenOf(room)->_CutsceneDialog, 1) << "the pause corner never closes the line";
  // This click is one pixel left of the corner's lower-left point, so it closes the line.
  room.clickAt({429, 260});
  const double clicked = room.now();
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_StopCutsceneDialog"), 1);
  // About 1 s after the click the heartbeat drops to 10 with a medium beat and Ingame10 plays, but
  // the chase is not yet over.
  room.wait(1050);
  EXPECT_EQ(room.attribute("HeartbeatCounter").toFloat(), 10);
  EXPECT_EQ(room.messageCount("Heartbeat", "_customEvent_MedHB"), 1);
  EXPECT_EQ(room.text("BackgroundMusic"), "Ingame10");
  EXPECT_TRUE(room.flag("Chased"));
  // About 2 s after the click the chase, the cut-scene and the code are cleared. The room then
  // goes through scene 107 toward the hall, with one DoorB sound on channel 10.
  room.wait(1000);
  EXPECT_FALSE(room.flag("Chased"));
  EXPECT_FALSE(room.flag("Cutscene"));
  EXPECT_TRUE(room.flag("Can_Save"));
  EXPECT_EQ(room.attribute("ChaseState").toFloat(), 0);
  EXPECT_TRUE(room.flag("Sound_DoorClose"));
  EXPECT_EQ(room.text("Next_Scene"), scripts::sceneName(scripts::kSceneHall));
  EXPECT_EQ(room.switchedTo(), scripts::kSceneQuickLoad1);
  EXPECT_NEAR(room.records.switches.back().at - clicked, 2000, 40);
  EXPECT_EQ(playTimes(room, 10, sound::DoorB).size(), 1u);
}

TEST(HidingScreens, KeepingStillUnderTheBedLeadsBackToTheBedroom) {
  // Code 105 under the bed is the aunt's search. Its relief line comes by 17050 ms and leads back
  // to the bedroom, about 2 s after the click.
  RoomHarness room(kUnderBed, chasedWith(rt::Value(105)));
  room.wait(17050);
  EXPECT_EQ(room.cutsceneLines(), std::vector<Said>{Said("Thank god! I think she went away!")});
  room.wait(300);
  room.clickAt({200, 100});
  room.wait(2050);
  EXPECT_EQ(room.switchedTo(), scripts::kSceneQuickLoad1);
  EXPECT_EQ(room.text("Next_Scene"), scripts::sceneName(scripts::kSceneBedroom));
  EXPECT_FALSE(room.flag("Chased"));
}

// A press while the monster is near is heard: a line 1000 ms later, the search goes on
// to its relief line, and closing it brings the monster through the door.
TEST(HidingScreens, APressHeardInTheClosetBringsTheMonsterThroughTheDoor) {
  RoomHarness room(kCloset, chasedWith(rt::Value(10)));
  room.wait(5000);
  // A press and a release on separate steps while the monster is near set _Found and a cut-scene.
  room.pressMouse(100, 100);
  room.step();
  room.releaseMouse(100, 100);
  room.step();
  EXPECT_TRUE(screenOf(room)->_Found);
  EXPECT_TRUE(room.flag("Cutscene"));
  // Once the player is found, a further click changes nothing.
  room.click(120, 100);  // a second press changes nothing
  room.wait(1000);
  EXPECT_EQ(room.linesShown(), std::vector<Said>{Said("Uh oh! I hope it didn't hear that!")});
  // The search still runs to its relief line even after a heard press.
  room.wait(15000);
  EXPECT_EQ(room.cutsceneLines().back(), Said("Thank god! I think it went away!"));
  room.wait(400);
  room.clickAt({200, 100});
  const double clicked = room.now();
  room.wait(1050);
  // About 1 s after the click, the monster appears fully opaque at (560, 398). It reaches x 245
  // some 400 ms later and strikes from x 72 with Animation 2.
  ActorPtr monster = screenOf(room)->_ChaseActor;
  EXPECT_DOUBLE_EQ(monster->getX(), 560);
  EXPECT_DOUBLE_EQ(monster->getY(), 398);
  EXPECT_DOUBLE_EQ(monster->alpha(), 1);
  room.wait(400);
  EXPECT_NEAR(monster->getX(), 245, 1);
  room.wait(3000);
  EXPECT_EQ(monster->getAnimation(), "Animation 2");
  EXPECT_DOUBLE_EQ(monster->getX(), 72);
  EXPECT_EQ(room.attribute("ChaseState").toFloat(), 10) << "the door does not write the chase code";
  room.wait(7000);
  // After a heard press the game-over music is played once, not looped.
  EXPECT_EQ(musicStart(room), "play") << "played once after a heard press";
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_Increment_Death_Counter"), 1);
  EXPECT_EQ(room.switchedTo(), scripts::kSceneGameOver);
  // The switch comes about 8200 ms after the click: 1000 to the entrance, 3200 to the strike and
  // 4000 to the count.
  EXPECT_NEAR(room.records.switches.back().at - clicked, 1000 + 3200 + 4000, 60);
}

// Within a step the mouse listeners run before the timed steps: a press in the step in
// which the monster goes away is still heard; one a step later is not.
TEST(HidingScreens, APressInTheStepTheMonsterLeavesIsStillHeard) {
  double leaves = 0;
  {
    // A probe finds the time of the step in which _MonsterNearby turns false, capped at 20000 ms.
    RoomHarness probe(kCloset, chasedWith(rt::Value(10)));
    while (screenOf(probe)->_MonsterNearby && probe.now() < 20000) probe.step();
    leaves = probe.now();
  }
  // Stepping until 10 ms short of the press time puts the press into the step that reaches that
  // time.
  for (double pressedAt : {leaves, leaves + 10}) {
    RoomHarness room(kCloset, chasedWith(rt::Value(10)));
    while (room.now() < pressedAt - 10) room.step();
    room.pressMouse(100, 100);
    room.step();
    EXPECT_FALSE(screenOf(room)->_MonsterNearby);
    EXPECT_EQ(screenOf(room)->_Found, pressedAt == leaves) << pressedAt - leaves;
  }
}

TEST(HidingScreens, UnderTheBedTheAuntHearsAPressAndStrikes) {
  RoomHarness room(kUnderBed, chasedWith(rt::Value(105)));
  room.wait(4000);
  room.click(100, 100);
  room.step();
  room.wait(1000);
  EXPECT_EQ(room.linesShown(), std::vector<Said>{Said("Uh oh! I hope she didn't hear that!")});
  room.wait(12400);
  room.clickAt({200, 100});
  const double clicked = room.now();
  room.wait(1050);
  // After the relief line is closed, the code becomes 200 and the aunt enters opaque at 229
  // degrees, moving to about (483, -225).
  EXPECT_EQ(room.attribute("ChaseState").toFloat(), 200);
  ActorPtr aunt = screenOf(room)->_ChaseActor;
  EXPECT_DOUBLE_EQ(aunt->alpha(), 1);
  EXPECT_DOUBLE_EQ(aunt->getAngleInDegrees(), 229);
  room.wait(300);
  EXPECT_NEAR(aunt->getX(), 483, 1);
  EXPECT_NEAR(aunt->getY(), -225, 1);
  room.wait(800);
  // She makes one catch sound on channel 11. No DeathEffect is sent, the count follows, and the
  // switch comes about 7000 ms after the click.
  EXPECT_EQ(playTimes(room, 11, sound::AuntCatch).size(), 1u);
  room.wait(6000);
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_DeathEffect"), 0);
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_Increment_Death_Counter"), 1);
  EXPECT_TRUE(room.records.soundsOn(15).empty()) << "the aunt's count has no sound";
  EXPECT_EQ(room.switchedTo(), scripts::kSceneGameOver);
  EXPECT_NEAR(room.records.switches.back().at - clicked, 1000 + 6000, 60);
}

// ---- The deaths on arrival ----

// Seen from the closet: the chaser comes close from the right or the left, bursts
// through the door at 4000 ms and strikes at 5700; the count follows at 6700 and the
// switch at 9700.
TEST(HidingScreens, SeenFromTheClosetTheChaserBurstsIn) {
  struct Case {
    int code;
    // Each case gives the code, the chaser's type and its x at 2050 ms. It also gives the kill
    // animation and x, the counted cause and the counting sound on channel 15.
    int32_t type;
    double startX;
    const char* kill;
    double killX;
    int32_t cause, countedSound;
  };
  // Codes 5 and 9 bring the creature from x 212 or 124; 105 and 103 bring the aunt from x 216 or
  // 111. Each kind strikes from its own fixed x.
  const Case cases[] = {
      {5, kCreatureType, 212, "Animation 2", 72, 8, sound::MonsterKillCount},
      {9, kCreatureType, 124, "Animation 2", 72, 8, sound::MonsterKillCount},
      {105, kAuntType, 216, "Death", 159, 9, sound::AuntUnseenCount},
      {103, kAuntType, 111, "Death", 159, 9, sound::AuntUnseenCount},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    RoomHarness room(kCloset, chasedWith(rt::Value(c.code)));
    room.wait(1050);
    // Within 1050 ms of arrival the code is set to 200.
    EXPECT_EQ(room.attribute("ChaseState").toFloat(), 200);
    room.wait(1000);
    ActorPtr chaser = screenOf(room)->_ChaseActor;
    ASSERT_TRUE(chaser);
    EXPECT_EQ(chaser->typeID, c.type);
    EXPECT_DOUBLE_EQ(chaser->getX(), c.startX);
    room.wait(2000);
    // By 4050 ms the death type is 5 for the creature and 6 for the aunt, and the closet door has
    // faded to alpha 0.
    EXPECT_EQ(screenOf(room)->_ChaseDeathType, c.type == kCreatureType ? 5 : 6);
    EXPECT_DOUBLE_EQ(room.sceneActor(scripts::closet_hiding::CLOSET_DOOR)->alpha(), 0);
    room.wait(1700);
    EXPECT_EQ(chaser->getAnimation(), c.kill);
    EXPECT_DOUBLE_EQ(chaser->getX(), c.killX);
    room.wait(1000);
    EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_Increment_Death_Counter"), 1);
    EXPECT_EQ(playTimes(room, 15, c.countedSound).size(), 1u);
    // Each link of the chain may land a step early (a dozen links here).
    EXPECT_NEAR(room.messageTimes("Inventory_Behaviour", "_customBlock_Increment_Death_Counter")[0], 6700, 150);
    room.wait(3100);
    EXPECT_EQ(room.switchedTo(), scripts::kSceneGameOver);
    EXPECT_NEAR(room.records.switches.back().at, 9700, 150);
    // Unlike a heard press, a death on arrival loops the game-over music and sets BackgroundMusic
    // to GameOver.
    EXPECT_EQ(musicStart(room), "loop") << "the looped game-over music";
    EXPECT_EQ(room.text("BackgroundMusic"), "GameOver");
  }
}

TEST(HidingScreens, FoundUnderTheBedOnArrival) {
  // Code 15 under the bed means the player is found: a DoorB sound on channel 12 by 1050 ms.
  RoomHarness room(kUnderBed, chasedWith(rt::Value(15)));
  room.wait(1050);
  EXPECT_EQ(playTimes(room, 12, sound::DoorB).size(), 1u);
  // The creature appears between 3950 and 4050 ms at 221 degrees with the code set to 200, and the
  // kill is counted with its sound before the switch to game over.
  room.wait(2900);
  EXPECT_TRUE(room.actorsOfType(kCreatureType).empty());
  room.wait(100);
  ASSERT_EQ(room.actorsOfType(kCreatureType).size(), 1u);
  EXPECT_EQ(room.attribute("ChaseState").toFloat(), 200);
  EXPECT_DOUBLE_EQ(room.actorsOfType(kCreatureType)[0]->getAngleInDegrees(), 221);
  room.wait(7000);
  EXPECT_EQ(playTimes(room, 15, sound::MonsterKillCount).size(), 1u);
  EXPECT_EQ(room.switchedTo(), scripts::kSceneGameOver);
}

}  // namespace

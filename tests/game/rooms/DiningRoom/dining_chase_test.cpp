// The dining room's return visit (scene 29): the lifeless aunt, the ambulance call
// that finds no signal, the aunt sitting up, the chase clock and her three approaches,
// the counted deaths with their hints, the candle holder that frightens her, and the
// door that leads out only once she is frightened away.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/models/Actor.h"
#include "game/ids/ActorTypes.h"
#include "game/ids/Scenes.h"
#include "game/ids/Sounds.h"
#include "game/kit/LiveActors.h"
#include "game/rooms/DiningRoom/Ids.h"
#include "game/rooms/DiningRoom/SceneEvents_29.h"
#include "runtime/List.h"
#include "support/game/DiningRoomScene.h"
#include "support/game/RoomHarness.h"
#include "support/game/SceneTime.h"

namespace {

using game_testing::ActorPtr;
using game_testing::clickTaken;
using game_testing::Point;
using game_testing::RoomHarness;
using game_testing::Said;
using game_testing::sinceInit;
using scripts::SceneEvents_29;

using namespace scripts::dining_room;
using game_testing::dining::kDiningRoom;
using game_testing::dining::played;
using game_testing::dining::script;
namespace sound = scripts::sound;

// The three settings that put the room in its return visit: the aunt lies on the floor and the
// player can move, as the first-visit file's state table also shows.
const RoomHarness::Attributes kReturnVisit = {{"Vero_Dead", true}, {"Escaped_From_vero", false}, {"Can_Move", true}};

// Appends `more` after the three base settings, so each test names only what it adds.
RoomHarness::Attributes returnVisitWith(RoomHarness::Attributes more) {
  RoomHarness::Attributes all = kReturnVisit;
  all.insert(all.end(), more.begin(), more.end());
  return all;
}

// Reads the chase state. It is 0 before the chase, 1 to 6 while the clock runs, and 10 after a
// fatal click on the door.
double state(const RoomHarness& room) { return script(room)->_DiningScene; }
ActorPtr aunt(const RoomHarness& room) { return script(room)->_Aunt; }

// The chase as it stands when the clock next ticks: the ticks come every 1000 ms from
// the room's init (the steps stamped 990, 1990, ...).
void setChase(RoomHarness& room, double diningScene, double timer) {
  script(room)->_DiningScene = diningScene;
  script(room)->_Timer = timer;
}
// Steps to the clock's next tick (its step included); returns the tick's stamp.
double nextTick(RoomHarness& room) {
  // Rounds up to the next stamp ending in 990, counted from init. For now = 1500: (1510 / 1000)
  // floors to 1, giving 1990. For now = 1990: 2000 / 1000 = 2, giving 2990. The +10 makes a call
  // made exactly on a tick go on to the following one.
  const double next = std::floor((room.now() + 10) / 1000) * 1000 + 990;
  room.wait(next - room.now());
  return next;
}

// Formats each match as "sound@channel", the same shape `played` builds, so whole lists compare
// with a single EXPECT_EQ. Records at or after `since` with the given op are kept in recorded
// order.
std::vector<std::string> soundsSince(const RoomHarness& room, double since, const std::string& op = "play") {
  std::vector<std::string> out;
  for (const auto& s : room.records.sounds)
    if (s.at >= since && s.op == op) out.push_back(std::to_string(s.sound) + "@" + std::to_string(s.channel));
  return out;
}

TEST(DiningReturnVisit, TheAuntLiesInTheRoomAndThePlayerCriesOut) {
  RoomHarness room(kDiningRoom, returnVisitWith({{"OPT_BGMEnabled", true}, {"Pasta_Eaten", true}}));
  ASSERT_TRUE(aunt(room));
  EXPECT_EQ(aunt(room)->typeID, scripts::actor::Aunt);
  EXPECT_EQ(aunt(room)->getX(), 148);
  EXPECT_EQ(aunt(room)->getY(), 117);
  EXPECT_EQ(aunt(room)->getLayerName().toString(), "Scene2");
  EXPECT_EQ(room.attribute("HeartbeatCounter").toInt(), 300);
  EXPECT_EQ(room.messageCount("Heartbeat", "_customEvent_MedHB"), 1);
  const auto channel4 = room.records.soundsOn(4);
  ASSERT_FALSE(channel4.empty());
  EXPECT_EQ(channel4.front().op, "fadeIn");
  EXPECT_DOUBLE_EQ(channel4.front().amount, 2);
  EXPECT_EQ(room.sceneActor(TEA_SET)->getAnimation(), "Bloody");
  // Waits to 600 ms after init, yet the line is stamped 590: it arrives one 10 ms step early.
  room.wait(600 - sinceInit(room.now()));
  ASSERT_EQ(room.linesShown().size(), 1u);
  EXPECT_EQ(room.linesShown()[0], Said("Aunt Hillary!! What happened?!?!?!"));
  EXPECT_EQ(room.records.lines[0].at, 590);

  // Music and pasta are both off here, so this checks only that neither the channel 4 fade nor the
  // bloody tea set appears. It does not say which setting causes which.
  RoomHarness quiet(kDiningRoom, returnVisitWith({{"OPT_BGMEnabled", false}, {"Pasta_Eaten", false}}));
  EXPECT_TRUE(quiet.records.soundsOn(4).empty()) << "no music fades in with the music off";
  EXPECT_NE(quiet.sceneActor(TEA_SET)->getAnimation(), "Bloody");
}

// The click on the aunt's body starts the ambulance call; the chase begins 12800 ms
// later. The click probe reaches the aunt after the step's timed tasks, so the first
// link of the chain is on time and each later one lands a step early.
TEST(DiningReturnVisit, TheAmbulanceCallFindsNoSignalAndTheAuntSitsUp) {
  RoomHarness room(kDiningRoom, returnVisitWith({{"OPT_SFXEnabled", true}, {"Selected_Item", "Journal"}}));
  room.clickRegion(LIFELESS_AUNT);
  const double clicked = clickTaken(room);
  // Waits until `ms` after the click's stamp, measuring the chain from the click.
  auto at = [&](double ms) { room.wait(clicked + ms - room.now()); };
  EXPECT_TRUE(room.flag("Cutscene"));
  EXPECT_TRUE(room.flag("Chased_By_Vero"));
  EXPECT_FALSE(room.flag("Can_Move"));
  EXPECT_EQ(room.text("Selected_Item"), "none");
  EXPECT_EQ(room.lastLine(), Said("She is not breathing! I'm calling an ambulance!"));
  // The window opens 20 ms before the click's stamp, so the dial tone played on the click must be
  // the only sound so far.
  EXPECT_EQ(soundsSince(room, clicked - 20), (std::vector<std::string>{played(PHONE_DIALLED, 17)}));
  at(1000);
  ASSERT_TRUE(script(room)->_Phone);
  EXPECT_EQ(script(room)->_Phone->typeID, PHONE_TYPE);
  ASSERT_TRUE(script(room)->_PhoneText);
  EXPECT_EQ(script(room)->_PhoneText->typeID, PHONE_TEXT_TYPE);
  at(5000);
  EXPECT_EQ(room.lastLine(), Said("Oh crap, there is no signal here!!"));
  at(7000);
  EXPECT_EQ(aunt(room)->getAnimation(), "Sitting2");
  EXPECT_DOUBLE_EQ(aunt(room)->realScaleX, 0.9);
  EXPECT_EQ(aunt(room)->getX(), 152);
  EXPECT_EQ(aunt(room)->getY(), 61);
  // The window opens at 6000 ms, so only the no-signal tone, played between 6000 and 7000, is
  // expected.
  EXPECT_EQ(soundsSince(room, clicked + 6000), (std::vector<std::string>{played(NO_SIGNAL, 18)}));
  at(10800);
  EXPECT_EQ(aunt(room)->getAnimation(), "Sitting");
  EXPECT_EQ(room.text("BackgroundMusic"), "Chase");
  EXPECT_EQ(room.attribute("HeartbeatCounter").toInt(), 30);
  EXPECT_EQ(room.messageCount("Heartbeat", "_customEvent_HighHB"), 1);
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_ZoomScare_In"), 1);
  EXPECT_EQ(room.records.soundsOn(2).back().op, "loop");
  EXPECT_EQ(room.records.soundsOn(2).back().sound, sound::ChaseMusic);
  EXPECT_EQ(room.records.soundsOn(19).back().sound, AUNT_SITS_UP);
  for (int32_t channel : {1, 4}) {
    EXPECT_EQ(room.records.soundsOn(channel).back().op, "fadeOut");
    EXPECT_DOUBLE_EQ(room.records.soundsOn(channel).back().amount, 1);
  }
  at(11800);
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_ZoomScare_OUT"), 1);
  at(12760);
  // At 12760 the chase has not started. It starts at 12770, 30 ms before the nominal 12800,
  // because the later links of the chain each land a step early.
  EXPECT_EQ(state(room), 0);
  EXPECT_TRUE(room.flag("Cutscene"));
  at(12770);
  EXPECT_EQ(state(room), 1) << "the chase runs";
  EXPECT_FALSE(room.flag("Cutscene"));
  EXPECT_TRUE(room.flag("Can_Move"));

  // Chased_By_Vero is now set, so a second click on the body must not repeat the call; the HighHB
  // count stays at 1.
  room.clickRegion(LIFELESS_AUNT);
  EXPECT_EQ(room.messageCount("Heartbeat", "_customEvent_HighHB"), 1) << "the call is made once";
}

TEST(DiningReturnVisit, TheAuntsBodyWaitsForTheRoomToBeFree) {
  // Five conditions that each block the click. Two of them, a cleared Can_Move and a pause, are
  // set specially inside the loop; the rest are set as true flags.
  const char* const states[] = {"Cutscene", "Examining", "Chased_By_Vero", "no Can_Move", "paused"};
  for (const char* what : states) {
    RoomHarness room(kDiningRoom, kReturnVisit);
    const std::string s = what;
    if (s == "no Can_Move")
      room.setAttribute("Can_Move", false);
    else if (s == "paused")
      room.pause();
    else
      room.setAttribute(s, true);
    room.clickRegion(LIFELESS_AUNT);
    EXPECT_TRUE(room.linesShown().empty()) << what;
    // The click actor staying at x -10 shows the click was never taken.
    EXPECT_EQ(script(room)->_ClickActor->getX(), -10) << what;
  }
}

// The clock: with the candle holder left alone, the aunt stands up on the 4th tick of the
// chase, steps closer on the 6th and rushes on the 8th.
TEST(DiningChase, TheClockBringsTheAuntCloserTickByTick) {
  RoomHarness room(kDiningRoom, kReturnVisit);
  // Moves the aunt to 152 so the stand-up on tick 4 must move her to 128.
  script(room)->_Aunt->setX(152);
  // State 1 with the timer at 0: each tick adds one to _Timer, so tick n reads n.
  setChase(room, 1, 0);
  std::vector<double> states;
  for (int tick = 1; tick <= 8; ++tick) {
    nextTick(room);
    states.push_back(state(room));
    EXPECT_EQ(script(room)->_Timer, tick);
    if (tick == 4) {
      EXPECT_EQ(aunt(room)->getAnimation(), "Standing");
      EXPECT_DOUBLE_EQ(aunt(room)->realScaleX, 0.7);
      EXPECT_EQ(aunt(room)->getX(), 128);
      EXPECT_EQ(aunt(room)->getY(), -28);
      EXPECT_EQ(room.records.soundsOn(13).back().sound, sound::AuntStepFar);
    }
    if (tick == 6) {
      EXPECT_EQ(aunt(room)->getX(), 181);
      EXPECT_EQ(room.records.soundsOn(20).back().sound, sound::AuntStepNear);
    }
  }
  // The state rises to 2 on tick 4, to 3 on tick 6 and to 4 on tick 8, the rush that sets
  // Cutscene.
  EXPECT_EQ(states, (std::vector<double>{1, 1, 1, 2, 2, 3, 3, 4}));
  EXPECT_TRUE(room.flag("Cutscene"));
}

// The approaches, step by step: where the aunt is (scale, angle, x, y) and the step
// sound, from the start of the approach. Each step is scheduled by the one before and
// lands a step early (10 ms per link).
struct Pose {
  // `at` is the ms since the approach started; the scale, angle in degrees and position are what
  // the aunt must show then.
  int32_t at;
  double scale, angle, x, y;
  // A played sound in "sound@channel" form.
  std::string sound;  // "" for none
};
struct ApproachCase {
  const char* name;
  std::vector<Pose> poses;
  // The ms after the start when the aunt must show her Death pose; `killSound` is the first sound
  // heard at that step.
  int32_t killAt;
  std::string killSound;
};

class DiningApproach : public testing::TestWithParam<ApproachCase> {};

// Starts the case's approach: A and B from the clock, C from the door.
double startApproach(RoomHarness& room, const std::string& name) {
  // Approach A is state 3 with the timer at 7, so the next tick is the 8th, which starts the rush.
  if (name == "A") {
    setChase(room, 3, 7);
    return nextTick(room);
  }
  // Approach B is state 5 with the timer at 107, as the candle holder leaves them one tick before
  // her return rush.
  if (name == "B") {
    setChase(room, 5, 107);
    return nextTick(room);
  }
  // Approach C is state 2, where a click on the door starts the rush at once.
  setChase(room, 2, 0);
  room.clickRegion(DOOR);  // the click lands in the harness's last step
  return room.now();
}

TEST_P(DiningApproach, TheAuntRushesAtThePlayerStepByStep) {
  const ApproachCase& c = GetParam();
  RoomHarness room(kDiningRoom, kReturnVisit);
  // Cleared so that the sound and message checks below see only this approach.
  room.records.clear();
  const double start = startApproach(room, c.name);
  EXPECT_TRUE(room.flag("Cutscene"));
  // The pose at 0 is the approach's own start. Each later pose is one more link and lands 10 ms
  // earlier. For example, A's pose at 600 is the second link, so it is checked at start + 580.
  int32_t links = 0;
  for (const auto& p : c.poses) {
    if (p.at > 0) ++links;
    room.wait(start + p.at - 10 * links - room.now());
    auto a = aunt(room);
    EXPECT_DOUBLE_EQ(a->realScaleX, p.scale) << c.name << " at " << p.at;
    // Adding 360 and taking fmod maps an angle of -1 to 359, so every expected angle lies in 0 to
    // 360.
    EXPECT_NEAR(std::fmod(a->getAngleInDegrees() + 360, 360), p.angle, 1e-6) << c.name << " at " << p.at;
    EXPECT_EQ(a->getX(), p.x) << c.name << " at " << p.at;
    EXPECT_EQ(a->getY(), p.y) << c.name << " at " << p.at;
    if (!p.sound.empty()) {
      // Sounds stamped at this step, since nothing later has happened yet.
      EXPECT_EQ(soundsSince(room, room.now()), (std::vector<std::string>{p.sound})) << c.name << " at " << p.at;
    }
  }
  // The kill is one more link. For A: three links plus one is four, so it is checked at 1300 - 40
  // = 1260.
  ++links;
  room.wait(start + c.killAt - 10 * links - room.now());
  auto a = aunt(room);
  EXPECT_EQ(a->getAnimation(), "Death");
  EXPECT_EQ(a->getLayerName().toString(), "Scene3");
  EXPECT_DOUBLE_EQ(a->realScaleX, 1);
  EXPECT_EQ(a->getX(), 159);
  EXPECT_EQ(a->getY(), 44);
  const auto kill = soundsSince(room, room.now());
  ASSERT_FALSE(kill.empty()) << c.name;
  EXPECT_EQ(kill.front(), c.killSound) << c.name;
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_DeathEffect"), 1);
  EXPECT_EQ(room.messageCount("Heartbeat", "_customEvent_StopHB"), 1);
  EXPECT_EQ(room.switchedTo(), 0);
  // The game-over screen is one more link from the kill, so it lands a step early too.
  room.wait(3980);
  EXPECT_EQ(room.switchedTo(), 0);
  room.wait(10);
  EXPECT_EQ(room.switchedTo(), scripts::kSceneGameOver);
  // The game-over switch leaves the room over 2 seconds.
  EXPECT_DOUBLE_EQ(room.records.switches.back().leaveSeconds, 2);
  EXPECT_EQ(room.text("BackgroundMusic"), "GameOver");
}

// A and B mirror each other: their step sounds alternate far and near from opposite ends, and each
// lands at the same places 300 ms apart. C comes faster, 200 ms apart, and kills at 800 with the
// catch sound. Each test is named after its case.
INSTANTIATE_TEST_SUITE_P(Approaches, DiningApproach,
                         testing::Values(ApproachCase{"A",
                                                      {{0, 0.75, 359, 236, -21, played(sound::AuntStepFar, 13)},
                                                       {300, 0.85, 0, 262, -11, ""},
                                                       {600, 1, 1, 296, 1, played(sound::AuntStepNear, 20)},
                                                       {900, 1.5, 0, 356, 41, ""}},
                                                      1300,
                                                      played(sound::AuntStepFar, 13)},
                                         ApproachCase{"B",
                                                      {{0, 0.75, 0, 236, -21, played(sound::AuntStepNear, 20)},
                                                       {300, 0.85, 359, 262, -11, ""},
                                                       {600, 1, 0, 296, 1, played(sound::AuntStepFar, 13)},
                                                       {900, 1.5, 1, 356, 41, ""}},
                                                      1300,
                                                      played(sound::AuntStepNear, 20)},
                                         ApproachCase{"C",
                                                      {{0, 0.75, 0, 236, -21, ""},
                                                       {200, 0.85, 359, 262, -11, ""},
                                                       {400, 1, 0, 296, 1, ""},
                                                       {600, 1.5, 1, 356, 41, ""}},
                                                      800,
                                                      played(sound::AuntCatch, 14)}),
                         [](const testing::TestParamInfo<ApproachCase>& info) { return std::string(info.param.name); });

// Each death is counted under its cause 1000 ms after the kill; the game-over hint of
// the cause is written once its count reaches 3.
TEST(DiningChaseDeath, EachDeathIsCountedUnderItsCauseWithItsHint) {
  // The cause is the index into the three-slot DeathsCount list. `countBefore` is stored in that
  // slot, and `hint` is the expected GameOverHint.
  struct Case {
    const char* approach;
    bool candleHolder;
    int32_t countBefore;
    int32_t cause;
    double hint;  // -1: left as it was
    std::string countedSound;
  };
  // The cause comes from the approach and the candle holder: A or C without it gives 0, A or C
  // with it gives 1, B with it gives 2. The hint is cause + 1 once the new count is 3 or more.
  // With 2 before, 2 + 1 = 3 writes hint 1 for cause 0. With 5 before, the count becomes 6 and
  // hint 3 is still written. With 0 before, the count becomes 1 and the starting 7 stays.
  const Case cases[] = {
      {"A", false, 0, 0, -1, played(sound::AuntUnseenCount, 15)},
      {"A", false, 2, 0, 1, played(sound::AuntUnseenCount, 15)},
      {"A", true, 2, 1, 2, played(sound::AuntUnseenCount, 15)},
      {"B", true, 5, 2, 3, played(sound::AuntUnseenCount, 15)},
      {"C", false, 2, 0, 1, played(sound::DeathBlow, 15)},
      {"C", true, 0, 1, -1, played(sound::DeathBlow, 15)},
  };
  for (const auto& c : cases) {
    // One zero per cause, then the case's slot is set to its prior count.
    auto counts = std::make_shared<rt::List>(std::vector<rt::Value>{rt::Value(0), rt::Value(0), rt::Value(0)});
    counts->set(c.cause, rt::Value(c.countBefore));
    RoomHarness room(kDiningRoom, returnVisitWith({{"CandleHolder_PickedUp", c.candleHolder},
                                                   {"DeathsCount", rt::Value(counts)},
                                                   {"GameOverHint", 7},
                                                   {"OPT_SFXEnabled", true}}));
    startApproach(room, c.approach);
    // Long enough for the latest kill (about 1300 ms) plus the 1000 ms before the death is
    // counted.
    room.wait(2400);
    const auto counted = room.records.messages;
    double cause = -1;
    for (const auto& m : counted)
      if (m.name == "_customBlock_Increment_Death_Counter") cause = m.args->get(0).toFloat();
    EXPECT_EQ(cause, c.cause) << c.approach;
    EXPECT_EQ(room.attribute("GameOverHint").toFloat(), c.hint < 0 ? 7 : c.hint) << c.approach;
    // std::stoi stops at '@', so it reads just the sound number from the "sound@channel" string.
    EXPECT_EQ(room.records.soundsOn(15).back().sound, std::stoi(c.countedSound)) << c.approach;
  }
}

TEST(DiningChaseDeath, TheDoorsKillPlaysItsDeathSoundOnAFreeChannel) {
  RoomHarness room(kDiningRoom, returnVisitWith({{"OPT_SFXEnabled", true}}));
  startApproach(room, "C");
  room.wait(1000);
  int heard = 0;
  for (const auto& s : room.records.sounds)
    if (s.op == "play" && s.sound == sound::DeathEffect) {
      ++heard;
      // The death effect must never be played on channel 3, and channel 3 must stay silent.
      EXPECT_NE(s.channel, 3);
    }
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(room.records.soundsOn(3).empty());
}

// The candle holder: taken only while the aunt walks; then it is gone from the room.
TEST(DiningCandleHolder, ItCanBeTakenOnlyWhileTheAuntWalks) {
  // State 0, before the chase, and state 4, after the fright, both refuse the pickup.
  for (double s : {0.0, 4.0}) {
    RoomHarness room(kDiningRoom, kReturnVisit);
    setChase(room, s, 0);
    room.clickRegion(CANDLE_HOLDER);
    EXPECT_FALSE(room.flag("CandleHolder_PickedUp")) << "state " << s;
    EXPECT_TRUE(room.regionExists(CANDLE_HOLDER));
  }
  RoomHarness room(kDiningRoom, kReturnVisit);
  setChase(room, 2, 0);
  room.clickRegion(CANDLE_HOLDER);
  EXPECT_TRUE(room.flag("CandleHolder_PickedUp"));
  EXPECT_EQ(room.text("ShowItem_Animation"), "CandleHolder_Inv");
  for (const auto& m : room.records.messages)
    if (m.name == "_customBlock_SCENEAddToInvWithEffect") {
      EXPECT_EQ(m.args->get(0).toString(), "CandleHolder");
      // The two numeric arguments of the add-to-inventory message are both expected to be 10.
      EXPECT_EQ(m.args->get(1).toFloat(), 10);
      EXPECT_EQ(m.args->get(2).toFloat(), 10);
    }
  EXPECT_FALSE(room.regionExists(CANDLE_HOLDER));
  for (int32_t id : {CANDLE_HOLDER_ACTOR, CANDLE_FLAME, CANDLE_GLOW}) EXPECT_EQ(room.sceneActor(id), nullptr) << id;
}

// The candle holder used on the aunt where she stands frightens her away: she comes back
// on the 7th tick after and rushes on the 8th; meanwhile the door leads out.
TEST(DiningCandleHolder, UsedOnTheAuntItFrightensHerAway) {
  RoomHarness room(kDiningRoom, returnVisitWith({{"OPT_SFXEnabled", true}}));
  // State 3 with the timer at 6 puts the aunt at the third spot, AUNT_AT_3, two ticks before her
  // rush.
  setChase(room, 3, 6);
  room.selectItem("Journal");
  room.clickRegion(AUNT_AT_3);
  EXPECT_EQ(state(room), 3) << "another item does nothing";
  EXPECT_EQ(room.text("Selected_Item"), "Journal");
  room.selectItem("CandleHolder");
  // The right item on the wrong spot: AUNT_AT_2 while the state is 3.
  room.clickRegion(AUNT_AT_2);
  EXPECT_EQ(state(room), 3) << "not where she stands";
  room.clickRegion(AUNT_AT_3);
  EXPECT_EQ(state(room), 4);
  // The timer jumps to 100, so the ticks count on from 101. The 7th tick after (107) brings state
  // 5 and the 8th (108) brings state 6, matching approach B's start.
  EXPECT_EQ(script(room)->_Timer, 100);
  EXPECT_EQ(room.text("Selected_Item"), "none");
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_SCENERemoveItemFromInv"), 1);
  EXPECT_EQ(room.records.soundsOn(19).back().sound, CANDLE_RAISED);
  EXPECT_EQ(room.records.soundsOn(15).back().sound, AUNT_SHRIEKS);
  auto frightened = script(room)->_aunt2;
  ASSERT_TRUE(frightened);
  EXPECT_EQ(frightened->getAnimation(), "Scared");
  EXPECT_EQ(frightened->getLayerName().toString(), "Scene1");

  std::vector<double> states;
  for (int tick = 1; tick <= 8; ++tick) {
    nextTick(room);
    states.push_back(state(room));
    if (tick == 2) {
      // By the second tick the one-second fades are complete.
      EXPECT_NEAR(frightened->alpha(), 1, 1e-9) << "faded in over a second";
      EXPECT_NEAR(aunt(room)->alpha(), 0, 1e-9) << "and the aunt out";
    }
  }
  EXPECT_EQ(states, (std::vector<double>{4, 4, 4, 4, 4, 4, 5, 6}));
}

TEST(DiningDoor, TheDoorByTheStateOfTheChase) {
  struct Case {
    double diningScene;
    const char* item;
    const char* outcome;
  };
  // States 1 and 3 kill, 4 and 5 lead out, and state 0 only gives a line. Holding any item makes
  // the door do nothing.
  const Case cases[] = {{0, "none", "line"},  {1, "none", "death"}, {3, "none", "death"},
                        {4, "none", "leave"}, {5, "none", "leave"}, {4, "Journal", "nothing"}};
  for (const auto& c : cases) {
    RoomHarness room(kDiningRoom, kReturnVisit);
    setChase(room, c.diningScene, 0);
    room.selectItem(c.item);
    // Cleared after the item is selected, so soundsPlayed holds only what the door click causes.
    room.records.clear();
    room.clickRegion(DOOR);
    const std::string outcome = c.outcome;
    if (outcome == "line") {
      EXPECT_EQ(room.lastLine(), Said("I'm not leaving her like this!"));
    }
    if (outcome == "death") {
      EXPECT_EQ(state(room), 10);
      EXPECT_TRUE(room.flag("Cutscene"));
    }
    if (outcome == "leave") {
      EXPECT_EQ(room.soundsPlayed(), (std::vector<std::string>{played(sound::DoorB, 10)}));
      EXPECT_TRUE(room.flag("Sound_DoorClose"));
      ASSERT_EQ(room.records.switches.size(), 1u);
      EXPECT_EQ(room.records.switches[0].scene, scripts::kSceneHall);
      EXPECT_DOUBLE_EQ(room.records.switches[0].leaveSeconds, 0.5);
      EXPECT_DOUBLE_EQ(room.records.switches[0].enterSeconds, 0.5);
      EXPECT_EQ(room.text("Dialog"), "none");
      // Leaving by the door never writes Escaped_From_vero.
      EXPECT_TRUE(room.records.writesOf("Escaped_From_vero").empty());
    }
    if (outcome == "nothing") {
      EXPECT_TRUE(room.records.switches.empty());
      EXPECT_TRUE(room.linesShown().empty());
      EXPECT_EQ(state(room), c.diningScene);
    }
  }
  // No attributes set: the first visit. Cutscene is cleared so the click reaches the door's
  // handler.
  RoomHarness first(kDiningRoom);  // the first visit: the door does nothing
  first.setAttribute("Cutscene", false);
  first.clickRegion(DOOR);
  EXPECT_TRUE(first.linesShown().empty());
}

TEST(DiningChase, WithEffectsOffTheCallAndTheFrightAreSilentButTheChaseIsNot) {
  RoomHarness room(kDiningRoom, returnVisitWith({{"OPT_SFXEnabled", false}}));
  room.clickRegion(LIFELESS_AUNT);
  // Waits out the whole call, then sets state 3 directly so the candle holder can be used.
  room.wait(12800);
  setChase(room, 3, 0);
  room.selectItem("CandleHolder");
  room.clickRegion(AUNT_AT_3);
  // None of the call's or the fright's five sounds may appear anywhere in the records.
  for (int32_t silent : {PHONE_DIALLED, NO_SIGNAL, AUNT_SITS_UP, CANDLE_RAISED, AUNT_SHRIEKS})
    for (const auto& s : room.records.sounds) EXPECT_NE(s.sound, silent);
  EXPECT_EQ(room.records.soundsOn(2).back().sound, sound::ChaseMusic) << "the chase music plays";
}

TEST(DiningChase, APauseHoldsTheClock) {
  RoomHarness room(kDiningRoom, kReturnVisit);
  setChase(room, 1, 0);
  nextTick(room);
  room.pause();
  // Five seconds paused must leave the timer at 1; one second after unpausing brings exactly one
  // more tick.
  room.wait(5000);
  EXPECT_EQ(script(room)->_Timer, 1);
  room.unpause();
  room.wait(1000);
  EXPECT_EQ(script(room)->_Timer, 2);
}

}  // namespace

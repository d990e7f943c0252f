// The head of the centipede monster (actor type 527): it stands still until told, its
// jitter keeps it within a fraction of a pixel, its idle swell and drift, its turns,
// the kill with its steps (the death counted by the shout at 3480 ms) and its own death.
// Steps that a step schedules come one 10 ms step early (they are made in the engine's
// task pass), so the kill's later steps fall at 2490, 3480, 5980 and 6480 ms.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Engine.h"
#include "game/kit/SoundOptions.h"
#include "support/game/CreatureStage.h"

namespace monster_head_test {

using game_testing::animationsOver;
using game_testing::createActor;
using game_testing::GameHarness;
using game_testing::kCreatureStage;
using game_testing::Shown;

constexpr int32_t kHead = 527;
constexpr double kRestX = 107, kRestY = 35;

struct Lair {
  explicit Lair(double scale = 1, uint64_t seed = 1) : game(GameHarness::Options{kCreatureStage, scale, seed}) {}
  void tell(const char* message) { head->shout(std::string("_customEvent_") + message, nullptr); }
  double field(const char* name) const { return head->getValue("ActorEvents_527", name).toFloat(); }

  GameHarness game;
  game_testing::ActorPtr head = createActor(kHead, kRestX, kRestY, "Scene2");
};

TEST(MonsterHead, WithoutAMessageItStandsStillAndQuiet) {
  Lair lair;
  EXPECT_EQ(lair.field("RandXGrowth"), 0);
  EXPECT_EQ(lair.field("RandYGrowth"), 0);
  lair.game.wait(9000);
  EXPECT_EQ(lair.head->getX(false), kRestX);
  EXPECT_EQ(lair.head->getY(false), kRestY);
  EXPECT_EQ(lair.head->realScaleX, 1);
  EXPECT_TRUE(lair.game.records.soundsOn(18).empty());
}

TEST(MonsterHead, AtScale4TheJitterKeepsItWithinAQuarterPixelOfItsPlace) {
  Lair lair(4);
  auto script = game_testing::eventsScriptOf(lair.head);
  lair.game.watch(script, "head", {"_RandX", "_RandY"});
  lair.tell("StartShaking");
  for (int i = 0; i < 300; ++i) {
    lair.game.step();
    ASSERT_LE(std::abs(lair.head->getX(false) - kRestX), 0.25) << lair.game.now();
    ASSERT_LE(std::abs(lair.head->getY(false) - kRestY), 0.25) << lair.game.now();
  }
  std::set<double> offsets;
  for (const char* f : {"_RandX", "_RandY"})
    for (const auto& c : lair.game.records.changesOf("head", f)) offsets.insert(c.value.toFloat());
  EXPECT_EQ(offsets, (std::set<double>{-0.25, 0, 0.25}));
  EXPECT_EQ(lair.game.records.changesOf("head", "_RandX").size(), 30u) << "one every 100 ms";
}

TEST(MonsterHead, AtScale2TheJitterMovesByWholePixels) {
  Lair lair(2);
  auto script = game_testing::eventsScriptOf(lair.head);
  lair.game.watch(script, "head", {"_RandX"});
  lair.tell("StartShaking");
  lair.game.wait(3000);
  std::set<double> offsets;
  for (const auto& c : lair.game.records.changesOf("head", "_RandX")) offsets.insert(c.value.toFloat());
  EXPECT_EQ(offsets, (std::set<double>{-1, 0, 1}));
  lair.tell("StopShaking");
  lair.game.wait(100);  // the last jitter's restore
  const double x = lair.head->getX(false);
  lair.game.wait(1000);
  EXPECT_EQ(lair.head->getX(false), x);
}

// Every swell growls by its draw on channel 18 and grows toward 1.04 for 1.5 s (1490 ms,
// the return being made in the task pass) before it settles back.
TEST(MonsterHead, EachSwellGrowlsByItsDrawAndSettlesBack) {
  Lair lair;
  auto script = game_testing::eventsScriptOf(lair.head);
  lair.game.watch(script, "head", {"_RandSound", "_RandomSpin"});
  lair.tell("IdleHeadMovement");
  lair.game.wait(30000);
  const auto draws = lair.game.records.changesOf("head", "_RandSound");
  ASSERT_EQ(draws.size(), 10u);
  const auto ops = lair.game.records.soundsOn(18);
  ASSERT_EQ(ops.size(), draws.size());
  const int growl[] = {0, 1205, 1205, 1206, 1207, 1208, 1209, 1209};
  for (size_t i = 0; i < draws.size(); ++i) {
    EXPECT_EQ(static_cast<int>(draws[i].at) % 3000, 0);
    EXPECT_EQ(ops[i].sound, growl[draws[i].value.toInt()]) << "draw " << draws[i].value.toInt();
    EXPECT_EQ(ops[i].at, draws[i].at);
  }
  const auto spins = lair.game.records.changesOf("head", "_RandomSpin");
  ASSERT_EQ(spins.size(), 10u);
}

TEST(MonsterHead, AStoppedIdleFinishesItsSwellButNeverSettlesBackOrPullsBack) {
  Lair lair;
  lair.tell("IdleHeadMovement");
  lair.game.wait(4000);  // a swell at 3000, a drift at 4000
  EXPECT_GT(lair.head->realScaleX, 1);
  EXPECT_NE(lair.head->getXVelocity(), 0);
  lair.tell("StopIdleHeadMovement");
  EXPECT_EQ(lair.head->getXVelocity(), 0);
  EXPECT_EQ(lair.head->getYVelocity(), 0);
  lair.game.wait(2000);
  EXPECT_DOUBLE_EQ(lair.head->realScaleX, 1.04) << "the 2 s swell ran to its end";
  EXPECT_EQ(lair.head->getXVelocity(), 0) << "no pull-back";
}

// A drift pushes the head toward a point from (99, 38) to (104, 48), and 1980 ms later
// (1970 in engine steps) back toward (107, 35).
TEST(MonsterHead, TheDriftPushesTowardItsTargetAndThenBackToRest) {
  Lair lair;
  auto script = game_testing::eventsScriptOf(lair.head);
  lair.game.watch(script, "head", {"_RandXDestination", "_RandYDestination"});
  lair.tell("IdleHeadMovement");
  lair.game.wait(3990);
  const double x0 = lair.head->getX(), y0 = lair.head->getY();
  lair.game.step();
  const double tx = lair.field("RandXDestination"), ty = lair.field("RandYDestination");
  EXPECT_GE(tx, 99);
  EXPECT_LE(tx, 104);
  EXPECT_GE(ty, 38);
  EXPECT_LE(ty, 48);
  const double out = std::atan2(lair.head->getYVelocity(), lair.head->getXVelocity());
  EXPECT_NEAR(out, std::atan2(ty - y0, tx - x0), 1e-9);
  lair.game.wait(1960);
  const double x1 = lair.head->getX(), y1 = lair.head->getY();
  lair.game.step();
  const double back = std::atan2(lair.head->getYVelocity(), lair.head->getXVelocity());
  EXPECT_NEAR(back, std::atan2(kRestY - y1, kRestX - x1), 1e-9);
}

TEST(MonsterHead, TurningRightMirrorsItAtItsRightPoseAfter100MsAndKeepsItsTilt) {
  Lair lair;
  lair.head->spinTo(-1, 0);
  lair.head->setXVelocity(3);
  lair.tell("TurnRight");
  lair.game.wait(90);
  EXPECT_EQ(lair.head->realScaleX, 1) << "unmirrored in between";
  EXPECT_LT(lair.head->getX(false), 200) << "at its old place in between";
  lair.game.step();
  EXPECT_EQ(lair.head->realScaleX, -1);
  EXPECT_EQ(lair.head->getX(false), 265);
  EXPECT_EQ(lair.head->getY(false), 48);
  EXPECT_EQ(lair.head->getXVelocity(), 0);
  EXPECT_DOUBLE_EQ(lair.head->getAngleInDegrees(), -1);
  lair.tell("TurnLeft");
  EXPECT_DOUBLE_EQ(lair.head->getAngleInDegrees(), 0) << "levelled at once";
  EXPECT_EQ(lair.head->realScaleX, -1);
  lair.game.wait(100);
  EXPECT_EQ(lair.head->realScaleX, 1);
  EXPECT_EQ(lair.head->getX(false), kRestX);
  EXPECT_EQ(lair.head->getY(false), kRestY);
}

TEST(MonsterHead, TheKillLungesCountsTheDeathPlaysTheGameOverMusicAndSwitchesInRed) {
  Lair lair;
  lair.tell("IdleHeadMovement");
  lair.tell("Death");
  EXPECT_FALSE(lair.head->getValue("ActorEvents_527", "IdleHeadMovement").toBool());
  lair.game.wait(1000);
  EXPECT_EQ(lair.head->realScaleX, -1);
  EXPECT_EQ(lair.head->getX(false), 150);
  EXPECT_EQ(lair.head->getY(false), 35);
  EXPECT_EQ(lair.game.records.soundsOn(18).back().sound, 1212);
  lair.game.wait(1000);
  EXPECT_EQ(lair.head->getAnimation(), "Angry");
  EXPECT_EQ(lair.head->realScaleX, 0.45);
  EXPECT_EQ(lair.game.records.soundsOn(19).back().sound, 1211);
  lair.game.wait(500);  // the lunge's end (a move with collisions lands within half a pixel)
  EXPECT_NEAR(lair.head->getX(false), 120, 0.5);
  EXPECT_NEAR(lair.head->getY(false), -14, 0.5);
  EXPECT_DOUBLE_EQ(lair.head->realScaleX, 1);
  EXPECT_DOUBLE_EQ(lair.head->getAngleInDegrees(), 0);
  lair.game.wait(4000);
  const auto sent = lair.game.records.messagesSent();
  const std::vector<std::string> expected = {"Inventory_Behaviour _customBlock_DeathEffect",
                                             "Heartbeat _customEvent_StopHB",
                                             "shout _customEvent_IncreaseDeathCounter"};
  EXPECT_EQ(sent, expected);
  const auto& messages = lair.game.records.messages;
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].at, 2490);
  EXPECT_EQ(messages[0].args->get(0).toString(), "Normal");
  EXPECT_EQ(messages[2].at, 3480);
  for (auto [channel, sound, at] : {std::tuple{14, 996, 2490.0}, {3, 1070, 2490.0}, {2, 123, 5980.0}}) {
    const auto ops = lair.game.records.soundsOn(channel);
    ASSERT_FALSE(ops.empty()) << channel;
    EXPECT_EQ(ops.front().sound, sound);
    EXPECT_EQ(ops.front().at, at);
  }
  for (int channel : {1, 4}) {
    const auto ops = lair.game.records.soundsOn(channel);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].op, "fadeOut");
    EXPECT_EQ(ops[0].amount, 3.5);
  }
  EXPECT_EQ(lair.game.records.soundsOn(2).back().op, "fadeIn");
  EXPECT_EQ(lair.game.attribute("BackgroundMusic").toString(), "GameOver");
  ASSERT_EQ(lair.game.records.switches.size(), 1u);
  const auto& sw = lair.game.records.switches[0];
  EXPECT_EQ(sw.scene, 15);
  EXPECT_EQ(sw.at, 6480);
  EXPECT_EQ(sw.leaveSeconds, 2);
  EXPECT_EQ(sw.enterSeconds, 2);
}

// What the kill lets the player hear under each choice of the options, as the game sets
// them (each group of channels at the volume its option gives): the strike on channel
// 14 is an effect; the sting on channel 3 and the game-over music on channel 2 are
// music. Every sound is started whatever the options; the music's fade-in only with it.
TEST(MonsterHead, TheKillIsHeardAsTheOptionsSay) {
  struct Case {
    bool music, effects;
  };
  for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
    SCOPED_TRACE(std::string("music ") + (c.music ? "on" : "off") + ", effects " + (c.effects ? "on" : "off"));
    Lair lair;
    lair.game.setAttribute("OPT_BGMEnabled", rt::Value(c.music));
    lair.game.setAttribute("OPT_SFXEnabled", rt::Value(c.effects));
    scripts::kit::applySoundOptions();
    lair.tell("Death");
    lair.game.wait(2500);  // the strike
    auto played = [&lair](int32_t channel) {
      std::vector<int32_t> out;
      for (const auto& op : lair.game.records.soundsOn(channel))
        if (op.op == "play") out.push_back(op.sound);
      return out;
    };
    EXPECT_EQ(played(18).empty(), !c.effects) << "its own growl";
    EXPECT_EQ(played(19).empty(), !c.effects) << "its own roar";
    EXPECT_EQ(played(14), std::vector<int32_t>{996});
    EXPECT_EQ(played(3), std::vector<int32_t>{1070});
    EXPECT_EQ(lair.game.channel(14).audibleVolume(), c.effects ? 1 : 0) << "the strike";
    EXPECT_EQ(lair.game.channel(3).audibleVolume(), c.music ? 1 : 0) << "the sting";
    lair.game.wait(3800);  // the game-over music has started and faded in
    EXPECT_EQ(played(2), std::vector<int32_t>{123});
    EXPECT_EQ(lair.game.records.soundsOn(2).back().op, c.music ? "fadeIn" : "play");
    EXPECT_EQ(lair.game.channel(2).audibleVolume(), c.music ? 1 : 0) << "the game-over music";
  }
}

TEST(MonsterHead, ItsDeathEatsVomitsShakesAndLeavesItInvisibleInTheRoom) {
  Lair lair;
  auto script = game_testing::eventsScriptOf(lair.head);
  lair.game.watch(script, "head", {"_ShakeOn"});
  lair.tell("FognaHeadDeath");
  EXPECT_EQ(lair.head->getAnimation(), "Eating");
  const std::vector<Shown> expected = {{1000, "Idle"}, {1990, "Eating"},   {2980, "Idle"},  {3970, "Eating"},
                                       {4960, "Idle"}, {6950, "Vomiting"}, {8950, "Eating"}};
  EXPECT_EQ(animationsOver(lair.game, lair.head, 12000), expected);
  const auto shakes = lair.game.records.changesOf("head", "_ShakeOn");
  ASSERT_EQ(shakes.size(), 2u);
  EXPECT_EQ(shakes[0].at, 5950);
  EXPECT_TRUE(shakes[0].value.toBool());
  EXPECT_EQ(shakes[1].at, 10940);
  EXPECT_FALSE(shakes[1].value.toBool());
  EXPECT_EQ(lair.head->alpha(), 0);
  EXPECT_TRUE(lair.head->isAlive());
  const double x = lair.head->getX(false);
  lair.game.wait(1000);
  EXPECT_EQ(lair.head->getX(false), x) << "no more jitter";
}

}  // namespace monster_head_test

// The room lights of the sample room 9831: the flicker (Design_178_178 on the placed
// lamp and shadow, the basement and the corridor lights), the random fades of shadows
// (Design_180_180, Design_174_174_StudioLightBehaviour, the living-room shadow on its
// actor) and the wavering light (Design_146_146_LightTest).

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/game/GameActors.h"
#include "support/game/GameHarness.h"

namespace {

using game_testing::GameHarness;
using game_testing::lookOf;

constexpr int32_t kLamp = 9051, kRoomShadow = 9050;
const std::vector<std::string> kSceneLights = {"LightFlicker", "ShadowBehaviour", "StudioLightBehaviour",
                                               "Basement1LightBehaviour", "Corridor1_Light_Behaviour"};

// The sample room with only the named scene light working.
void only(GameHarness& game, const std::string& light) {
  for (const auto& name : kSceneLights)
    if (name != light) game.disable(name);
}

// Over 30 periods every roll gives its number of dips (10 and 11 one, 12 and 13 two,
// 14 and 15 three), each dimming the lamp and deepening the shadow at once and ended
// by sound 265 on channel 3 with both at 1. The later dips and the ends are tasks made
// while the engine walks its tasks, so their first 10 ms count in that same walk: the
// dips come 290 and 680 ms after the first, each end 90 ms after its dip.
TEST(FlickeringLights, EachRollGivesItsDipsAndEachDipEndsWithTheSoundAndFullLight) {
  GameHarness game(GameHarness::Options{9831, 1, 7});
  only(game, "LightFlicker");
  game.watch("LightFlicker", {"_RandomTimer", "_RandomOpacity"});
  auto lamp = game.actorsOfType(kLamp).at(0), shadow = game.actorsOfType(kRoomShadow).at(0);
  std::map<double, double> dipAlpha;  // time of a dip -> the lamp's alpha right after it
  size_t seen = 0;
  for (int i = 0; i < 9100; ++i) {
    game.step();
    auto dips = game.records.changesOf("LightFlicker", "_RandomOpacity");
    if (dips.size() > seen) {
      seen = dips.size();
      const double o = dips.back().value.toFloat();
      EXPECT_GE(o, 120);
      EXPECT_LE(o, 140);
      EXPECT_DOUBLE_EQ(lookOf(lamp).alpha, (200 - o) / 100);
      EXPECT_DOUBLE_EQ(lookOf(shadow).alpha, o / 100) << "passed on unclamped";
      dipAlpha[game.now()] = lookOf(lamp).alpha;
    }
  }
  std::vector<double> expectedDips;
  std::map<int, int> rollsOfKind;
  for (auto& roll : game.records.changesOf("LightFlicker", "_RandomTimer")) {
    const int r = roll.value.toInt();
    ASSERT_GE(r, 1);
    ASSERT_LE(r, 15);
    EXPECT_EQ(static_cast<int>(roll.at) % 3000, 2990) << "one roll per period";
    ++rollsOfKind[r < 10 ? 0 : r < 12 ? 1 : r < 14 ? 2 : 3];
    if (r >= 10) expectedDips.push_back(roll.at);
    if (r >= 12) expectedDips.push_back(roll.at + 290);
    if (r >= 14) expectedDips.push_back(roll.at + 680);
  }
  ASSERT_EQ(rollsOfKind.size(), 4u) << "the seed gives every kind of roll";
  std::vector<double> dipTimes;
  for (auto& [at, alpha] : dipAlpha) dipTimes.push_back(at);
  EXPECT_EQ(dipTimes, expectedDips);
  std::vector<double> soundTimes;
  for (auto& s : game.records.soundsOn(3)) {
    EXPECT_EQ(s.op, "play");
    EXPECT_EQ(s.sound, 265);
    soundTimes.push_back(s.at - 90);
  }
  EXPECT_EQ(soundTimes, expectedDips);
  EXPECT_EQ(lookOf(lamp).alpha, 1);
  EXPECT_EQ(lookOf(shadow).alpha, 1);
}

TEST(FlickeringLights, ADisabledLightKeepsItsPeriodsButDoesNothingUntilEnabledAgain) {
  GameHarness game(9831);
  only(game, "");
  game.watch("LightFlicker", {"_RandomTimer"});
  game.wait(9000);
  EXPECT_TRUE(game.records.changes.empty());
  game.enable("LightFlicker");
  game.wait(3000);
  EXPECT_EQ(game.records.changesOf("LightFlicker", "_RandomTimer").size(), 1u) << "no catch-up";
}

TEST(FlickeringLights, TheCorridorLightStopsOnceTheWireIsTakenButEndsItsDips) {
  GameHarness game(GameHarness::Options{9831, 1, 3});
  only(game, "Corridor1_Light_Behaviour");
  game.watch("Corridor1_Light_Behaviour", {"_RandomTimer", "_RandomOpacity"});
  auto script = game.behaviour("Corridor1_Light_Behaviour");
  auto light = script->getField("_Light").as<com::quentyl::models::Actor>();
  ASSERT_TRUE(light);
  EXPECT_EQ(light->getX(false), 310);
  EXPECT_EQ(light->getLayerName().toString(), "Scene3");
  // Wait for a period that gives more than one dip, and take the wire after its first.
  for (int i = 0; i < 30000; ++i) {
    game.step();
    auto rolls = game.records.changesOf("Corridor1_Light_Behaviour", "_RandomTimer");
    if (!rolls.empty() && rolls.back().at == game.now() && rolls.back().value.toInt() >= 12) break;
  }
  ASSERT_GE(game.records.changesOf("Corridor1_Light_Behaviour", "_RandomTimer").back().value.toInt(), 12);
  game.setAttribute("CorridorWire_PickedUp", true);
  const size_t rolls = game.records.changesOf("Corridor1_Light_Behaviour", "_RandomTimer").size();
  const size_t dips = game.records.changesOf("Corridor1_Light_Behaviour", "_RandomOpacity").size();
  game.wait(9000);
  EXPECT_EQ(game.records.changesOf("Corridor1_Light_Behaviour", "_RandomTimer").size(), rolls);
  EXPECT_GT(game.records.changesOf("Corridor1_Light_Behaviour", "_RandomOpacity").size(), dips)
      << "the dips already scheduled still run";
  EXPECT_EQ(lookOf(light).alpha, 1);

  // In a room entered with the wire taken, the light is out from the start.
  game.enter(9831);
  auto out = game.behaviour("Corridor1_Light_Behaviour")->getField("_Light").as<com::quentyl::models::Actor>();
  EXPECT_EQ(lookOf(out).alpha, 0);
}

TEST(FlickeringLights, TheBasementLightIsDarkAndStillUntilItsLightIsOn) {
  GameHarness game(9831);
  only(game, "Basement1LightBehaviour");
  game.watch("Basement1LightBehaviour", {"_RandomTimer"});
  auto script = game.behaviour("Basement1LightBehaviour");
  auto shadow = script->getField("_Shadow").as<com::quentyl::models::Actor>();
  auto light = script->getField("_Light").as<com::quentyl::models::Actor>();
  ASSERT_TRUE(shadow && light);
  EXPECT_EQ(lookOf(shadow).alpha, 0);
  EXPECT_EQ(lookOf(light).alpha, 0);
  EXPECT_EQ(lookOf(light).x, 259);
  EXPECT_EQ(lookOf(light).y, 2);
  game.say("Basement1LightBehaviour", "_customEvent_TurnOnLight");
  EXPECT_EQ(lookOf(shadow).alpha, 1);
  EXPECT_EQ(lookOf(light).alpha, 1);
  game.wait(9000);
  EXPECT_TRUE(game.records.changes.empty()) << "turning it on does not start the flicker";

  game.setAttribute("Basement_LightOn", true);
  game.wait(3000);
  EXPECT_EQ(game.records.changesOf("Basement1LightBehaviour", "_RandomTimer").size(), 1u);
}

// Half the periods (a coin of 2) fade the shadow linearly to RandomX percent over
// RandomTime seconds; a coin of 1 leaves the other rolls as they were.
void checkRandomFades(GameHarness& game, const std::string& name, const game_testing::ActorPtr& target) {
  game.watch(game.behaviourOf(target, name) ? game.behaviourOf(target, name) : game.behaviour(name), name,
             {"_Random1", "_RandomTime", "_RandomX", "_RandomY"});
  int fades = 0, skips = 0;
  for (int period = 0; period < 12; ++period) {
    game.wait(4000);
    auto coins = game.records.changesOf(name, "_Random1");
    ASSERT_EQ(coins.size(), static_cast<size_t>(period + 1));
    auto xs = game.records.changesOf(name, "_RandomX");
    if (coins.back().value.toInt() != 2) {
      ++skips;
      EXPECT_TRUE(xs.empty() || xs.back().at < coins.back().at);
      continue;
    }
    ++fades;
    const double x = xs.back().value.toFloat();
    const double seconds = game.records.changesOf(name, "_RandomTime").back().value.toFloat();
    const double y = game.records.changesOf(name, "_RandomY").back().value.toFloat();
    EXPECT_TRUE(seconds == 2 || seconds == 3);
    EXPECT_GE(x, 80);
    EXPECT_LE(x, 130);
    EXPECT_GE(y, 80);
    EXPECT_LE(y, 110);
    game.wait(seconds * 1000 / 2);
    EXPECT_GT(std::abs(lookOf(target).alpha - x / 100), 0.001) << "still fading half way";
    game.wait(seconds * 1000 / 2 + 10);
    EXPECT_NEAR(lookOf(target).alpha, x / 100, 1e-9) << "unclamped";
    game.wait(4000 - seconds * 1000 - 10);
    ++period;
    ASSERT_EQ(game.records.changesOf(name, "_Random1").size(), static_cast<size_t>(period + 1));
  }
  EXPECT_GT(fades, 0);
  EXPECT_GT(skips, 0);
}

TEST(FlickeringLights, TheRoomShadowFadesToARandomDepthHalfTheTime) {
  GameHarness game(9831);
  only(game, "ShadowBehaviour");
  auto shadow = game.behaviour("ShadowBehaviour")->getField("_Shadow").as<com::quentyl::models::Actor>();
  ASSERT_TRUE(shadow);
  EXPECT_EQ(shadow->typeID, 294);
  EXPECT_EQ(shadow->getLayerName().toString(), "Scene3");
  checkRandomFades(game, "ShadowBehaviour", shadow);
}

TEST(FlickeringLights, TheStudioShadowFadesLikewise) {
  GameHarness game(GameHarness::Options{9831, 1, 5});
  only(game, "StudioLightBehaviour");
  auto shadow = game.behaviour("StudioLightBehaviour")->getField("_Shadow").as<com::quentyl::models::Actor>();
  ASSERT_TRUE(shadow);
  EXPECT_EQ(shadow->typeID, 296);
  checkRandomFades(game, "StudioLightBehaviour", shadow);
}

TEST(FlickeringLights, TheLivingRoomShadowFadesItsOwnActorAndEndsWithIt) {
  GameHarness game(9831);
  only(game, "");
  auto wall = game.actorsOfType(9052).at(0);
  checkRandomFades(game, "LivingRoomShadBehav", wall);
  com::quentyl::behavior::Script::recycleActor(wall);
  const size_t coins = game.records.changesOf("LivingRoomShadBehav", "_Random1").size();
  game.wait(8000);
  EXPECT_EQ(game.records.changesOf("LivingRoomShadBehav", "_Random1").size(), coins);
}

TEST(FlickeringLights, TheWaveringLightJumpsOnHalfItsTicksAndSwellsEveryFourSeconds) {
  GameHarness game(9831);
  only(game, "");
  auto lamp = game.actorsOfType(9053).at(0);
  auto script = GameHarness::behaviourOf(lamp, "LightTest");
  ASSERT_TRUE(script);
  game.watch(script, "LightTest", {"_Random1", "_Random2", "_Random3"});
  for (int tick = 0; tick < 19; ++tick) {
    game.wait(200);
    auto coins = game.records.changesOf("LightTest", "_Random3");
    ASSERT_EQ(coins.size(), static_cast<size_t>(tick + 1));
    auto levels = game.records.changesOf("LightTest", "_Random2");
    if (coins.back().value.toInt() == 2) {
      ASSERT_FALSE(levels.empty());
      EXPECT_EQ(levels.back().at, coins.back().at);
      EXPECT_DOUBLE_EQ(lookOf(lamp).alpha, levels.back().value.toFloat() / 100);
    } else {
      EXPECT_TRUE(levels.empty() || levels.back().at < coins.back().at);
    }
  }
  game.wait(200);  // 3990: the swell
  auto swells = game.records.changesOf("LightTest", "_Random1");
  ASSERT_EQ(swells.size(), 1u);
  const double seconds = swells[0].value.toFloat();
  // Up to 1.01 by 1.08 (the way back starts a step before the swell's last one) and
  // back to 1 over as long.
  game.wait(seconds * 1000 - 10);
  EXPECT_NEAR(lookOf(lamp).scaleX, 1.01, 0.001);
  EXPECT_NEAR(lookOf(lamp).scaleY, 1.08, 0.005);
  game.wait(seconds * 1000 + 10);
  EXPECT_NEAR(lookOf(lamp).scaleX, 1, 1e-9);
  EXPECT_NEAR(lookOf(lamp).scaleY, 1, 1e-9);
}

}  // namespace

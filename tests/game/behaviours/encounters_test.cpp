// Random monster encounters (Design_541_541_Encounters in the sample room 9835): the
// cadence of the rolls, the odds by chase deaths, the rolls against the seeded random
// source, and the death that ends a chase the behaviour did not start.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/behavior/Script.h"
#include "runtime/Random.h"
#include "support/game/GameHarness.h"

namespace {

using game_testing::GameHarness;

constexpr int32_t kRoom = 9835;
const std::string kEncounters = "Encounters";

int shouts(const GameHarness& game, const std::string& name) {
  int n = 0;
  for (auto& m : game.records.messages) n += m.to.empty() && m.name == name;
  return n;
}

double field(const GameHarness& game, const std::string& name) { return game.field(kEncounters, name).toFloat(); }

// Enters the room with these chase deaths (DeathsCount 8 and 9) and game state.
void enterWith(GameHarness& game, int deaths8, int deaths9, bool doorBroken, bool chased) {
  auto deaths = game.attribute("DeathsCount").list();
  deaths->set(8, deaths8);
  deaths->set(9, deaths9);
  game.setAttribute("Hall1_DoorBrokenFound", doorBroken);
  game.setAttribute("Chased", chased);
  game.enter(kRoom);
}

TEST(Encounters, TheOddsStartLowerTheMoreChaseDeathsThereWere) {
  struct Case {
    int deaths8, deaths9;
    bool doorBroken, chased;
    double cap, start;
  };
  const std::vector<Case> cases = {
      {0, 0, false, false, 8, 4}, {1, 0, false, false, 6, 2}, {0, 1, false, false, 6, 2}, {1, 1, false, false, 3, 1},
      {0, 2, false, false, 3, 1}, {2, 1, false, false, 2, 0}, {5, 5, false, false, 2, 0}, {0, 0, true, false, 8, 5},
      {1, 0, true, false, 6, 3},  {0, 0, true, true, 8, 4},
  };
  GameHarness game(kRoom);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.deaths8) + "+" + std::to_string(c.deaths9) + (c.doorBroken ? " door" : "") +
                 (c.chased ? " chased" : ""));
    enterWith(game, c.deaths8, c.deaths9, c.doorBroken, c.chased);
    EXPECT_EQ(field(game, "_MaxEncounterChance"), c.cap);
    EXPECT_EQ(field(game, "_EncounterChance"), c.start);
  }
}

// The rolls of `ticks` counted seconds, drawn again from the seeded source: the chance
// values announced (a raise past the cap is announced before it is held to the cap) and
// the successful rolls.
struct Rolls {
  std::vector<double> chances;
  int successes = 0;
};
Rolls replay(uint64_t seed, int ticks, double chance, double cap, double timer) {
  rt::Random::seed(seed);
  Rolls r;
  for (int i = 0; i < ticks; ++i) {
    if (timer <= 5) {
      ++timer;
    } else if (chance > com::quentyl::behavior::Script::randomInt(1, 100)) {
      ++r.successes;
    } else {
      timer = 0;
      r.chances.push_back(++chance);
      if (chance > cap) r.chances.push_back(chance = cap);
    }
  }
  return r;
}

std::vector<double> chancesSeen(const GameHarness& game) {
  std::vector<double> out;
  for (auto& c : game.records.changesOf(kEncounters, "_EncounterChance")) out.push_back(c.value.toFloat());
  return out;
}

// Counting from 0 the room counts six seconds and rolls on the seventh; each failed
// roll raises the chance by one up to the cap, and a success that no chase answers is
// rolled again on the next counted second. Every roll is decided by the seeded source.
TEST(Encounters, TheRoomRollsEverySeventhCountedSecondAgainstTheSeededSource) {
  const uint64_t seed = 5;
  GameHarness game(kRoom);
  rt::Random::seed(seed);  // nothing else in the room draws
  game.watch(kEncounters, {"_EncounterChance"});
  game.wait(60 * 1000);
  const Rolls expected = replay(seed, 60, 4, 8, 0);
  EXPECT_EQ(chancesSeen(game), expected.chances);
  EXPECT_EQ(shouts(game, "_customEvent_StartChase"), expected.successes);
  ASSERT_GE(expected.chances.size(), 4u) << "the seed gives failed rolls up to the cap";
  EXPECT_GT(expected.successes, 0) << "and a success";
  EXPECT_NEAR(game.records.changesOf(kEncounters, "_EncounterChance")[0].at, 7000, 10) << "the first roll";
  EXPECT_TRUE(game.field(kEncounters, "_ChaseJustStarted").toBool());
}

// A chance of 1 or less never succeeds (the draw is at least 1).
TEST(Encounters, AChanceOfOneNeverSucceeds) {
  GameHarness game(kRoom);
  enterWith(game, 2, 0, false, false);
  auto script = game.behaviour(kEncounters);
  script->setField("_MaxEncounterChance", 1);
  game.wait(200 * 1000);
  EXPECT_EQ(shouts(game, "_customEvent_StartChase"), 0);
  EXPECT_EQ(field(game, "_EncounterChance"), 1);
}

TEST(Encounters, SecondsPausedInACutsceneOrInATransitionDoNotCount) {
  GameHarness game(kRoom);
  game.wait(3000);
  EXPECT_EQ(field(game, "_EncounterTimer"), 3);
  game.pause();
  game.wait(3000);
  game.unpause();
  game.setAttribute("Cutscene", true);
  game.wait(3000);
  game.setAttribute("Cutscene", false);
  EXPECT_EQ(field(game, "_EncounterTimer"), 3);
  game.disable(kEncounters);
  game.wait(3000);
  EXPECT_EQ(field(game, "_EncounterTimer"), 3);
}

// A chase the room brought in ends in a death on the fifth counted second and every one
// after it, until the chase is declared over.
TEST(Encounters, AChaseItDidNotStartEndsInDeathUntilItIsOver) {
  GameHarness game(kRoom);
  enterWith(game, 0, 0, false, true);
  game.records.clear();
  game.wait(4000);
  EXPECT_EQ(field(game, "_ChaseTimer"), 4);
  EXPECT_EQ(shouts(game, "_customEvent_ChaseDeath"), 0);
  game.wait(3000);
  EXPECT_EQ(shouts(game, "_customEvent_ChaseDeath"), 3);
  game.setAttribute("ChaseState", 200);
  game.wait(3000);
  EXPECT_EQ(shouts(game, "_customEvent_ChaseDeath"), 3);
  EXPECT_EQ(shouts(game, "_customEvent_StartChase"), 0);
}

}  // namespace

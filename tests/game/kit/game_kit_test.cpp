// The game kit: reading values as the game does, numbers as it prints them, walks over
// live actors, guarded scene lookups and resources, and the classes of the game data.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/Data.h"
#include "engine/behavior/Behavior.h"
#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "game/behaviours/DialogPanel.h"
#include "game/kit/GameValues.h"
#include "game/kit/LiveActors.h"
#include "game/kit/NumberText.h"
#include "game/kit/Resources.h"
#include "game/kit/SceneLookup.h"
#include "runtime/ClassInfo.h"
#include "support/game/GameHarness.h"

namespace {

namespace kit = scripts::kit;
using com::quentyl::behavior::Script;
using game_testing::GameHarness;

// A type the sample room can place actors of on its layers: the dialog's continue marker.
constexpr int32_t kMarker = scripts::DialogPanel::ARROW_TYPE;
// A scene id that the game does not hold.
constexpr int32_t kNoSuchScene = 12345;

// Each case pairs a value with the number and the condition the kit reads from it: a number
// leading a text is read ("2.5 apples" gives 2.5), while null, a list and a text that starts with
// no number (such as "true") read as 0 and false.
TEST(GameKit, ValuesReadAsNumbersAndConditions) {
  struct Case {
    rt::Value value;
    double number;
    bool condition;
  };
  const Case cases[] = {
      {rt::Value(), 0, false},
      {true, 1, true},
      {false, 0, false},
      {0, 0, false},
      {7, 7, true},
      {-0.5, -0.5, true},
      {"12", 12, true},
      {"2.5 apples", 2.5, true},
      {"0", 0, false},
      {"true", 0, false},
      {"", 0, false},
      {rt::Value(rt::makeList(1)), 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kit::numberOf(c.value), c.number) << c.value.toString();
    EXPECT_EQ(kit::isTrue(c.value), c.condition) << c.value.toString();
  }
  // holdsNumberEqualTo is stricter than numberOf: it only matches values that hold a number, so
  // "0" and null fail even though numberOf reads both as 0.
  EXPECT_TRUE(kit::holdsNumberEqualTo(0, 0));
  EXPECT_TRUE(kit::holdsNumberEqualTo(0.0, 0));
  EXPECT_FALSE(kit::holdsNumberEqualTo("0", 0)) << "a text never holds a number";
  EXPECT_FALSE(kit::holdsNumberEqualTo(rt::Value(), 0));
}

// 0.1 + 0.2 is not exactly 0.3 as a double, yet it prints "0.3", and 125/60 prints fifteen
// significant digits, so the text is rounded before the shortest form is chosen.
TEST(GameKit, NumbersPrintInTheirShortestForm) {
  const std::pair<double, const char*> table[] = {
      {3.0, "3"}, {2.5, "2.5"}, {-4, "-4"}, {0.1 + 0.2, "0.3"}, {1e-7, "1e-07"}, {125.0 / 60, "2.08333333333333"},
  };
  for (auto [n, text] : table) EXPECT_EQ(kit::numberText(n), text) << n;
  EXPECT_EQ(kit::text(rt::Value()), "null");
  EXPECT_EQ(kit::text(true), "true");
}

// Four markers are made at x 0, 10, 20 and 30. One is recycled, one is marked dying and one is
// marked dead, so only the first counts as live. Recycling the live ones then leaves none.
TEST(GameKit, WalksSkipDeadDyingAndRecycledActors) {
  GameHarness game(9830);
  auto type = kit::actorType(kMarker);
  std::vector<game_testing::ActorPtr> made;
  for (int i = 0; i < 4; ++i) made.push_back(kit::createOnLayer(kMarker, 10.0 * i, 10, "InvItems"));
  Script::recycleActor(made[1]);
  made[2]->dying = true;
  made[3]->dead = true;
  auto live = kit::liveActorsOfType(kMarker);
  ASSERT_EQ(live.size(), 1u);
  EXPECT_EQ(live[0], made[0]);
  kit::recycleLiveActorsOfType(kMarker);
  EXPECT_TRUE(made[0]->recycled);
  EXPECT_TRUE(kit::liveActorsOfType(kMarker).empty());
  // A type id with no actors gives an empty walk rather than a failure.
  EXPECT_TRUE(kit::liveActorsOfType(123456).empty());
}

TEST(GameKit, ScenesAreFoundByIdOrNameAndAMissingOneIsNotSwitchedTo) {
  GameHarness game(9830);
  EXPECT_TRUE(kit::sceneExists(21));
  EXPECT_FALSE(kit::sceneExists(kNoSuchScene));
  EXPECT_EQ(kit::sceneIdNamed("Sample_Lights"), 9831);
  EXPECT_EQ(kit::sceneIdNamed("No_Such_Scene"), std::nullopt);

  // A failed switch returns false, records no switch and traces the missing id or name instead.
  EXPECT_FALSE(kit::switchToScene(kNoSuchScene));
  EXPECT_FALSE(kit::switchToSceneNamed("No_Such_Scene"));
  EXPECT_TRUE(game.records.switches.empty());
  EXPECT_TRUE(game.traces.contains("Scene does not exist: " + std::to_string(kNoSuchScene)));
  EXPECT_TRUE(game.traces.contains("Scene does not exist: No_Such_Scene"));

  EXPECT_TRUE(kit::switchToSceneNamed("Sample_Lights"));
  game.wait(50);
  EXPECT_EQ(game.sceneName(), "Sample_Lights");
}

// A missing actor type and a missing layer each give nullptr and a trace, and no actor is made.
TEST(GameKit, MissingResourcesAreTracedAndLeftAlone) {
  GameHarness game(9830);
  EXPECT_EQ(kit::createOnLayer(77701, 0, 0, "InvItems"), nullptr);
  EXPECT_TRUE(game.traces.contains("Actor type does not exist: 77701"));
  EXPECT_EQ(kit::createOnLayer(kMarker, 0, 0, "Nowhere"), nullptr);
  EXPECT_TRUE(game.traces.contains("Layer does not exist: Nowhere"));

  // Sound 1232 loops on channel 5 first. Playing the missing sound 77702 on the same channel must
  // neither replace nor stop it, so one sound stays recorded and current.
  kit::loopOnChannel(1232, 5);
  kit::playOnChannel(77702, 5);
  EXPECT_TRUE(game.traces.contains("Sound does not exist: 77702"));
  ASSERT_EQ(game.records.soundsOn(5).size(), 1u) << "the loop on the channel goes on";
  EXPECT_NE(game.channel(5).currentSound, nullptr);
  EXPECT_EQ(kit::font(77703), nullptr);
  // Id 1232 exists as a sound, so this lookup shows that font checks the resource's kind and not
  // only its id.
  EXPECT_EQ(kit::font(1232), nullptr) << "a sound is not a font";
}

// Walks every behaviour in the game data. Each one whose class name starts with "scripts.Design_"
// must be found in the class registry, and the count fails the test if the filter matches none.
TEST(GameKit, EveryDesignedBehaviourOfTheGameDataHasItsClass) {
  GameHarness game(9830);
  int designed = 0;
  for (auto& [id, value] : *com::quentyl::Data::get()->behaviors) {
    auto def = value.as<com::quentyl::behavior::Behavior>();
    // rfind starting at position 0 can only match at the start, so this is a prefix test.
    if (!def || def->classname.rfind("scripts.Design_", 0) != 0) continue;
    ++designed;
    EXPECT_NE(rt::registry::find(def->classname), nullptr) << def->classname;
  }
  EXPECT_GT(designed, 0);
}

}  // namespace

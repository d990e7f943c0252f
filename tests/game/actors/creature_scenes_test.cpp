// The sample scene of the creature and scenery types (9871): one actor of each, with
// its own events script at work and every animation its script names.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game/CreatureStage.h"

namespace {

using game_testing::GameHarness;

constexpr int32_t kCreaturesScene = 9871;

struct Creature {
  int32_t type;
  std::vector<std::string> animations;  // those its script names
};

const Creature kCreatures[] = {
    {365, {"Dead"}},
    {527, {"Idle", "Angry", "Eating", "Vomiting"}},
    {740, {"Idle", "Moving1", "Moving2"}},
    {1113, {}},
    {1115, {}},
    {621, {"Animation 0", "Animation 1"}},
    {1201, {"Animation 0", "Animation 1"}},
    {311, {}},
    {266, {"Normal", "Evil"}},
    {314, {"Creepy"}},
    {1223, {"1", "2", "3", "4"}},
    {1225, {"1", "2", "3"}},
    {1091, {}},
    {227, {}},
    {279, {}},
    {370, {}},
    {116, {}},
    {243, {}},
    {245, {}},
};

TEST(CreatureScene, PlacesOneOfEachTypeWithItsScriptAndTheAnimationsItNames) {
  GameHarness game(kCreaturesScene);
  for (const auto& m : game.traces.messages()) EXPECT_EQ(m.rfind("Could not init Behavior", 0), std::string::npos) << m;
  for (int32_t slideshow : {1223, 1225}) EXPECT_EQ(game.actorsOfType(slideshow).at(0)->getAnimation(), "1");
  for (const auto& c : kCreatures) {
    auto actors = game.actorsOfType(c.type);
    // The body (Fogna_Status 0 in the sample data) adds the head that leaps.
    ASSERT_EQ(actors.size(), c.type == 527 ? 2u : 1u) << c.type;
    auto actor = actors.front();
    auto script = game_testing::eventsScriptOf(actor);
    ASSERT_NE(script, nullptr) << c.type;
    EXPECT_TRUE(script->scriptInit) << c.type;
    for (const auto& name : c.animations) {
      actor->setAnimation(name);
      EXPECT_EQ(actor->getAnimation(), name) << c.type;
    }
  }
}

}  // namespace

// The sample game's actor showcase (scene 9800) as the engine runs it: its placed
// actors on three layers and the HUD, looping, stopping and synchronised animations.

#include <gtest/gtest.h>

#include <set>

#include "ActorFixture.h"
#include "EngineHarness.h"
#include "engine/models/Actor.h"

using com::quentyl::models::Actor;
using engine_testing::EngineHarness;
using engine_testing::sampleType;

namespace {

std::vector<std::shared_ptr<Actor>> ofType(EngineHarness& h, int32_t id) {
  std::vector<std::shared_ptr<Actor>> out;
  for (auto& v : h.engine->getActorsOfType(sampleType(id))->items) out.push_back(v.as<Actor>());
  return out;
}

}  // namespace

TEST(ActorShowcase, ManyActorsOnSeveralLayersAndTheHud) {
  EngineHarness h({9800, false});
  EXPECT_EQ(h.engine->allActors->size(), 76u);
  std::set<int32_t> layers;
  for (auto& [id, v] : *h.engine->allActors) layers.insert(v.as<Actor>()->layerID);
  EXPECT_EQ(layers, (std::set<int32_t>{0, 1, 3}));
  auto badges = ofType(h, 9005);
  ASSERT_EQ(badges.size(), 4u);
  for (auto& b : badges) {
    EXPECT_TRUE(b->isAnchoredToScreen());
    EXPECT_EQ(b->parent(), h.engine->hudLayer.get());
  }
}

TEST(ActorShowcase, AnimationsLoopStopAndRunInStep) {
  EngineHarness h({9800, false});
  auto moths = ofType(h, 9003);
  auto clocks = ofType(h, 9004);
  auto lanterns = ofType(h, 9001);
  std::set<int32_t> lanternFrames, mothFrames;
  for (int i = 0; i < 100; ++i) {
    h.frameAfter(10);
    lanternFrames.insert(lanterns.front()->getCurrentFrame());
    mothFrames.insert(moths.front()->getCurrentFrame());
    for (auto& m : moths) ASSERT_EQ(m->getCurrentFrame(), moths.front()->getCurrentFrame()) << i;
  }
  EXPECT_EQ(lanternFrames.size(), 2u);  // "Lit" loops over its two frames
  EXPECT_GE(mothFrames.size(), 2u);     // "Flutter" moves on, every moth with it
  for (auto& c : clocks) {
    EXPECT_FALSE(c->isAnimationPlaying());  // "Chime" played once and stopped
    EXPECT_EQ(c->getCurrentFrame(), 4);
  }
}

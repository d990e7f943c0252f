// The film noise overlay (Design_459_459_NoiseB), the examine lens
// (Design_144_144_Lensev01, "Lense_v01") and the dining-room behaviour, in the sample
// room 9830.

#include <gtest/gtest.h>

#include "engine/behavior/Script.h"
#include "game/behaviours/Design_459_459_NoiseB.h"
#include "support/game/GameActors.h"
#include "support/game/GameHarness.h"

namespace {

using game_testing::GameHarness;
using game_testing::lookOf;

TEST(FilmNoise, TheOverlayIsFaintAndTwiceItsSizeOnTheNoiseLayer) {
  GameHarness game(9830);
  auto noise = game.actorsOfType(scripts::Design_459_459_NoiseB::NOISE_TYPE);
  ASSERT_EQ(noise.size(), 1u);
  auto look = lookOf(noise[0]);
  EXPECT_EQ(look.x, 0);
  EXPECT_EQ(look.y, 0);
  EXPECT_EQ(look.scaleX, 2);
  EXPECT_EQ(look.scaleY, 2);
  EXPECT_DOUBLE_EQ(look.alpha, 0.12);
  EXPECT_EQ(noise[0]->getLayerName().toString(), "Noise");
  auto script = game.behaviour<scripts::Design_459_459_NoiseB>("NoiseB");
  ASSERT_TRUE(script);
  EXPECT_EQ(script->_NoiseActor, noise[0]);
}

TEST(FilmNoise, TheSceneDataChoosesWhetherAndHowStrong) {
  // The behaviour's own start: a fresh script given the values the game data would set.
  GameHarness game(9831);
  // Each pair sets the fields before init: disabled with opacity 12 must create no actor, and
  // enabled with opacity 0 must create one that is fully transparent.
  for (auto [enabled, opacity] : {std::pair{false, 12.0}, {true, 0.0}}) {
    auto noise = std::make_shared<scripts::Design_459_459_NoiseB>();
    noise->_NoiseEnabled = enabled;
    noise->_NoiseOpacity = opacity;
    noise->init();
    if (!enabled) {
      EXPECT_EQ(noise->_NoiseActor, nullptr);
      // This holds only while room 9831 itself has no actor of the noise type.
      EXPECT_TRUE(game.actorsOfType(scripts::Design_459_459_NoiseB::NOISE_TYPE).empty());
    } else {
      ASSERT_TRUE(noise->_NoiseActor);
      EXPECT_EQ(noise->_NoiseActor->alpha(), 0);
    }
  }
}

TEST(LensAndDiningRoom, TheirMessagesChangeNothing) {
  GameHarness game(9830);
  // Examine_Text is set first so that any change made by these messages would show.
  game.setAttribute("Examine_Text", "Drawer");
  for (const char* message : {"_customEvent_OnObject", "_customEvent_NotOnObject", "_customEvent_ForceStopExamining"})
    game.say("Lense_v01", message);
  game.say("DiningRoomBehaviour", "_customEvent_AwakeAunt");
  game.say("DiningRoomBehaviour", "_customEvent_IntroDining");
  game.step();
  EXPECT_EQ(game.attribute("Examine_Text").toString(), "Drawer");
  EXPECT_TRUE(game.field("Lense_v01", "_Focus").isNull());
  EXPECT_TRUE(game.field("Lense_v01", "_Lens").isNull());
  EXPECT_EQ(game.field("Lense_v01", "_Counter").toFloat(), 0);
  auto lens = game.behaviour("Lense_v01");
  ASSERT_TRUE(lens);
  // "Counter" maps to the field name "_Counter", the form the field reads above use.
  EXPECT_EQ(lens->toInternalName("Counter"), "_Counter");
  // The message reaches a handler, so the unchanged state above is what that handler leaves.
  EXPECT_TRUE(game.behaviour("DiningRoomBehaviour")->hasMethod("_customEvent_AwakeAunt"));
}

}  // namespace

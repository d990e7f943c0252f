// The west corridor (scene 24 "Scene_Corridor2"): the corridor light's dimming, return
// and switch-off ("Corridor1_Light_Behaviour") and the haunted painting
// ("Corridor002_Behaviour"): its pose on entry, the cut-scene that turns it evil, its
// revert and the death in which the ghost leaps out of it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/models/scene/layers/RegularLayer.h"
#include "game/ids/Scenes.h"
#include "game/kit/Resources.h"
#include "support/game/GameActors.h"
#include "support/game/GameHarness.h"

namespace {

using game_testing::GameHarness;
using game_testing::lookOf;

constexpr int32_t kCorridor = scripts::kSceneWestCorridor;
constexpr int32_t kPainting = 266, kGhost = 110, kLight = 251, kShadow = 253;
const std::string kLightBehaviour = "Corridor1_Light_Behaviour";
const std::string kPaintingBehaviour = "Corridor002_Behaviour";
const std::vector<std::string> kRoomLayers = {"Back", "Scene1", "Scene2", "Scene3"};

double layerAlpha(const std::string& name) {
  auto layer = com::quentyl::Engine::engine->getLayer(1, name);
  return layer ? layer->alpha() : -1;
}

std::vector<double> roomLayerAlphas() {
  std::vector<double> out;
  for (const auto& name : kRoomLayers) out.push_back(layerAlpha(name));
  return out;
}

// When (ms) the named message went to that behaviour, or shouted (to ""); -1 if never.
std::vector<double> timesOf(const GameHarness& game, const std::string& to, const std::string& name) {
  std::vector<double> out;
  for (auto& m : game.records.messages)
    if (m.to == to && m.name == name) out.push_back(m.at);
  return out;
}

std::shared_ptr<com::quentyl::models::Actor> painting(GameHarness& game) { return game.actorsOfType(kPainting).at(0); }

// Each step of the painting's sequences is a one-shot task made by the step before.
// A task made while the engine walks its tasks counts its first 10 ms in that same
// walk, so every step after the first comes 10 ms sooner than the sum of the delays.
constexpr double kEarlierPerStep = 10;

// The corridor; the light's events reach its behaviour only while it is enabled, so its
// flicker runs too: it rolls first 3000 ms after the entry, unless the wire is taken.
struct Corridor {
  explicit Corridor(bool wireTaken = false) : game(GameHarness::kQuietScene) {
    game.setAttribute("CorridorWire_PickedUp", wireTaken);
    game.enter(kCorridor);
  }
  GameHarness game;
  std::shared_ptr<com::quentyl::models::Actor> light() { return game.actorsOfType(kLight).at(0); }
  std::shared_ptr<com::quentyl::models::Actor> shadow() { return game.actorsOfType(kShadow).at(0); }
};

TEST(CorridorPainting, EntersInThePoseTheKidRoomDoorAndTheGlyphGiveIt) {
  struct Case {
    bool unlocked, blocked;
    double scale;
    std::string animation;
    double x, y;
  };
  const std::vector<Case> cases = {
      {false, false, 1, "Normal", 223, 91.25}, {true, false, 1, "Evil", 219, 83},
      {true, true, 1, "Normal", 223, 91.25},   {false, true, 1, "Normal", 223, 91.25},
      {false, false, 2, "Normal", 223, 91.5},  {true, false, 2, "Evil", 219, 83},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.unlocked ? "unlocked" : "locked") + (c.blocked ? ", blocked" : "") + ", scale " +
                 std::to_string(c.scale));
    GameHarness game(GameHarness::Options{GameHarness::kQuietScene, c.scale});
    game.setAttribute("KidRoom_Unlocked", c.unlocked);
    game.setAttribute("PictureGhostBlocked", c.blocked);
    game.enter(kCorridor);
    auto p = painting(game);
    EXPECT_EQ(p->getAnimation(), c.animation);
    EXPECT_DOUBLE_EQ(lookOf(p).x, c.x);
    EXPECT_DOUBLE_EQ(lookOf(p).y, c.y);
    // The behaviour's _Painting field must hold the same actor the scene placed, not a copy or a
    // second instance.
    EXPECT_EQ(game.field(kPaintingBehaviour, "_Painting").as<com::quentyl::models::Actor>(), p);
  }
}

TEST(CorridorPainting, TheChangeDimsTheRoomTurnsThePaintingEvilAndGivesControlBack) {
  Corridor c(true);  // no flicker: the light starts out, as after the wire was cut
  auto& game = c.game;
  // Alpha 0 before the change confirms the light starts out, so any later alpha comes from the
  // change itself.
  EXPECT_EQ(lookOf(c.light()).alpha, 0);
  // These three flags are set the way a cut-scene would leave them, so that the sequence's final
  // step can be seen putting them back.
  game.setAttribute("Cutscene", true);
  game.setAttribute("Can_Move", false);
  game.setAttribute("Can_Save", false);
  const double start = game.now();
  game.say(kPaintingBehaviour, "_customEvent_PaintingChange");

  // Checking at 1990 and then at 2010 ms brackets the first step, DimLight, at 2000 ms with no
  // early shift.
  game.wait(1990);
  EXPECT_TRUE(timesOf(game, kLightBehaviour, "_customEvent_DimLight").empty());
  game.wait(20);
  ASSERT_EQ(timesOf(game, kLightBehaviour, "_customEvent_DimLight").size(), 1u);
  EXPECT_NEAR(timesOf(game, kLightBehaviour, "_customEvent_DimLight")[0] - start, 2000, 10);
  game.wait(200);
  // After the dim, all four room layers and the light sit at 0.1, while the shadow rises to 1.9.
  EXPECT_EQ(roomLayerAlphas(), std::vector<double>(4, 0.1));
  EXPECT_DOUBLE_EQ(lookOf(c.light()).alpha, 0.1);
  EXPECT_DOUBLE_EQ(lookOf(c.shadow()).alpha, 1.9);
  EXPECT_EQ(painting(game)->getAnimation(), "Normal");

  game.wait(1800);  // 4010 ms
  EXPECT_EQ(painting(game)->getAnimation(), "Evil");
  EXPECT_DOUBLE_EQ(lookOf(painting(game)).x, 219);
  EXPECT_DOUBLE_EQ(lookOf(painting(game)).y, 83);
  ASSERT_EQ(timesOf(game, kLightBehaviour, "_customEvent_ReturnLight").size(), 1u);
  // ReturnLight is the second step, so it arrives at 4000 - 10 = 3990 ms, before the 4010 ms
  // check.
  EXPECT_NEAR(timesOf(game, kLightBehaviour, "_customEvent_ReturnLight")[0] - start, 4000 - kEarlierPerStep, 5);
  game.wait(200);
  EXPECT_EQ(roomLayerAlphas(), std::vector<double>(4, 1));
  EXPECT_DOUBLE_EQ(lookOf(c.light()).alpha, 1);
  EXPECT_DOUBLE_EQ(lookOf(c.shadow()).alpha, 1);
  auto cutsceneSound = game.records.soundsOn(13);
  ASSERT_FALSE(cutsceneSound.empty());
  EXPECT_EQ(cutsceneSound.back().sound, 37);
  // The sound is the third step: 4100 - 2 × 10 = 4080 ms.
  EXPECT_NEAR(cutsceneSound.back().at - start, 4100 - 2 * kEarlierPerStep, 5);

  game.wait(1830);  // 6040 ms
  // At 6040 ms the cut-scene is still on; the fourth step lands at 6100 - 30 = 6070 ms, inside the
  // next 70 ms wait.
  EXPECT_TRUE(game.attribute("Cutscene").toBool());
  game.wait(70);
  EXPECT_TRUE(game.attribute("Can_Move").toBool());
  EXPECT_FALSE(game.attribute("Cutscene").toBool());
  EXPECT_TRUE(game.attribute("Can_Save").toBool());
  EXPECT_NEAR(game.records.writesOf("Can_Save").back().at - start, 6100 - 3 * kEarlierPerStep, 5);

  // The revert takes effect without any wait, restoring the Normal pose at 223, 91.25.
  game.say(kPaintingBehaviour, "_customEvent_PaintingRevert");
  EXPECT_EQ(painting(game)->getAnimation(), "Normal");
  EXPECT_DOUBLE_EQ(lookOf(painting(game)).x, 223);
  EXPECT_DOUBLE_EQ(lookOf(painting(game)).y, 91.25);
}

TEST(CorridorLight, OffPutsOutEveryCorridorLightAndTheReturnLightsItAgain) {
  Corridor c;  // all within the first second, before the flicker's first roll
  auto& game = c.game;
  // A second light of the same type on Scene2 shows that LightOff reaches every such actor, not
  // only the first.
  auto second = scripts::kit::createOnLayer(kLight, 100, 0, "Scene2");
  ASSERT_TRUE(second);
  game.say(kLightBehaviour, "_customEvent_LightOff");
  ASSERT_FALSE(game.records.soundsOn(13).empty());
  EXPECT_EQ(game.records.soundsOn(13).back().sound, 265);
  EXPECT_EQ(lookOf(c.light()).alpha, 0);
  EXPECT_EQ(lookOf(second).alpha, 1) << "the others go out 100 ms later";
  EXPECT_EQ(lookOf(c.shadow()).alpha, 1);
  // 110 ms covers the 100 ms delay before the other lights go out.
  game.wait(110);
  EXPECT_EQ(lookOf(second).alpha, 0);

  // The count is taken before ReturnLight, so only sounds it causes add to it.
  const size_t dipSounds = game.records.soundsOn(3).size();
  game.say(kLightBehaviour, "_customEvent_ReturnLight");
  // The return's sound on channel 3 has not come by 50 ms but has by 110 ms; the light is fully
  // back by then.
  game.wait(50);
  EXPECT_EQ(game.records.soundsOn(3).size(), dipSounds);
  game.wait(60);
  ASSERT_EQ(game.records.soundsOn(3).size(), dipSounds + 1);
  EXPECT_EQ(game.records.soundsOn(3).back().sound, 265);
  EXPECT_DOUBLE_EQ(lookOf(c.light()).alpha, 1);
  game.wait(1000);
  EXPECT_DOUBLE_EQ(lookOf(c.light()).alpha, 1) << "lit until the room is entered again";
}

TEST(CorridorPainting, TheDeathLetsTheGhostOutCountsOnceAndFadesToGameOverInRed) {
  struct Case {
    bool music;
  };
  // The death runs once with the music option on and once with it off; only the game-over fade-in
  // should differ.
  for (const Case cs : {Case{true}, Case{false}}) {
    SCOPED_TRACE(cs.music ? "music on" : "music off");
    GameHarness game(kCorridor);
    game.setAttribute("OPT_BGMEnabled", cs.music);
    // A non-empty dialog line makes the reset to "none" observable.
    game.setAttribute("Dialog", "A line");
    const double start = game.now();
    game.say(kPaintingBehaviour, "_customEvent_PaintingDeath");
    EXPECT_EQ(game.attribute("Dialog").toString(), "none");
    EXPECT_EQ(game.attribute("Dialog2").toString(), "none");
    EXPECT_EQ(timesOf(game, "Dialog_Behaviour", "_customEvent_StopCutsceneDialog").size(), 1u);
    // The painting is removed at once, so the painting() helper would throw here; the ghost is
    // fetched directly instead.
    EXPECT_TRUE(game.actorsOfType(kPainting).empty());
    auto ghost = game.actorsOfType(kGhost).at(0);
    EXPECT_EQ(game.field(kPaintingBehaviour, "_Ghost").as<com::quentyl::models::Actor>(), ghost);
    EXPECT_EQ(game.records.soundsOn(13).back().sound, 108);
    EXPECT_DOUBLE_EQ(lookOf(ghost).alpha, 0.5);

    // The ghost's y is sampled mid-leap (about 44 at 250 ms) and at the end (about 102 at 510 ms,
    // scaled 2.5).
    game.wait(250);
    EXPECT_NEAR(lookOf(ghost).y, 44, 1);
    game.wait(260);
    EXPECT_NEAR(lookOf(ghost).y, 102, 1);
    EXPECT_NEAR(lookOf(ghost).scaleX, 2.5, 1e-9);
    auto effects = timesOf(game, "Inventory_Behaviour", "_customBlock_DeathEffect");
    ASSERT_EQ(effects.size(), 1u);
    // The death effect is the second step: 500 - 10 = 490 ms after the death.
    EXPECT_NEAR(effects[0] - start, 500 - kEarlierPerStep, 5);
    for (auto& m : game.records.messages)
      if (m.name == "_customBlock_DeathEffect") {
        EXPECT_EQ(m.args->get(0).toString(), "Normal");
      }
    EXPECT_EQ(timesOf(game, "Heartbeat", "_customEvent_StopHB").size(), 1u);
    EXPECT_TRUE(com::quentyl::Engine::engine->isShaking);
    // Channels 1 and 4 must each have a fadeOut of 3.5 as their latest operation.
    for (int32_t ch : {1, 4}) {
      auto ops = game.records.soundsOn(ch);
      ASSERT_FALSE(ops.empty()) << ch;
      EXPECT_EQ(ops.back().op, "fadeOut");
      EXPECT_EQ(ops.back().amount, 3.5);
    }

    // 3970 ms: the death counter, due at 4000 - 20 = 3980 ms as the third step, is checked just
    // before and just after.
    game.wait(3460);  // 3970 ms
    EXPECT_TRUE(timesOf(game, "", "_customEvent_IncreaseDeathCounter").empty());
    game.wait(20);
    auto counted = timesOf(game, "", "_customEvent_IncreaseDeathCounter");
    ASSERT_EQ(counted.size(), 1u);
    EXPECT_NEAR(counted[0] - start, 4000 - 2 * kEarlierPerStep, 5);
    // BackgroundMusic becomes "GameOver" in both cases.
    EXPECT_EQ(game.attribute("BackgroundMusic").toString(), "GameOver");
    auto music = game.records.soundsOn(2);
    ASSERT_FALSE(music.empty());
    bool played = false, fadedIn = false;
    // The flags are OR-ed over every recorded operation, so their order on channel 2 does not
    // matter. Play 123 is expected with or without music.
    for (auto& op : music) {
      played |= op.op == "play" && op.sound == 123;
      fadedIn |= op.op == "fadeIn" && op.amount == 0.2;
    }
    EXPECT_TRUE(played);
    EXPECT_EQ(fadedIn, cs.music);

    // No scene switch may be recorded before its step at 4480 ms.
    EXPECT_TRUE(game.records.switches.empty());
    game.wait(510);
    ASSERT_EQ(game.records.switches.size(), 1u);
    EXPECT_EQ(game.records.switches[0].scene, 15);
    EXPECT_NEAR(game.records.switches[0].at - start, 4500 - 2 * kEarlierPerStep, 5);
    game.wait(1800);
    // The switch is recorded at about 4480 ms, but the scene name changes only after the 2 s fade.
    // At about 6300 ms the corridor is still loaded; by about 6700 ms it is GameOver_Scene.
    EXPECT_EQ(game.sceneName(), "Scene_Corridor2") << "the red fade-out runs 2 s";
    game.wait(400);
    EXPECT_EQ(game.sceneName(), "GameOver_Scene");
    // Leaving the scene must not raise the death counter a second time.
    EXPECT_EQ(timesOf(game, "", "_customEvent_IncreaseDeathCounter").size(), 1u);
  }
}

}  // namespace

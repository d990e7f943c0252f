// The screen effects of "Inventory_Behaviour" in the sample room 9834: the death effect,
// the transition zoom with the bobbing camera, the zoom scare in and out with the HUD
// pinned to the screen, and the snapshot.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/models/Actor.h"
#include "game/behaviours/Design_86_86_InventoryBehaviour.h"
#include "game/kit/InventoryHud.h"
#include "platform/system/Capabilities.h"
#include "support/game/GameActors.h"
#include "support/game/GameHarness.h"
#include "support/game/GameInventory.h"

namespace screen_effects_test {

using game_testing::GameHarness;
using game_testing::lookOf;
using game_testing::setPages;

constexpr int32_t kRoom = 9834;
const std::string kInventory = "Inventory_Behaviour";

// The zoom values of every recorded zoom, in the order they were set.
std::vector<double> zoomsOf(const GameHarness& game) {
  std::vector<double> out;
  for (auto& z : game.records.zooms) out.push_back(z.zoom);
  return out;
}

// n zooms from `first` by `step` each.
void expectRamp(const std::vector<double>& zooms, size_t from, size_t n, double first, double step) {
  // The ramp must fit inside the recorded zooms from index `from`.
  ASSERT_GE(zooms.size(), from + n);
  // Each value must lie within 1e-9 of first + step × i. For example, first 1.008 and step 0.008
  // give 1.472 at i = 58.
  for (size_t i = 0; i < n; ++i) EXPECT_NEAR(zooms[from + i], first + step * static_cast<double>(i), 1e-9) << i;
}

// True if any recorded message went to `to` with the name `name`.
bool told(const GameHarness& game, const std::string& to, const std::string& name) {
  for (auto& m : game.records.messages)
    if (m.to == to && m.name == name) return true;
  return false;
}

// The HUD actors of the room (item icons and the fixed ones) and whether each is pinned.
std::vector<bool> hudPinned(GameHarness& game) {
  std::vector<bool> out;
  // Members of group 6 come first, then the fixed types in the listed order.
  for (auto& icon : scripts::kit::liveMembersOfGroup(6)) out.push_back(icon->isAnchoredToScreen());
  for (int32_t type : {303, 305, 238, 240, 307, 415})
    for (auto& a : game.actorsOfType(type)) out.push_back(a->isAnchoredToScreen());
  return out;
}

TEST(ScreenEffects, TheTransitionZoomsInAndBackWhileTheCameraBobs) {
  GameHarness game(kRoom);
  game.setAttribute("Dialog", "A line");
  game.say(kInventory, "_customBlock_TransitionZoomEffect", rt::makeList(383, 131, 50, 1));
  EXPECT_TRUE(game.traces.contains("zoomoffsetX= 143"));
  EXPECT_TRUE(game.traces.contains("calculation= 42.9"));
  EXPECT_EQ(game.attribute("Dialog").toString(), "none");
  EXPECT_EQ(game.attribute("Dialog2").toString(), "none");
  EXPECT_TRUE(told(game, "Dialog_Behaviour", "_customEvent_StopCutsceneDialog"));
  EXPECT_TRUE(told(game, "CustomCursor", "_customEvent_HideCursor"));
  auto camera = game.actorsOfType(scripts::Design_86_86_InventoryBehaviour::CAMERA_ACTOR).at(0);
  EXPECT_EQ(camera->getX(false), 383);
  // The camera actor is up 10 / SCALE at 0.3 s, back at 0.5 s, up at 0.8 s, back at 1 s
  // (within a pixel: the moves are tweens on the clock, their hand-overs tasks on the
  // steps).
  std::vector<double> ys;
  // The waits add up to 300, 500, 800 and 1000 ms, the times named in the comment above.
  for (int ms : {300, 200, 300, 200}) {
    game.wait(ms);
    ys.push_back(camera->getY(false));
  }
  // Odd samples expect the starting y of 131; even samples expect 121, which is 10 higher.
  for (size_t i = 0; i < ys.size(); ++i) EXPECT_NEAR(ys[i], i % 2 ? 131 : 121, 1) << i;
  game.wait(100);
  const auto zooms = zoomsOf(game);
  // 59 ramp steps from 1.008 to 1.472, then one final set of exactly 1.
  ASSERT_EQ(zooms.size(), 60u);
  expectRamp(zooms, 0, 59, 1.008, 0.008);
  EXPECT_EQ(zooms.back(), 1);
  EXPECT_FALSE(game.field(kInventory, "_ZoomFollowEnabled").toBool());
  // 60 runs every 16 ms put the last zoom near 960 ms.
  EXPECT_NEAR(game.records.zooms.back().at, 960, 20) << "a run every 16 ms";
}

TEST(ScreenEffects, AZoomScareStaysInUntilTheZoomOutRebuildsTheHud) {
  GameHarness game(kRoom);
  setPages(game, {{"Hammer", "Coal"}});
  game.say(kInventory, "_customEvent_RefreshInv");
  // One step lets the refreshed HUD settle before the scare pins it.
  game.step();
  game.say(kInventory, "_customBlock_ZoomScare_In", rt::makeList(310, 164, 150, 0.2));
  EXPECT_TRUE(game.attribute("Zooming").toBool());
  EXPECT_TRUE(told(game, "Lense_v01", "_customEvent_ForceStopExamining"));
  EXPECT_TRUE(told(game, "CustomCursor", "_customEvent_HideCursor"));
  const auto pinned = hudPinned(game);
  EXPECT_EQ(pinned, std::vector<bool>(pinned.size(), true));
  auto late = scripts::kit::createIcon(rt::Value("Rat"), 10, 10);
  EXPECT_FALSE(late->isAnchoredToScreen()) << "an actor made after the pinning is not pinned";
  game.wait(2000);
  auto zooms = zoomsOf(game);
  // 29 steps from 1.016 reach 1.016 + 28 × 0.016 = 1.464, and the zoom stays there while Zooming
  // remains true.
  ASSERT_EQ(zooms.size(), 29u);
  expectRamp(zooms, 0, 29, 1.016, 0.016);
  EXPECT_TRUE(game.attribute("Zooming").toBool());
  EXPECT_EQ(game.engine().zoomMultiplier, zooms.back());

  // Records are cleared so that only the zoom out's values are counted.
  game.records.clear();
  game.say(kInventory, "_customBlock_ZoomScare_OUT", rt::makeList(1));
  game.wait(2000);
  zooms = zoomsOf(game);
  ASSERT_EQ(zooms.size(), 61u);
  // The 60th value, 1.472 − 59 × 0.008, is already 1; a 61st record sets exactly 1.
  expectRamp(zooms, 0, 60, 1.472, -0.008);
  EXPECT_EQ(zooms.back(), 1);
  EXPECT_FALSE(game.attribute("Zooming").toBool());
  EXPECT_TRUE(told(game, "CustomCursor", "_customEvent_ShowCursor"));
  const auto after = hudPinned(game);
  EXPECT_EQ(after, std::vector<bool>(after.size(), false)) << "the rebuilt HUD is back in the scene";
  EXPECT_EQ(game.actorsOfType(scripts::kit::HUD_BUILDER).size(), 1u);
  // The "Rat" icon made after the pinning is gone, leaving the two page icons.
  EXPECT_EQ(scripts::kit::liveMembersOfGroup(6).size(), 2u) << "the stray icon went with the rebuild";
}

// A zoom that returns to 1, cut short by the end of its scene (its tasks end with the
// scene), still ends at 1: the next scene is entered unmagnified. The scare's zoom in,
// which stays in until its zoom out, is left as it is.
TEST(ScreenEffects, AZoomThatEndsAtOneEndsAtOneWhenItsSceneEndsFirst) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, rt::ListPtr>> zooms;
    bool backToOne;
  };
  const Case cases[] = {
      {"transition", {{"_customBlock_TransitionZoomEffect", rt::makeList(383, 131, 50, 1)}}, true},
      {"zoom out",
       {{"_customBlock_ZoomScare_In", rt::makeList(310, 164, 150, 0.2)},
        {"_customBlock_ZoomScare_OUT", rt::makeList(1)}},
       true},
      {"zoom in", {{"_customBlock_ZoomScare_In", rt::makeList(310, 164, 150, 0.2)}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameHarness game(kRoom);
    // Each message is followed by 200 ms so the scene changes while the zoom is mid-way.
    for (const auto& [message, args] : c.zooms) {
      game.say(kInventory, message, args);
      game.wait(200);
    }
    const double cut = game.engine().zoomMultiplier;
    // Makes sure the zoom has moved before the scene change.
    ASSERT_GT(cut, 1.05);
    game.enter(9830);
    const double after = c.backToOne ? 1 : cut;
    EXPECT_EQ(game.engine().zoomMultiplier, after);
    // The value must hold, so no task left over from the old scene changes it.
    game.wait(500);
    EXPECT_EQ(game.engine().zoomMultiplier, after);
  }
}

TEST(ScreenEffects, AZoomOutWithoutAScareEndsOnItsFirstRun) {
  GameHarness game(kRoom);
  game.say(kInventory, "_customBlock_ZoomScare_OUT", rt::makeList(1));
  game.wait(100);
  // With no scare under way, the first run records a single zoom of exactly 1.
  EXPECT_EQ(zoomsOf(game), std::vector<double>{1});
  EXPECT_TRUE(told(game, "CustomCursor", "_customEvent_ShowCursor"));
  EXPECT_FALSE(game.traces.contains("You cannot set Zoom to less than 1"));
}

struct Placed {
  int32_t type;
  // The angle is in degrees, converted from the actor's radians below.
  double x, y, scaleX, scaleY, alpha, angle;
  std::string layer;
};

std::vector<Placed> deathPieces(GameHarness& game) {
  std::vector<Placed> out;
  // Types are read in this fixed order, which is the order the expected lists follow.
  for (int32_t type : {1073, 990, 992, 1001})
    for (auto& a : game.actorsOfType(type)) {
      auto l = lookOf(a);
      out.push_back(
          {type, l.x, l.y, l.scaleX, l.scaleY, l.alpha, a->getAngle() * 180 / M_PI, a->getLayerName().toString()});
    }
  return out;
}

// Where each piece of a death effect ends up once its tweens have run.
TEST(ScreenEffects, TheDeathEffectLaysItsPiecesOverTheRoom) {
  struct Case {
    std::string type;
    std::vector<Placed> pieces;
  };
  // The three pieces every named death type has in common; `with` puts them first.
  const std::vector<Placed> edges = {{1073, 208, -64, 7.57, 1, 1, 0, "HUD3"},
                                     {1073, -63, 100, 1, 4.32, 1, 0, "HUD3"},
                                     {1073, 480, 100, 1, 4.32, 1, 0, "HUD3"}};
  auto with = [&edges](std::vector<Placed> rest) {
    std::vector<Placed> all = edges;
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
  };
  const std::vector<Case> cases = {
      {"Normal", with({{990, 0, 0, 7.7, 3.8, 0.25, 0, "Noise"},
                       {992, -201, -52, 1, 1, 0.8, 320, "Noise"},
                       {992, 67, -153, 1, 1, 0.8, 173, "Noise"},
                       {992, 312, -102, 1, 1, 0.8, 175, "Noise"},
                       {992, 226, 138, 1, 1, 0.8, 311, "Noise"},
                       {992, -139, 114, 1, 1, 0.9, 180, "Noise"}})},
      {"Slash", with({{990, 0, 0, 7.7, 3.8, 0.25, 0, "Noise"},
                      {992, -201, -52, 1, 1, 1, 320, "Noise"},
                      {992, 67, -153, 1, 1, 1, 173, "Noise"},
                      {992, 312, -102, 1, 1, 1, 118, "Noise"},
                      {992, 226, 138, 1, 1, 1, 311, "Noise"},
                      {992, -139, 114, 1, 1, 1, 180, "Noise"},
                      {992, -55, 131, 0.55, 0.55, 1, 0, "Noise"},
                      {992, 24, 134, 0.4, 0.4, 1, 310, "Noise"},
                      {1001, 157, 100, 1, 1, 1, 0, "Noise"}})},
      {"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    GameHarness game(kRoom);
    game.say(kInventory, "_customBlock_DeathEffect", rt::makeList(rt::Value(c.type)));
    EXPECT_TRUE(told(game, "Dialog_Behaviour", "_customEvent_StopCutsceneDialog"));
    game.wait(500);
    const auto pieces = deathPieces(game);
    ASSERT_EQ(pieces.size(), c.pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
      const auto &got = pieces[i], &want = c.pieces[i];
      EXPECT_EQ(got.type, want.type) << i;
      EXPECT_NEAR(got.x, want.x, 1e-6) << i;
      EXPECT_NEAR(got.y, want.y, 1e-6) << i;
      EXPECT_NEAR(got.scaleX, want.scaleX, 1e-6) << i;
      EXPECT_NEAR(got.scaleY, want.scaleY, 1e-6) << i;
      EXPECT_NEAR(got.alpha, want.alpha, 1e-6) << i;
      // fmod of angle + 360 maps angles from −360 upward into [0, 360), so a piece at −40 compares
      // as 320.
      EXPECT_NEAR(std::fmod(got.angle + 360, 360), want.angle, 1e-6) << i;
      EXPECT_EQ(got.layer, want.layer) << i;
    }
  }
}

TEST(ScreenEffects, TheSnapshotRecordsTheScreenAndAPictureOfTheStage) {
  GameHarness game(kRoom);
  const double w = platform::Capabilities::screenResolutionX(), h = platform::Capabilities::screenResolutionY();
  game.say(kInventory, "_customBlock_RefreshSnapshot");
  EXPECT_EQ(game.field(kInventory, "_ScreenResX").toFloat(), w);
  EXPECT_EQ(game.field(kInventory, "_ScreenResY").toFloat(), h);
  // A 1920 × 1080 screen would give growth factors of 480 / 1920 = 0.25 and 270 / 1080 = 0.25.
  EXPECT_DOUBLE_EQ(game.field(kInventory, "_XGrowthFactor").toFloat(), 480 / w);
  EXPECT_DOUBLE_EQ(game.field(kInventory, "_YGrowthFactor").toFloat(), 270 / h);
  // The snapshot bitmap matches the screen resolution in both dimensions.
  auto image = game.field(kInventory, "_Image").as<platform::BitmapData>();
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width(), static_cast<int32_t>(w));
  EXPECT_EQ(image->height(), static_cast<int32_t>(h));
  EXPECT_TRUE(game.attribute("ZoomAvailable").toBool());
}

}  // namespace screen_effects_test

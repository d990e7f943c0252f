// The loading road: scene 107 marks the target room's atlases and queues its actors,
// scene 108 enters the room; after the intro or a slot load, scene 111 marks and
// scene 112 enters the room through its loader table while "Loading" cycles its dots.
// A name that leads nowhere never leaves the player on a loading screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/models/Font.h"
#include "engine/models/Scene.h"
#include "engine/models/scene/DeferredActor.h"
#include "game/kit/Resources.h"
#include "support/game/GameHarness.h"
#include "support/game/LoadingRoadSteps.h"
#include "support/game/SceneTime.h"

namespace {

using com::quentyl::Engine;
using game_testing::enterWith;
using game_testing::GameHarness;
using game_testing::LoaderCase;
using game_testing::reachThroughLoader;
using game_testing::SceneSwitch;
using game_testing::sinceInit;
using game_testing::stepUntilIn;

// The result is compared as a vector, so the order in which the scene marks the atlases counts as
// well as which ones it marks.
std::vector<int32_t> atlasesMarked(GameHarness& game) { return game.engine().atlasesToLoad->keys(); }

// Lists the actor type id of each queued deferred actor, in queue order. A deferred actor with no
// type shows as -1, and items that are not deferred actors are skipped.
std::vector<int32_t> actorsQueued(GameHarness& game) {
  std::vector<int32_t> out;
  for (auto& v : game.engine().actorsToCreateInNextScene->items)
    if (auto d = v.as<com::quentyl::models::scene::DeferredActor>()) out.push_back(d->type ? d->type->ID : -1);
  return out;
}

// atlases and actors are the exact ordered lists scene 107 is expected to produce for nextScene.
struct MarkCase {
  const char* nextScene;
  std::vector<int32_t> atlases;
  std::vector<int32_t> actors;
};

class QuickLoadMarks : public testing::TestWithParam<MarkCase> {};

// Only the marking done on entry is checked; the test does not step on to the room.
TEST_P(QuickLoadMarks, SceneOneHundredSevenMarksTheRowOfTheTargetRoom) {
  const MarkCase& c = GetParam();
  GameHarness game(GameHarness::kQuietScene);
  enterWith(game, 107, c.nextScene);
  EXPECT_EQ(atlasesMarked(game), c.atlases);
  EXPECT_EQ(actorsQueued(game), c.actors);
}

// A name differing only in letter case, like Scene_LivingRoom1, matches no row and marks nothing,
// as does Nowhere. Intro_Scene01 marks atlases but queues no actors.
INSTANTIATE_TEST_SUITE_P(
    Rows, QuickLoadMarks,
    testing::Values(MarkCase{"Scene_Livingroom1", {0, 11, 16, 23, 35, 6}, {1003, 966, 263}},
                    MarkCase{"Scene_LivingRoom1", {}, {}},  // letter case counts
                    MarkCase{"Scene_Corridor2", {0, 11, 16, 23, 35, 10}, {253, 253}},
                    MarkCase{"Intro_Scene01", {4, 11}, {}},
                    MarkCase{"Scene_Hall01", {0, 11, 16, 23, 35, 24, 1}, {962, 322, 617, 314, 698}},
                    MarkCase{"Scene_Kitchen", {0, 11, 16, 23, 35, 36}, {974, 631}},
                    MarkCase{"Scene_Bathroom_Mirror", {0, 11, 35, 26}, {}}, MarkCase{"Nowhere", {}, {}}));

TEST(QuickLoad, ReachesTheRoomThroughSceneOneHundredEightWithHalfSecondFades) {
  GameHarness game(GameHarness::kQuietScene);
  // The second name is the current scene, the room the player is leaving.
  enterWith(game, 107, "Scene_Livingroom1", "Scene_Hall01");
  // Returns the time, on the sinceInit clock, at which scene 108 was reached; the switch to the
  // room is timed from it.
  const double in108 = stepUntilIn(game, 108);
  ASSERT_GE(game.records.switches.size(), 1u);
  EXPECT_EQ(game.records.switches[0].scene, 108);
  // Scene 107 asks for 108 50 ms after it starts.
  EXPECT_EQ(sinceInit(game.records.switches[0].at), 50);
  EXPECT_EQ(game.records.switches[0].leaveSeconds, 0);
  EXPECT_EQ(game.records.switches[0].enterSeconds, 0) << "a crossfade of 0 s: the switch is immediate";
  // The queued actors live in scene 108.
  for (int32_t type : {1003, 966, 263}) EXPECT_EQ(game.actorsOfType(type).size(), 1u) << type;

  // Scene_Livingroom1 is scene 22, the same mapping the loader cases use.
  stepUntilIn(game, 22);
  ASSERT_EQ(game.records.switches.size(), 2u);
  const SceneSwitch& toRoom = game.records.switches[1];
  EXPECT_EQ(toRoom.scene, 22);
  // Scene 108 switches to the room 10 ms after it is entered, with 0.5 s fades each way.
  EXPECT_EQ(sinceInit(toRoom.at), in108 + 10);
  EXPECT_EQ(toRoom.leaveSeconds, 0.5);
  EXPECT_EQ(toRoom.enterSeconds, 0.5);
  // Next_Scene is left set after the road has been travelled.
  EXPECT_EQ(game.attribute("Next_Scene").toString(), "Scene_Livingroom1") << "Next_Scene stays set";
  // The road itself writes nothing; the room entered may (its own entry).
  for (const auto& w : game.records.writes) EXPECT_GE(w.at, toRoom.at) << w.name << " written on the road";
}

// reached is the scene the road must end in.
struct StrandCase {
  const char* nextScene;
  const char* currentScene;
  int32_t reached;
};

class QuickLoadNeverStrands : public testing::TestWithParam<StrandCase> {};

// A room the game does not hold (planned rooms, typing slips) is traced, and the
// player goes back to the room they left, or to the title when that is no room either.
TEST_P(QuickLoadNeverStrands, ARoomTheGameDoesNotHoldLeadsBack) {
  // Traced: Scene_Kitchen from Scene_DiningRoom ends in 29, the room left. A current scene of
  // Scene_Nowhere or Scene_QuickLoad2 ends in 42, the title. Scene_Kitchen has a marking row in
  // scene 107, yet it is still traced as not existing, so having a row does not mean the room can
  // be entered.
  const StrandCase& c = GetParam();
  GameHarness game(GameHarness::kQuietScene);
  enterWith(game, 107, c.nextScene, c.currentScene);
  stepUntilIn(game, c.reached);
  // The trace names the target that was asked for, not the scene that was reached.
  EXPECT_TRUE(game.traces.contains(std::string("Scene does not exist: ") + c.nextScene));
}

INSTANTIATE_TEST_SUITE_P(Targets, QuickLoadNeverStrands,
                         testing::Values(StrandCase{"Scene_Kitchen", "Scene_DiningRoom", 29},
                                         StrandCase{"Scene_LivingRoom1", "Scene_Hall01", 21},
                                         StrandCase{"Scene_Kitchen", "Scene_Nowhere", 42},
                                         StrandCase{"Scene_Kitchen", "Scene_QuickLoad2", 42}));

// unloaded lists the atlas ids expected in atlasesToUnload after entering scene 111.
struct IntroMarkCase {
  const char* nextScene;
  const char* currentScene;
  std::vector<int32_t> atlases;
  std::vector<int32_t> actors;
  std::vector<int32_t> unloaded;
};

class IntroLoadingMarks : public testing::TestWithParam<IntroMarkCase> {};

TEST_P(IntroLoadingMarks, SceneOneHundredElevenMarksTheRowAndFreesTheSlidesAfterTheLastOne) {
  const IntroMarkCase& c = GetParam();
  GameHarness game(GameHarness::kQuietScene);
  enterWith(game, 111, c.nextScene, c.currentScene);
  EXPECT_EQ(atlasesMarked(game), c.atlases);
  EXPECT_EQ(actorsQueued(game), c.actors);
  EXPECT_EQ(game.engine().atlasesToUnload->keys(), c.unloaded);
}

// Atlas 4 is freed only when the current scene is Intro_Scene04, even with a target that marks
// nothing (Elsewhere); from Intro_Scene02 nothing is freed. Unlike scene 107, scene 111 queues no
// actors for Scene_Livingroom1.
INSTANTIATE_TEST_SUITE_P(
    Rows, IntroLoadingMarks,
    testing::Values(IntroMarkCase{"Scene_Hall01_Intro", "Intro_Scene04", {0, 11, 1}, {962, 322, 617, 314, 698}, {4}},
                    IntroMarkCase{"Scene_Hall01_Intro", "Intro_Scene02", {0, 11, 1}, {962, 322, 617, 314, 698}, {}},
                    IntroMarkCase{"Scene_Livingroom1", "Scene_Livingroom1", {0, 11, 16, 23, 35, 6}, {}, {}},
                    IntroMarkCase{"Scene_Hall02", "Scene_Hall02", {0, 1, 6, 11}, {}, {}},
                    IntroMarkCase{"Scene_UnderBed", "Scene_UnderBed", {0, 11, 16, 23, 35, 38}, {}, {}},
                    IntroMarkCase{"Elsewhere", "Intro_Scene04", {}, {}, {4}}));

TEST(IntroLoading, AfterTheLastSlideTheHallIsEnteredThroughSceneOneHundredTwelve) {
  GameHarness game(GameHarness::kQuietScene);
  enterWith(game, 111, "Scene_Hall01_Intro", "Intro_Scene04");
  const double in112 = stepUntilIn(game, 112);
  ASSERT_GE(game.records.switches.size(), 1u);
  EXPECT_EQ(game.records.switches[0].scene, 112);
  // Scene 111 asks for 112 700 ms after it starts.
  EXPECT_EQ(sinceInit(game.records.switches[0].at), 700);
  stepUntilIn(game, 31);
  ASSERT_EQ(game.records.switches.size(), 2u);
  const SceneSwitch& toHall = game.records.switches[1];
  EXPECT_EQ(toHall.scene, 31);
  // Scene 112 enters the hall 200 ms after it is reached, with a 0.2 s fade-out and a 0.5 s
  // fade-in.
  EXPECT_EQ(sinceInit(toHall.at), in112 + 200);
  EXPECT_EQ(toHall.leaveSeconds, 0.2);
  EXPECT_EQ(toHall.enterSeconds, 0.5);
}

class IntroLoadingLoader : public testing::TestWithParam<LoaderCase> {};

TEST_P(IntroLoadingLoader, SceneOneHundredTwelveEntersTheRoomOrLeadsBack) {
  const LoaderCase& c = GetParam();
  GameHarness game(GameHarness::kQuietScene);
  reachThroughLoader(game, 112, c);
  ASSERT_FALSE(game.records.switches.empty());
  // Entering 112 directly, its loader acts 200 ms in, the same delay as on the intro road.
  EXPECT_EQ(sinceInit(game.records.switches.front().at), 200);
}

// Scene_ClosetDoor has no row in the loader table but still reaches 103 through the game's scene
// list, and Journal_Scene reaches the journal, 50.
INSTANTIATE_TEST_SUITE_P(Names, IntroLoadingLoader,
                         testing::Values(LoaderCase{"Scene_Livingroom1", "Scene_Livingroom1", 22, false},
                                         LoaderCase{"Scene_Bedroom_Tutorial", "Scene_Bedroom_Tutorial", 51, false},
                                         // No row in the loader table: the game's scene list has it.
                                         LoaderCase{"Scene_ClosetDoor", "Scene_ClosetDoor", 103, false},
                                         LoaderCase{"Journal_Scene", "Scene_Hall02", 50, false},
                                         // A row whose room the game does not hold, and a name of no scene.
                                         LoaderCase{"Scene_Basement1", "Scene_Closet", 47, true},
                                         LoaderCase{"Intro_Hall01_Scene", "Intro_Scene04", 46, true},
                                         LoaderCase{"Scene_Garage", "Scene_Garage", 42, true}));

// intervalMs is the time between two dot steps of the Loading text.
struct DotsCase {
  int32_t scene;
  double intervalMs;
};

class LoadingTextDots : public testing::TestWithParam<DotsCase> {};

// Scene 112 after the intro and scene 49 after a puzzle close-up.
TEST_P(LoadingTextDots, TheTextCyclesItsDotsInTheLowerRightCornerWhileTheSceneIsUp) {
  const DotsCase& c = GetParam();
  GameHarness game(GameHarness::kQuietScene);
  // Next_Scene is given a real room so the loader has a target to hold back.
  game.setAttribute("Next_Scene", "Scene_Livingroom1");
  game.enter(c.scene);
  // A long fade-out holds the scene (its tasks go on; the loader's own switch waits).
  com::quentyl::behavior::Script::switchScene(22, com::quentyl::behavior::Script::createFadeOut(5));
  auto font = scripts::kit::font(39);
  std::vector<std::string> texts;
  for (int i = 0; i < 5; ++i) {
    auto drawn = game.records.textsDrawn();
    ASSERT_EQ(drawn.size(), 1u) << "at " << game.now();
    const auto& t = drawn[0];
    texts.push_back(t.text);
    EXPECT_EQ(t.font, 39);
    // The text is right aligned 3 units in from x 480. Its width is divided by Engine::SCALE to
    // turn font pixels into scene units, so x shifts whenever the number of dots changes.
    EXPECT_DOUBLE_EQ(t.x, 480 - font->font->getTextWidth(t.text) / Engine::SCALE - 3);
    // The bottom edge is placed the same way: the font height over Engine::SCALE, 3 units above y
    // 270.
    EXPECT_DOUBLE_EQ(t.y, 270 - font->getHeight() / Engine::SCALE - 3);
    game.wait(c.intervalMs);
  }
  // The first sample shows three dots; the text then cycles through none, one, two and three dots.
  EXPECT_EQ(texts, (std::vector<std::string>{"Loading...", "Loading", "Loading.", "Loading..", "Loading..."}));
  // The one recorded switch is the test's own; the loader adds none while the fade-out runs.
  EXPECT_EQ(game.records.switches.size(), 1u) << "the loader asks for nothing while the fade-out runs";
}

// Scene 112 steps its dots every 500 ms, scene 49 every 700 ms.
INSTANTIATE_TEST_SUITE_P(Scenes, LoadingTextDots, testing::Values(DotsCase{112, 500}, DotsCase{49, 700}));

}  // namespace

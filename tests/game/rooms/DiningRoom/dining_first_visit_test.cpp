// The first visit to the dining room (scene 29): the aunt greets the player in a
// cut-scene moved on by clicks, pours the tea, the room sways in three steps of
// dizziness (two screenshot copies on "Scene3"), and the player collapses into the
// bedroom. Also the room's three states, its labels and the teacup.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/graphics/BitmapWrapper.h"
#include "engine/models/Actor.h"
#include "game/ids/ActorTypes.h"
#include "game/ids/Scenes.h"
#include "game/ids/Sounds.h"
#include "game/rooms/DiningRoom/Ids.h"
#include "game/rooms/DiningRoom/SceneEvents_29.h"
#include "platform/system/Capabilities.h"
#include "support/game/DiningRoomScene.h"
#include "support/game/RoomHarness.h"
#include "support/game/SceneTime.h"

namespace {

using com::quentyl::Engine;
using game_testing::clickTaken;
using game_testing::Point;
using game_testing::RoomHarness;
using game_testing::Said;
using game_testing::sinceInit;
using scripts::SceneEvents_29;

using namespace scripts::dining_room;
using game_testing::dining::kDiningRoom;
using game_testing::dining::played;
using game_testing::dining::script;
namespace sound = scripts::sound;
constexpr Point kNowhere{60, 240};

// The greeting's four lines: the player's first, which the room says as the overlay is
// laid, and then the lines of the greeting's first three clicks, read from its table.
std::vector<Said> greeting(const RoomHarness& room) {
  std::vector<Said> lines = {
      {"Auntie! How are you? I came as quickly as I could!", "I still can't believe that uncle's gone..."}};
  const auto clicks = script(room)->tables().cutscenes.at(0);
  for (size_t i = 0; i < 3; ++i) {
    const auto& row = clicks[i].then[0].action;
    lines.emplace_back(row->text, row->text2);
  }
  return lines;
}

double step(const RoomHarness& room) { return script(room)->_IntroCutsceneDialog; }

// Waits for the greeting's first line (1000 ms after the player came in).
void waitForTheGreeting(RoomHarness& room) { room.wait(1000 - sinceInit(room.now())); }

// Clicks the greeting through to the tea (three lines, then the click that ends it).
void clickThroughTheGreeting(RoomHarness& room) {
  waitForTheGreeting(room);
  for (int i = 0; i < 4; ++i) room.clickAt(kNowhere);
}

TEST(DiningRoomStates, TheStoryChoosesWhatTheRoomHolds) {
  struct Case {
    const char* story;
    bool veroDead, escaped;
    bool greets, auntLies;
  };
  const Case cases[] = {{"the first visit", false, false, true, false},
                        {"a first visit, escaped set", false, true, true, false},
                        {"the return visit", true, false, false, true},
                        {"after the escape", true, true, false, false}};
  for (const auto& c : cases) {
    RoomHarness room(kDiningRoom, {{"Vero_Dead", c.veroDead}, {"Escaped_From_vero", c.escaped}});
    EXPECT_EQ(room.actorsOfType(AUNT_AT_TABLE_TYPE).size(), c.greets ? 1u : 0u) << c.story;
    EXPECT_EQ(room.actorsOfType(scripts::actor::Aunt).size(), c.auntLies ? 1u : 0u) << c.story;
    EXPECT_EQ(room.flag("Cutscene"), c.greets) << c.story;
    EXPECT_EQ(room.flag("Kitchen_Scene01"), c.greets) << c.story;
    EXPECT_FALSE(room.flag("Can_Save")) << c.story;
    EXPECT_FALSE(room.flag("CanTakeSnapshot")) << c.story;
    EXPECT_EQ(room.text("Current_Scene"), "Scene_DiningRoom");
    room.wait(2000);
    EXPECT_EQ(room.cutsceneLines().size(), c.greets ? 1u : 0u) << c.story;
    EXPECT_EQ(room.linesShown().size(), c.auntLies ? 1u : 0u) << c.story;
  }
}

TEST(DiningRoomStates, TheDoorClosesBehindThePlayerOnce) {
  RoomHarness room(kDiningRoom, {{"Sound_DoorClose", true}});
  EXPECT_EQ(room.soundsPlayed(), (std::vector<std::string>{played(sound::DoorCloses, 11)}));
  EXPECT_FALSE(room.flag("Sound_DoorClose"));
  RoomHarness quiet(kDiningRoom, {{"Sound_DoorClose", false}});
  EXPECT_TRUE(quiet.soundsPlayed().empty());
}

TEST(DiningRoomStates, TheHallDoorStaysClosedUntilTheBrokenDoorIsFound) {
  for (bool found : {false, true}) {
    RoomHarness room(kDiningRoom, {{"Hall1_DoorBrokenFound", found}});
    auto hallDoor = room.sceneActor(HALL_DOOR);
    ASSERT_TRUE(hallDoor);
    EXPECT_EQ(hallDoor->getAnimation(), found ? "Hall door" : "Animation 1");
    EXPECT_EQ(hallDoor->getX(), found ? 330 : 352);
    EXPECT_EQ(hallDoor->getY(), 14);
  }
}

// The custom cursor hides from 900 ms to 1100 ms, so that the screenshot taken at 1000
// ms for the overlay does not show it; the greeting begins with the overlay.
TEST(DiningRoomFirstVisit, TheScreenshotOverlayIsLaidWithTheCursorHidden) {
  RoomHarness room(kDiningRoom);
  room.wait(1200);
  EXPECT_EQ(room.messageTimes("CustomCursor", "_customEvent_HideCursor"), (std::vector<double>{890}));
  EXPECT_EQ(room.messageTimes("CustomCursor", "_customEvent_ShowCursor"), (std::vector<double>{1080}));
  auto s = script(room);
  ASSERT_TRUE(s->_Image);
  ASSERT_TRUE(s->_ImageInstance);
  ASSERT_TRUE(s->_ImageInstance2);
  for (const auto& image : {s->_ImageInstance, s->_ImageInstance2}) {
    EXPECT_DOUBLE_EQ(image->alpha(), 0.01);
    ASSERT_TRUE(image->parent());
  }
  auto layer = s->_ImageInstance->parent();
  EXPECT_EQ(layer, s->_ImageInstance2->parent()) << "both on Scene3";
  EXPECT_EQ(layer->getChildIndex(s->_ImageInstance2), 0) << "the second copy behind everything";
  EXPECT_EQ(layer->getChildIndex(s->_ImageInstance), layer->numChildren() - 1) << "the first in front";
  EXPECT_EQ(s->_XGrowthPercentage, 100);
  EXPECT_EQ(s->_YGrowthPercentage, 100);
  EXPECT_FALSE(s->_Debug);
  EXPECT_EQ(s->_XGrowthFactor, 0);
  EXPECT_EQ(s->_ScreenResX, 0);
  ASSERT_EQ(room.cutsceneLines().size(), 1u);
  EXPECT_EQ(room.cutsceneLines()[0], greeting(room)[0]);
  EXPECT_EQ(room.records.lines[0].at, 990);
  EXPECT_EQ(step(room), 1);
  EXPECT_TRUE(room.flag("Pasta_Eaten"));
}

// A stretched screen: the copies are cut to the screen's size and scaled back to the
// stage, and the room notes that it had to.
TEST(DiningRoomFirstVisit, OnAStretchedScreenTheOverlayIsScaledBackToTheStage) {
  RoomHarness room(kDiningRoom);
  const double keepX = Engine::screenScaleX, keepY = Engine::screenScaleY;
  Engine::screenScaleX = Engine::screenScaleY = 2;
  platform::Capabilities::setOverride(platform::ScreenCapabilities{960, 540});
  room.wait(1100);
  Engine::screenScaleX = keepX;
  Engine::screenScaleY = keepY;
  platform::Capabilities::setOverride(std::nullopt);
  auto s = script(room);
  EXPECT_TRUE(s->_Debug);
  EXPECT_EQ(s->_ScreenResX, 960);
  EXPECT_EQ(s->_ScreenResY, 540);
  EXPECT_DOUBLE_EQ(s->_XGrowthFactor, 0.5);  // 480 / (960 / 1)
  EXPECT_DOUBLE_EQ(s->_YGrowthPercentage, 50);
  ASSERT_TRUE(s->_ImageInstance);
  EXPECT_DOUBLE_EQ(s->_ImageInstance->scaleX(), 0.5);
  EXPECT_EQ(step(room), 1);
}

// One release moves the greeting on one line, with no wait between lines; the pause
// button's corner and the pause do not count.
TEST(DiningRoomFirstVisit, ClicksMoveTheGreetingOnLineByLine) {
  RoomHarness room(kDiningRoom);
  waitForTheGreeting(room);
  room.clickAt({430, 220});
  room.clickAt({470, 260});
  EXPECT_EQ(room.cutsceneLines().size(), 1u);
  room.clickAt({429, 220});
  room.clickAt({470, 219});  // at once after the other
  const auto lines = greeting(room);
  EXPECT_EQ(room.cutsceneLines(), (std::vector<Said>{lines[0], lines[1], lines[2]}));
  room.pause();
  room.clickAt(kNowhere);
  room.unpause();
  EXPECT_EQ(step(room), 3);
  room.clickAt(kNowhere);
  EXPECT_EQ(room.cutsceneLines().back(), lines[3]);
  EXPECT_EQ(step(room), 4);
  room.clickAt(kNowhere);
  EXPECT_EQ(step(room), 5);
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_StopCutsceneDialog"), 1);
  room.clickAt(kNowhere);  // the tea runs: nothing
  EXPECT_EQ(step(room), 5);
}

// The tea, from the click that ends the greeting: the cup is lifted at 1000 ms and put
// down at 4000 ms, with its sounds when effects are on; the first sway at 5000 ms. Each
// step is scheduled by the one before and lands a step early (10 ms per link).
TEST(DiningRoomFirstVisit, TheTeaIsPouredAndDrunk) {
  for (bool effects : {true, false}) {
    RoomHarness room(kDiningRoom, {{"OPT_SFXEnabled", effects}});
    clickThroughTheGreeting(room);
    const double taken = clickTaken(room);
    auto at = [&](double ms) { room.wait(taken + ms - room.now()); };
    auto cup = room.sceneActor(TEA_SET);
    ASSERT_TRUE(cup);
    at(980);
    EXPECT_EQ(cup->alpha(), 1);
    at(990);
    EXPECT_EQ(cup->alpha(), 0);
    at(3960);
    EXPECT_EQ(cup->alpha(), 0);
    at(3970);
    EXPECT_EQ(cup->alpha(), 1);
    std::vector<std::string> tea;
    for (const auto& s : room.records.sounds)
      if (s.op == "play" && s.channel >= 17 && s.channel <= 19)
        tea.push_back(std::to_string(s.sound) + "@" + std::to_string(s.channel) + " at " +
                      std::to_string(static_cast<int>(s.at - taken)));
    EXPECT_EQ(tea, effects ? (std::vector<std::string>{played(TEA_CUP_LIFTED, 17) + " at 990",
                                                       played(TEA_POURED, 19) + " at 1980",
                                                       played(TEA_CUP_PUT_DOWN, 18) + " at 3970"})
                           : std::vector<std::string>{});
    at(4950);
    EXPECT_EQ(script(room)->_ImageInstance->alpha(), 0.01);
    at(4960);
    EXPECT_EQ(script(room)->_ImageInstance->alpha(), 0.5) << "the first sway";
  }
}

// Steps until the first sway has begun (the front copy shows at half opacity).
double untilTheFirstSway(RoomHarness& room) {
  auto s = script(room);
  for (int i = 0; i < 1000 && s->_ImageInstance->alpha() != 0.5; ++i) room.step();
  return room.now();
}

// The three sways: each swells the overlay over a second and settles it over the next;
// the first two end in a line 2000 ms after they began, the third in the collapse.
TEST(DiningRoomFirstVisit, ThePlayerGrowsDizzyInThreeSways) {
  RoomHarness room(kDiningRoom);
  clickThroughTheGreeting(room);
  auto s = script(room);
  const double firstSway = untilTheFirstSway(room);
  EXPECT_EQ(step(room), 5);
  room.wait(980);
  // Close to the top of its swell just before it settles.
  EXPECT_NEAR(s->_ImageInstance->scaleX(), 1.05, 0.005) << "swollen by 5 %";
  room.wait(990);
  EXPECT_EQ(step(room), 5);
  room.step();
  EXPECT_EQ(room.records.lines.back().at - firstSway, 1980);
  EXPECT_EQ(room.cutsceneLines().back(), Said("Something's not right... I feel dizzy..."));
  EXPECT_EQ(step(room), 6);
  EXPECT_NEAR(s->_ImageInstance->scaleX(), 1.0, 0.001) << "settled";

  room.clickAt(kNowhere);
  EXPECT_EQ(step(room), 7);
  const double secondSway = clickTaken(room);
  room.wait(secondSway + 980 - room.now());
  EXPECT_NEAR(s->_ImageInstance->scaleX(), 1.15, 0.005);
  room.wait(1000);
  EXPECT_EQ(room.cutsceneLines().back(), Said("I feel like... like........."));
  EXPECT_EQ(room.records.lines.back().at - secondSway, 1980);
  EXPECT_EQ(step(room), 8);

  room.clickAt(kNowhere);
  EXPECT_EQ(step(room), 10) << "9 lasts only inside the sway";
  const double thirdSway = clickTaken(room);
  EXPECT_DOUBLE_EQ(s->_ImageInstance2->alpha(), 0.5);
  room.wait(thirdSway + 980 - room.now());
  EXPECT_NEAR(s->_ImageInstance->scaleX(), 1.2, 0.005);
  EXPECT_NEAR(s->_ImageInstance2->scaleX(), 0.9, 0.005);
  room.clickAt(kNowhere);  // nothing at 10
  EXPECT_EQ(step(room), 10);
}

TEST(DiningRoomFirstVisit, ThePlayerCollapsesIntoTheBedroom) {
  struct Case {
    bool tutorial;
    int32_t bedroom;
  };
  for (const Case c : {Case{true, scripts::kSceneTutorialBedroom}, Case{false, scripts::kSceneBedroom}}) {
    RoomHarness room(kDiningRoom, {{"TutorialEnabled", c.tutorial}});
    clickThroughTheGreeting(room);
    untilTheFirstSway(room);
    room.wait(2000);
    room.clickAt(kNowhere);
    room.wait(2000);
    room.clickAt(kNowhere);
    ASSERT_EQ(step(room), 10);
    const double third = clickTaken(room);
    room.records.clear();
    room.wait(third + 1980 - room.now());
    EXPECT_TRUE(room.records.switches.empty());
    room.step();
    ASSERT_EQ(room.records.switches.size(), 1u);
    EXPECT_EQ(room.records.switches[0].at - third, 1990);
    EXPECT_EQ(room.records.switches[0].scene, c.bedroom);
    EXPECT_DOUBLE_EQ(room.records.switches[0].leaveSeconds, 4);
    EXPECT_DOUBLE_EQ(room.records.switches[0].enterSeconds, 4);
    EXPECT_TRUE(room.flag("Vero_Dead"));
    EXPECT_TRUE(room.flag("Can_Move"));
    EXPECT_FALSE(room.flag("Kitchen_Scene01"));
    EXPECT_FALSE(room.flag("Cutscene"));
    EXPECT_TRUE(room.flag("Can_Save"));
    EXPECT_EQ(room.text("Dialog"), "none");
    const auto fade = room.records.soundsOn(1);
    ASSERT_FALSE(fade.empty());
    EXPECT_EQ(fade.back().op, "fadeOut");
    EXPECT_DOUBLE_EQ(fade.back().amount, 3.6);
    EXPECT_NEAR(script(room)->_ImageInstance->scaleX(), 1.0, 0.002) << "the collapse's swell starts from rest";
  }
}

// A pause holds the first visit where it is.
TEST(DiningRoomFirstVisit, APauseHoldsTheTea) {
  RoomHarness room(kDiningRoom);
  clickThroughTheGreeting(room);
  room.wait(500);
  room.pause();
  room.wait(5000);
  EXPECT_EQ(room.sceneActor(TEA_SET)->alpha(), 1);
  room.unpause();
  room.wait(500);
  EXPECT_EQ(room.sceneActor(TEA_SET)->alpha(), 0);
}

TEST(DiningRoomLabels, TheAuntsLabelFollowsTheChase) {
  struct Case {
    double diningScene;
    int32_t region;
    const char* label;
  };
  const Case cases[] = {{0, LIFELESS_AUNT, "Aunt Hillary"},
                        {1, LIFELESS_AUNT, "null"},
                        {1, AUNT_AT_1, "Aunt Hillary?!"},
                        {2, AUNT_AT_1, "null"},
                        {2, AUNT_AT_2, "Aunt Hillary?!"},
                        {3, AUNT_AT_3, "Aunt Hillary?!"},
                        {0, DOOR, "Door"},
                        {2, CANDLE_HOLDER, "Candle holder"},
                        {0, TEACUP, "Teacup"}};
  RoomHarness room(kDiningRoom, {{"Vero_Dead", true}, {"Escaped_From_vero", true}});
  for (const auto& c : cases) {
    script(room)->_DiningScene = c.diningScene;
    room.hoverRegion(c.region);
    EXPECT_EQ(room.label(), c.label) << c.region << " in state " << c.diningScene;
  }
}

TEST(DiningRoomLabels, NoLabelsAndNoTeacupDuringTheGreetingButTheRightButtonStillDrops) {
  RoomHarness room(kDiningRoom);
  waitForTheGreeting(room);
  room.hoverRegion(TEACUP);
  EXPECT_EQ(room.label(), "null");
  room.selectItem("Journal");
  room.rightClickAt(kNowhere);
  EXPECT_EQ(room.text("Selected_Item"), "none");
}

TEST(DiningRoomTeacup, TheTeacupAsksWhatItIs) {
  struct Case {
    const char* item;
    Said said;
    bool deselected;
  };
  const Case cases[] = {{"none", {"What is this?!? Did I drink this earlier?!?"}, false},
                        {"Journal", {"I can't use these two items together."}, true}};
  for (const auto& c : cases) {
    RoomHarness room(kDiningRoom, {{"Vero_Dead", true}, {"Escaped_From_vero", true}});
    room.selectItem(c.item);
    room.clickRegion(TEACUP);
    EXPECT_EQ(room.lastLine(), c.said);
    EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), c.deselected ? 1 : 0);
    EXPECT_EQ(room.text("Selected_Item"), c.deselected ? "none" : c.item);
  }
}

}  // namespace

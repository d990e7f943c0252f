// The tutorial's stages in the bedroom (scene 51): each stage's panel, buttons and
// hands with the time until the panel may be closed, closing a panel, the "show paths"
// question, the last panel, the hands' demonstrations, the item events the stages wait
// for, and the pause moving the tutorial's actors under the pause menu.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/behavior/TimedTask.h"
#include "engine/models/Actor.h"
#include "engine/models/actor/ActorType.h"
#include "game/kit/InventoryHud.h"
#include "game/kit/InventoryMap.h"
#include "game/kit/LiveActors.h"
#include "game/rooms/TutorialBedroom/Ids.h"
#include "game/rooms/TutorialBedroom/SceneEvents_51.h"
#include "game/rooms/TutorialBedroom/SceneEvents_51Data.h"
#include "runtime/List.h"
#include "support/game/RoomHarness.h"
#include "support/game/UpstairsTutorialBedroom.h"

namespace tutorial_stages_test {

using game_testing::ActorPtr;
using game_testing::RoomHarness;
using game_testing::Said;
using scripts::SceneEvents_51;

using namespace game_testing::upstairs;
using namespace scripts::tutorial_bedroom;

constexpr int32_t kBedroom = kTutorialBedroom;
constexpr int32_t YES = YES_BUTTON_TYPE, NO = NO_BUTTON_TYPE, HAND = HAND_TYPE, FOOTSTEPS = FOOTSTEPS_TYPE,
                  SCENERY = SCENERY_TYPE;

const RoomHarness::Attributes kAwake = awakeInTutorialWith({{"Cutscene", true}});

// Opens the stage's panel as the room does.
void openStage(RoomHarness& room, double stage) {
  tutorialScript(room)->_TutorialPhase = stage;
  room.shout("_customEvent_StepTutorial");
}

// The panel's lines of the stage (1 to 10), from the room's table.
std::vector<std::string> linesOfStage(int32_t stage) {
  const auto& lines = scripts::tutorial::PANEL_LINES.at(static_cast<size_t>(stage - 1));
  return {lines.begin(), lines.end()};
}

std::vector<std::string> panelLines(const RoomHarness& room) {
  auto s = tutorialScript(room);
  return {s->_TutorialText1, s->_TutorialText2, s->_TutorialText3, s->_TutorialText4};
}

struct Placed {
  double x, y;
  bool operator==(const Placed&) const = default;
};
std::vector<Placed> placesOf(const RoomHarness& room, int32_t type) {
  std::vector<Placed> out;
  for (const auto& a : room.actorsOfType(type)) out.push_back({a->getX(), a->getY()});
  return out;
}

// ---- The stages' table ----
struct StageCase {
  int32_t stage;
  std::vector<Placed> yes;
  std::vector<Placed> hands;  // when the panel opens
  int32_t closableAfter;      // ms from the event (a task chained from another lands a step early)
};

class TutorialStage : public testing::TestWithParam<StageCase> {};

TEST_P(TutorialStage, OpensItsPanelWithItsButtonsAndHands) {
  const StageCase& c = GetParam();
  RoomHarness room(kBedroom, {{"JustWokeUp", true},
                              {"Bedroom_JournalDialogShow", true},
                              {"Cutscene", true},
                              {"Inventory", rt::Value(rt::makeList("Journal", "Lotion1", "Cutter"))}});
  openStage(room, c.stage);
  auto s = tutorialScript(room);
  EXPECT_EQ(panelLines(room), linesOfStage(c.stage));
  EXPECT_TRUE(s->_TutorialShadeFadeIn);
  EXPECT_TRUE(s->_TutorialTextFadeIn);
  EXPECT_FALSE(s->_ContinueClickable);
  EXPECT_EQ(placesOf(room, YES), c.yes);
  EXPECT_EQ(placesOf(room, HAND), c.hands);
  for (const auto& yes : room.actorsOfType(YES)) {
    EXPECT_EQ(yes->getLayerName().toString(), "Tutorial");
    EXPECT_DOUBLE_EQ(yes->realScaleX, 1.2) << "it grows in";
    EXPECT_EQ(yes->alpha(), 0) << "and fades in";
  }
  room.wait(c.closableAfter - 10);
  EXPECT_FALSE(s->_ContinueClickable) << "stage " << c.stage;
  room.shout("_customEvent_YesPressed");
  EXPECT_EQ(room.actorsOfType(YES).size(), c.yes.size()) << "a yes before the panel may close does nothing";
  room.wait(10);
  EXPECT_TRUE(s->_ContinueClickable) << "stage " << c.stage;
  for (const auto& yes : room.actorsOfType(YES)) {
    EXPECT_DOUBLE_EQ(yes->realScaleX, 1);
    EXPECT_DOUBLE_EQ(yes->alpha(), 1);
  }
}

const std::vector<Placed> kYes{{200, 75}};

// Stage 2's hand comes 500 ms after the panel, and is enabled 1000 ms later.
const StageCase kStages[] = {
    {1, kYes, {{100, 110}}, 1000}, {2, kYes, {}, 1490},           {3, kYes, {{103, 247}}, 1000},
    {4, kYes, {{11, 131}}, 1000},  {5, kYes, {}, 1500},           {6, kYes, {{141, 246}}, 2000},
    {7, kYes, {{141, 246}}, 2000}, {8, kYes, {{141, 246}}, 2000}, {9, {{165, 75}}, {}, 1000},
    {10, kYes, {}, 1000},
};

INSTANTIATE_TEST_SUITE_P(Stages, TutorialStage, testing::ValuesIn(kStages),
                         [](const testing::TestParamInfo<StageCase>& info) {
                           return "stage" + std::to_string(info.param.stage);
                         });

TEST(TutorialStages, NoPanelOutsideStagesOneToTen) {
  for (double stage : {0.0, 11.0, 2.5}) {
    RoomHarness room(kBedroom, kAwake);
    openStage(room, stage);
    EXPECT_FALSE(tutorialScript(room)->_TutorialShadeFadeIn) << stage;
    EXPECT_TRUE(room.actorsOfType(YES).empty()) << stage;
  }
}

// Stage 2's hand comes 500 ms after the panel; it taps 1000 ms after it is enabled and
// again every 4000 ms from the enabling, each tap lifted 2000 ms later. The panel opens
// between two steps, so its first task is on time and each one it chains a step early.
TEST(TutorialStages, TheSecondStagesHandComesLaterAndTaps) {
  RoomHarness room(kBedroom, kAwake);
  openStage(room, 2);
  const double opened = room.now();
  auto at = [&](double ms) { room.wait(opened + ms - room.now()); };
  at(490);
  EXPECT_TRUE(room.actorsOfType(HAND).empty());
  at(500);
  ASSERT_EQ(placesOf(room, HAND), (std::vector<Placed>{{269, 176}}));
  auto hand = room.actorsOfType(HAND)[0];
  at(1480);
  EXPECT_FALSE(tutorialScript(room)->_ContinueClickable);
  at(1490);
  EXPECT_TRUE(tutorialScript(room)->_ContinueClickable) << "enabled";
  at(2470);
  EXPECT_EQ(hand->getAnimation(), "Animation 0");
  at(2480);
  EXPECT_EQ(hand->getAnimation(), "Animation 1") << "the tap";
  at(4460);
  EXPECT_EQ(hand->getAnimation(), "Animation 1");
  at(4470);
  EXPECT_EQ(hand->getAnimation(), "Animation 0");
  at(5470);
  EXPECT_EQ(hand->getAnimation(), "Animation 0");
  at(5480);
  EXPECT_EQ(hand->getAnimation(), "Animation 1") << "the periodic tap, 4000 ms after the enabling";
}

// A second demonstration run never adds a periodic task of its own: one per
// demonstration, however often it runs.
TEST(TutorialStages, ADemonstrationRepeatsOnOnePeriodicTask) {
  RoomHarness room(kBedroom, {{"JustWokeUp", true},
                              {"Bedroom_JournalDialogShow", true},
                              {"Cutscene", true},
                              {"Inventory", rt::Value(rt::makeList("Journal", "Lotion1", "Cutter"))}});
  auto repeating = [&room] {
    int n = 0;
    for (int32_t i = 0; i < room.engine().tasks->length(); ++i) {
      auto task = room.engine().tasks->get(i).as<com::quentyl::behavior::TimedTask>();
      // The room's own tasks; the hand's script keeps a drip tick of its own.
      n += task && task->repeats && !task->done && !task->actor;
    }
    return n;
  };
  const int before = repeating();
  openStage(room, 6);
  room.wait(30000);
  EXPECT_EQ(repeating() - before, 1);
}

// ---- The hands on the tutorial's road ----
// The road's first page: the phone of a new game, the file folder taken at stage 2
// (before the phone), then the lotion and the cutter in the order they are found.

constexpr int32_t FILE_FOLDER = 7, BED = 8, DRAWERS = 13;

// The live icon of the item in the inventory bar (null when none shows).
ActorPtr iconOf(const std::string& item) {
  for (const auto& icon : scripts::kit::liveMembersOfGroup(scripts::kit::ITEM_ICON_GROUP))
    if (icon->getType()->name == item) return icon;
  return nullptr;
}

testing::AssertionResult handOverIcon(const ActorPtr& hand, const std::string& item) {
  if (!hand) return testing::AssertionFailure() << "no hand";
  ActorPtr icon = iconOf(item);
  if (!icon) {
    auto f = testing::AssertionFailure() << "no icon of " << item << ":";
    for (const auto& a : scripts::kit::liveMembersOfGroup(scripts::kit::ITEM_ICON_GROUP))
      f << " " << a->getType()->name;
    return f;
  }
  const double x = hand->getX();
  if (x >= icon->getX() && x < icon->getX() + icon->getWidth()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the hand at x " << x << " is not over " << item << " at x " << icon->getX()
                                     << " (width " << icon->getWidth() << ")";
}

// A click away from the pause corner, which moves the room's monologue on.
void clickAway(RoomHarness& room) { room.clickAt({200, 100}); }

// The line the stage's action ends with is clicked away; its stage opens 500 ms later.
void toNextStage(RoomHarness& room) {
  room.wait(500);
  clickAway(room);
  room.wait(500);
}

// Each hand starts on the slot of the item it demonstrates: the lotion (stage 6), the
// lotion and then the cutter (stage 7), the cut lotion (stage 8), wherever the road put
// them.
TEST(TutorialHands, EachHandStartsOnItsItemOnTheRoadsInventory) {
  for (bool lotionFirst : {true, false}) {
    SCOPED_TRACE(lotionFirst ? "the lotion found first" : "the cutter found first");
    RoomHarness room(
        kBedroom,
        {{"JustWokeUp", true}, {"Bedroom_JournalDialogShow", true}, {"Inventory", rt::Value(rt::makeList("Phone"))}});
    scripts::kit::fillInventoryMap();  // the item icons' types, as a new game gives them
    tutorialScript(room)->_TutorialPhase = 2;
    room.clickRegion(FILE_FOLDER);
    room.setAttribute("Cutscene", false);
    tutorialScript(room)->_TutorialPhase = 5;
    room.clickRegion(lotionFirst ? DRAWERS : BED);
    room.clickRegion(lotionFirst ? BED : DRAWERS);
    EXPECT_EQ(listOf(room, "Inventory"), lotionFirst
                                             ? (std::vector<std::string>{"Journal", "Phone", "Lotion1", "Cutter"})
                                             : (std::vector<std::string>{"Journal", "Phone", "Cutter", "Lotion1"}));

    // Times from the panel's opening: a demonstration starts 1500 ms after it, and B
    // and D are back on their item 7400 ms after it, C on the cutter at 3300 and back
    // at 5400.
    double opened = 0;
    auto at = [&](double ms) { room.wait(opened + ms - room.now()); };
    toNextStage(room);
    opened = room.now();
    ASSERT_EQ(tutorialScript(room)->_TutorialPhase, 6);
    EXPECT_TRUE(handOverIcon(tutorialScript(room)->_TutorialHand, "Lotion1")) << "stage 6 starts";
    at(7450);
    EXPECT_TRUE(handOverIcon(tutorialScript(room)->_TutorialHand, "Lotion1")) << "stage 6 comes back";
    room.shout("_customEvent_YesPressed");
    room.wait(1000);
    room.setAttribute("Selected_Item", "Lotion1");
    room.shout("_customEvent_ItemExamined");

    toNextStage(room);
    opened = room.now();
    ASSERT_EQ(tutorialScript(room)->_TutorialPhase, 7);
    ActorPtr combining = tutorialScript(room)->_TutorialHand2;
    EXPECT_TRUE(handOverIcon(combining, "Lotion1")) << "stage 7 starts";
    at(3350);
    EXPECT_TRUE(handOverIcon(combining, "Cutter")) << "stage 7 moves on";
    at(5450);
    EXPECT_TRUE(handOverIcon(combining, "Lotion1")) << "stage 7 comes back";
    room.shout("_customEvent_YesPressed");
    room.wait(1000);
    room.setAttribute("Selected_Item", "Cutter");
    room.shout("_customEvent_ItemsCombined");
    room.wait(100);
    EXPECT_EQ(listOf(room, "Inventory"), (std::vector<std::string>{"Journal", "Phone", "Lotion2"}));

    toNextStage(room);
    opened = room.now();
    ASSERT_EQ(tutorialScript(room)->_TutorialPhase, 8);
    EXPECT_TRUE(handOverIcon(tutorialScript(room)->_TutorialHand, "Lotion2")) << "stage 8 starts";
    at(7450);
    EXPECT_TRUE(handOverIcon(tutorialScript(room)->_TutorialHand, "Lotion2")) << "stage 8 comes back";
  }
}

// Stage 8 has a hand of its own on the lotion: it taps, goes to the door and back.
TEST(TutorialStages, TheEighthStagesHandShowsTheLotionOnTheDoor) {
  RoomHarness room(kBedroom, kAwake);
  openStage(room, 8);
  ASSERT_EQ(room.actorsOfType(HAND).size(), 1u);
  auto hand = room.actorsOfType(HAND)[0];
  EXPECT_EQ(tutorialScript(room)->_TutorialHand, hand);
  room.wait(1500);
  EXPECT_EQ(hand->getAnimation(), "Animation 1");
  room.wait(300 + 500 + 2000);
  EXPECT_NEAR(hand->getX(), 14, 1);
  EXPECT_NEAR(hand->getY(), 134, 1);
}

// Closing a panel of stages 1 to 8: the panel fades, its hands and yes buttons go, and
// the room is the player's 1000 ms later.
TEST(TutorialStages, ClosingAPanelGivesTheRoomBack) {
  RoomHarness room(kBedroom, kAwake);
  room.watch("SceneEvents_51", {"_TutorialPhase"});
  openStage(room, 4);
  room.wait(1000);
  room.shout("_customEvent_YesPressed");
  auto s = tutorialScript(room);
  EXPECT_FALSE(s->_ContinueClickable);
  EXPECT_FALSE(s->_TutorialShadeFadeIn);
  EXPECT_FALSE(s->_TutorialTextFadeIn);
  room.shout("_customEvent_YesPressed");  // a second press does nothing
  room.wait(990);
  EXPECT_TRUE(room.flag("Cutscene"));
  EXPECT_EQ(room.actorsOfType(HAND).size(), 1u);
  room.step();
  EXPECT_FALSE(room.flag("Cutscene"));
  EXPECT_TRUE(room.actorsOfType(HAND).empty());
  EXPECT_TRUE(room.actorsOfType(YES).empty());
  EXPECT_EQ(s->_TutorialPhase, 4);
  EXPECT_EQ(room.records.changesOf("SceneEvents_51", "_TutorialPhase").size(), 1u) << "set again when closed";
}

// The "show paths" question: yes or no sets the option, the text goes while the shade
// stays, and the last panel follows 2000 ms later; no answers before the panel may be
// closed.
TEST(TutorialStages, TheShowPathsQuestion) {
  for (bool yes : {true, false}) {
    RoomHarness room(kBedroom, kAwake);
    openStage(room, 9);
    auto s = tutorialScript(room);
    ASSERT_TRUE(s->_FootstepsActor);
    EXPECT_EQ(s->_FootstepsActor->typeID, FOOTSTEPS);
    EXPECT_EQ(placesOf(room, NO), (std::vector<Placed>{{285, 75}}));
    if (yes) {
      room.wait(1000);
      room.shout("_customEvent_YesPressed");
    } else {
      room.shout("_customEvent_TutNoPressed");
    }
    EXPECT_EQ(room.flag("OPT_Path"), yes);
    EXPECT_FALSE(s->_TutorialTextFadeIn);
    EXPECT_TRUE(s->_TutorialShadeFadeIn);
    const double answered = room.now();
    room.wait(1000);
    EXPECT_TRUE(room.actorsOfType(NO).empty());
    EXPECT_TRUE(room.actorsOfType(FOOTSTEPS).empty());
    room.wait(answered + 1990 - room.now());
    EXPECT_EQ(s->_TutorialPhase, 9);
    room.step();
    EXPECT_EQ(s->_TutorialPhase, 10);
    EXPECT_EQ(panelLines(room), linesOfStage(10));
    EXPECT_TRUE(room.flag("Cutscene")) << "the question's panel leaves the cut-scene on";
  }
  RoomHarness room(kBedroom, kAwake);
  openStage(room, 8);
  room.shout("_customEvent_TutNoPressed");
  EXPECT_FALSE(room.flag("OPT_Path")) << "no answers only the question";
  EXPECT_EQ(tutorialScript(room)->_TutorialPhase, 8);
}

// The last panel: stage 10 becomes closable as stage 11 a second after it opened; its
// yes ends the tutorial, and the hotspots keep answering through a new click probe.
TEST(TutorialStages, TheLastPanelEndsTheTutorialAndTheHotspotsStillAnswer) {
  RoomHarness room(kBedroom, kAwake);
  openStage(room, 10);
  room.shout("_customEvent_YesPressed");
  EXPECT_EQ(room.actorsOfType(YES).size(), 1u) << "not at stage 10";
  room.wait(1000);
  auto s = tutorialScript(room);
  EXPECT_EQ(s->_TutorialPhase, 11);
  EXPECT_TRUE(s->_ContinueClickable);
  room.shout("_customEvent_YesPressed");
  EXPECT_FALSE(s->_TutorialShadeFadeIn);
  room.wait(1000);
  EXPECT_FALSE(room.flag("Cutscene"));
  EXPECT_EQ(s->_TutorialPhase, 11);
  ASSERT_TRUE(s->_ClickActor);
  EXPECT_TRUE(scripts::kit::isLive(*s->_ClickActor));
  room.clickRegion(3);
  EXPECT_EQ(room.lastLine(), Said("An old mirror"));
  room.clickRegion(6);
  EXPECT_EQ(room.switchedTo(), 107) << "the door leads out";
}

TEST(TutorialItems, ExaminingTheLotionCountsOnlyAtStageSix) {
  for (double stage : {5.0, 6.0}) {
    RoomHarness room(kBedroom,
                     {{"JustWokeUp", true}, {"Bedroom_JournalDialogShow", true}, {"Selected_Item", "Lotion1"}});
    tutorialScript(room)->_TutorialPhase = stage;
    room.shout("_customEvent_ItemExamined");
    if (stage == 6) {
      EXPECT_TRUE(room.flag("Cutscene"));
      EXPECT_EQ(room.text("Selected_Item"), "none");
      EXPECT_EQ(room.cutsceneLines().back(), Said("The bottle is almost empty and nothing is coming out from",
                                                  "the pump. Looks like I'll need to get creative..."));
      room.wait(500);
      EXPECT_EQ(tutorialScript(room)->_CutsceneDialog, 15);
    } else {
      EXPECT_TRUE(room.cutsceneLines().empty());
      EXPECT_EQ(room.text("Selected_Item"), "Lotion1");
    }
  }
}

TEST(TutorialItems, CombiningTheLotionAndTheCutterAtStageSeven) {
  for (double stage : {6.0, 7.0}) {
    RoomHarness room(kBedroom,
                     {{"JustWokeUp", true}, {"Bedroom_JournalDialogShow", true}, {"Selected_Item", "Cutter"}});
    tutorialScript(room)->_TutorialPhase = stage;
    room.shout("_customEvent_ItemsCombined");
    EXPECT_EQ(room.text("Selected_Item"), "none");
    if (stage == 7) {
      std::vector<std::string> removed;
      for (const auto& m : room.records.messages)
        if (m.name == "_customBlock_SCENERemoveItemFromInv") removed.push_back(m.args->get(0).toString());
      EXPECT_EQ(removed, (std::vector<std::string>{"Lotion1", "Cutter"}));
      EXPECT_EQ(room.cutsceneLines().back(),
                Said("I've cut the lotion bottle in half, but the cutter", "broke while doing so. It's useless now."));
      EXPECT_EQ(room.text("ShowItem_Animation"), "Lotion2_Inv");
      EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), 2);
      room.wait(500);
      EXPECT_EQ(tutorialScript(room)->_CutsceneDialog, 16);
    } else {
      EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_SCENERemoveItemFromInv"), 0);
      EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), 1);
    }
  }
}

TEST(TutorialItems, TheJournalOpensOnlyAtStageThree) {
  RoomHarness room(kBedroom, kAwake);
  tutorialScript(room)->_TutorialPhase = 4;
  room.shout("_customEvent_OpenJournal");
  EXPECT_EQ(room.lastLine(), Said("I should really focus on trying to get out of here", "right now."));
  EXPECT_EQ(room.switchedTo(), 0);
  tutorialScript(room)->_TutorialPhase = 3;
  room.shout("_customEvent_OpenJournal");
  EXPECT_EQ(room.text("Next_Scene"), "Scene_Bedroom_Tutorial");
  ASSERT_EQ(room.switchedTo(), 50);
  EXPECT_DOUBLE_EQ(room.records.switches.back().leaveSeconds, 0.5);
  EXPECT_DOUBLE_EQ(room.records.switches.back().enterSeconds, 0.5);
}

// While the game is paused the tutorial's actors lie under the pause menu, and its
// steps wait.
TEST(TutorialPause, TheActorsGoUnderThePauseMenuAndTheStepsWait) {
  RoomHarness room(kBedroom, kAwake);
  openStage(room, 9);
  room.pause();
  room.shout("_customEvent_Paused");
  for (int32_t type : {YES, NO, FOOTSTEPS, SCENERY})
    for (const auto& a : room.actorsOfType(type)) EXPECT_EQ(a->getLayerName().toString(), "HUD3") << type;
  room.wait(3000);
  EXPECT_FALSE(tutorialScript(room)->_ContinueClickable);
  room.unpause();
  room.shout("_customEvent_Unpaused");
  for (int32_t type : {YES, NO, FOOTSTEPS, SCENERY})
    for (const auto& a : room.actorsOfType(type)) EXPECT_EQ(a->getLayerName().toString(), "Tutorial") << type;
  room.wait(1000);
  EXPECT_TRUE(tutorialScript(room)->_ContinueClickable);
}

}  // namespace tutorial_stages_test

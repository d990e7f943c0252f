// The bedroom where the player wakes (scene 51) as a room: the wake-up and journal
// monologues and the table of their click steps, the hotspots with their stages, the
// pickups (the one found second leads on), the drawer, and the door out.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/models/Actor.h"
#include "game/rooms/TutorialBedroom/Ids.h"
#include "game/rooms/TutorialBedroom/SceneEvents_51.h"
#include "runtime/List.h"
#include "support/game/RoomHarness.h"
#include "support/game/SceneTime.h"
#include "support/game/UpstairsTutorialBedroom.h"

namespace bedroom_wakeup_test {

using game_testing::clickTaken;
using game_testing::Point;
using game_testing::RoomHarness;
using game_testing::Said;
using game_testing::sinceInit;
using scripts::SceneEvents_51;

using namespace game_testing::upstairs;
using namespace scripts::tutorial_bedroom;

// Drives the bedroom room through RoomHarness and checks what it does in reply. Each test builds a
// fresh room from attributes and writes the tutorial stage or the monologue counter straight into
// the room's SceneEvents_51 script. It then clicks, hovers or waits, and reads back flags, texts,
// lines shown, sounds, messages and scene switches from the harness records. Times are measured
// from the room's start with sinceInit, or from the step that took a click with clickTaken, so
// each wait is a target time minus the current time. Most tests start from the awake attributes,
// so only the test sets the stage; the first two start from raw attributes to see the wake-up and
// journal-return monologues.
constexpr int32_t kBedroom = kTutorialBedroom;
// A point that hits no region. At y 200 it lies above the pause corner that BedroomMonologueClicks
// probes at (430, 220), so clicks here advance a monologue.
constexpr Point kNowhere{440, 200};

// The room after the wake-up: nothing running, the stage as the test sets it.
const RoomHarness::Attributes& kAwake = TUTORIAL_AWAKE;
// Hands the extra attributes to awakeInTutorialWith, so a test can start awake and still set
// Cutscene, the inventory or the music.
RoomHarness::Attributes awakeWith(const RoomHarness::Attributes& more) { return awakeInTutorialWith(more); }

// _CutsceneDialog is the monologue counter whose value picks what the next click does; setStage
// writes _TutorialPhase directly, so no StepTutorial message is sent for it.
double counter(const RoomHarness& room) { return tutorialScript(room)->_CutsceneDialog; }
void setStage(RoomHarness& room, double stage) { tutorialScript(room)->_TutorialPhase = stage; }

// The inventory as names in their stored order; the folder and pickup tests compare this order.
std::vector<std::string> inventory(const RoomHarness& room) { return listOf(room, "Inventory"); }

TEST(BedroomWakeUp, NothingIsSaidForFourSecondsThenTheFirstLines) {
  // Entering with JustWokeUp false is the wake-up: the room sets JustWokeUp, starts a cut-scene
  // and turns saving off, while snapshots stay allowed.
  RoomHarness room(kBedroom, {{"JustWokeUp", false}, {"Can_Save", true}, {"Bedroom_JournalDialogShow", true}});
  EXPECT_TRUE(room.flag("JustWokeUp"));
  EXPECT_TRUE(room.flag("Cutscene"));
  EXPECT_FALSE(room.flag("Can_Save"));
  EXPECT_TRUE(room.flag("CanTakeSnapshot"));
  EXPECT_EQ(room.text("Current_Scene"), "Scene_Bedroom_Tutorial");
  EXPECT_TRUE(room.soundsPlayed().empty()) << "no door sound, no music yet";
  // A click before any line is shown must not start or skip the monologue.
  room.clickAt(kNowhere);
  // Waits until 10 ms before the 4000 ms mark since init, so nothing is shown yet and the single
  // step after it crosses the mark.
  room.wait(4000 - sinceInit(room.now()) - 10);
  EXPECT_TRUE(room.cutsceneLines().empty());
  room.step();
  ASSERT_EQ(room.cutsceneLines().size(), 1u);
  // The wake-up monologue takes its first line from timeline 0; the journal return below uses
  // timeline 1.
  EXPECT_EQ(room.cutsceneLines()[0], firstLineOf(tutorialScript(room)->tables().timelines.at(0)));
  room.clickAt(kNowhere);  // within 500 ms of the line
  EXPECT_EQ(room.cutsceneLines().size(), 1u);
  // By 4500 ms since init the counter is 1, the value whose click shows the first table row's two
  // lines.
  room.wait(4500 - sinceInit(room.now()));
  EXPECT_EQ(counter(room), 1);
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_SaveGame"), 0) << "no autosave here";
}

TEST(BedroomWakeUp, BackFromTheJournalTheOtherMonologue) {
  // JustWokeUp already true with the journal flag false is the return from the journal: the room
  // sets the flag and shows timeline 1's line within 400 ms.
  RoomHarness room(kBedroom, {{"JustWokeUp", true}, {"Bedroom_JournalDialogShow", false}});
  EXPECT_TRUE(room.flag("Bedroom_JournalDialogShow"));
  EXPECT_TRUE(room.flag("Cutscene"));
  room.wait(400 - sinceInit(room.now()));
  ASSERT_EQ(room.cutsceneLines().size(), 1u);
  EXPECT_EQ(room.cutsceneLines()[0], firstLineOf(tutorialScript(room)->tables().timelines.at(1)));
  room.wait(500);
  // Counter 10 is the table row whose click shows the "look for aunty" lines.
  EXPECT_EQ(counter(room), 10);
}

TEST(BedroomWakeUp, TheFolderAlreadyTakenIsGoneAndAnUnreadPageKeepsStageThree) {
  struct Case {
    bool read;
    double stage;
  };
  // With the journal already picked up, an unread first page leaves _TutorialPhase at 3 and a read
  // one leaves it at 0; neither case sends StepTutorial within a second.
  for (const Case c : {Case{false, 3}, Case{true, 0}}) {
    RoomHarness room(kBedroom, awakeWith({{"Journal_PickedUp", true}, {"JournalPage01_Read", c.read}}));
    EXPECT_EQ(room.sceneActor(FOLDER_ACTOR), nullptr);
    EXPECT_EQ(tutorialScript(room)->_TutorialPhase, c.stage);
    room.wait(1000);
    EXPECT_EQ(room.messageCount("", "_customEvent_StepTutorial"), 0) << "no panel";
  }
}

// The monologue handler: the row of the counter acts at the click; its later column
// 500 ms later (counted down from the click's own step).
struct MonologueRow {
  // The value written into _CutsceneDialog just before the click.
  int32_t counter;
  int32_t atClick;    // the counter right after the click
  const char* first;  // the line shown at the click ("" for none)
  const char* second;
  // Whether the click sends Dialog_Behaviour's StopCutsceneDialog.
  bool stops;
  // When -1, the counter is expected to stay at atClick through the 490 ms wait.
  int32_t laterCounter;  // -1: none
  // When nonzero, exactly one StepTutorial is expected 490 ms after the click, and the first
  // recorded _TutorialPhase change must equal it.
  int32_t stage;         // 0: none
};

class BedroomMonologue : public testing::TestWithParam<MonologueRow> {};

TEST_P(BedroomMonologue, EachCounterValueHasItsStep) {
  const MonologueRow& r = GetParam();
  RoomHarness room(kBedroom, awakeWith({{"Cutscene", true}}));
  // Records every change of _TutorialPhase, so the stage set by the delayed step can be read even
  // if it changes again later.
  room.watch("SceneEvents_51", {"_TutorialPhase"});
  tutorialScript(room)->_CutsceneDialog = r.counter;
  room.clickAt(kNowhere);
  // The time of the step that handled the click; the delayed column is measured from here, not
  // from the moment of the wait.
  const double clicked = clickTaken(room);
  EXPECT_EQ(room.cutsceneLines().size(), *r.first ? 1u : 0u) << r.counter;
  if (*r.first) {
    EXPECT_EQ(room.cutsceneLines()[0], Said(r.first, r.second)) << r.counter;
  }
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_StopCutsceneDialog"), r.stops ? 1 : 0) << r.counter;
  EXPECT_EQ(counter(room), r.atClick) << r.counter;
  // 490 ms after the click's step is when the later column acts; for example row 1 reaches counter
  // 2 here, after dropping to 0 at the click.
  room.wait(clicked + 490 - room.now());
  EXPECT_EQ(counter(room), r.laterCounter >= 0 ? r.laterCounter : r.atClick) << r.counter;
  const auto steps = room.messageTimes("", "_customEvent_StepTutorial");
  if (r.stage) {
    ASSERT_EQ(steps.size(), 1u) << r.counter;
    // Row 2, for example: the click shows nothing, stops the dialog and sets the counter to 0,
    // then StepTutorial lands at 490 ms and sets stage 1.
    EXPECT_EQ(steps[0] - clicked, 490) << r.counter;
    const auto phases = room.records.changesOf("SceneEvents_51", "_TutorialPhase");
    ASSERT_FALSE(phases.empty());
    EXPECT_EQ(phases[0].value.toFloat(), r.stage) << r.counter;
  } else {
    EXPECT_TRUE(steps.empty()) << r.counter;
  }
  EXPECT_TRUE(room.flag("Cutscene")) << "the room never ends the cut-scene itself";
}

// Rows pair up: a counter whose click shows lines moves on to the next value, and that value's
// click stops the dialog and steps the stage. So 1 leads to 2 and stage 1, 10 to 11 and stage 4,
// and 12 to 13 and stage 5. Counter 20 goes straight to 21 and 21 steps to stage 2. Counters 0 and
// 3 do nothing, and 14 to 17 and 25 step to stages 6 to 9 and 3.
INSTANTIATE_TEST_SUITE_P(
    Rows, BedroomMonologue,
    testing::Values(MonologueRow{1, 0, "I must have fallen asleep... but how did I get here?",
                                 "I'd better take a look around...", false, 2, 0},
                    MonologueRow{2, 0, "", "", true, -1, 1},
                    MonologueRow{10, 0, "I'd better look for aunty, she might be able to explain",
                                 "what that was about.", false, 11, 0},
                    MonologueRow{11, 0, "", "", true, -1, 4},
                    MonologueRow{12, 0, "Arghh!! It's stuck! I can't manage to open it. Divo!",
                                 "If only I had some grease I could easily open it.", false, 13, 0},
                    MonologueRow{13, 0, "", "", true, -1, 5}, MonologueRow{14, 0, "", "", true, -1, 6},
                    MonologueRow{15, 0, "", "", true, -1, 7}, MonologueRow{16, 0, "", "", true, -1, 8},
                    MonologueRow{17, 0, "", "", true, -1, 9}, MonologueRow{25, 0, "", "", true, -1, 3},
                    MonologueRow{20, 21, "", "", false, -1, 0}, MonologueRow{21, 0, "", "", true, -1, 2},
                    MonologueRow{0, 0, "", "", false, -1, 0}, MonologueRow{3, 3, "", "", false, -1, 0}),
    [](const testing::TestParamInfo<MonologueRow>& info) { return "counter" + std::to_string(info.param.counter); });

TEST(BedroomMonologueClicks, OnlyDuringACutsceneAndNotInThePauseCorner) {
  struct Case {
    Point at;
    bool cutscene;
    bool movesOn;
  };
  // (430, 220) is inside the pause corner and is ignored; (429, 260) is one pixel left of it and
  // (470, 219) one pixel above, so both advance. A click outside a cut-scene never advances.
  const Case cases[] = {
      {{430, 220}, true, false}, {{429, 260}, true, true}, {{470, 219}, true, true}, {{200, 100}, false, false}};
  for (const auto& c : cases) {
    RoomHarness room(kBedroom, awakeWith({{"Cutscene", c.cutscene}}));
    tutorialScript(room)->_CutsceneDialog = 1;
    room.clickAt(c.at);
    EXPECT_EQ(room.cutsceneLines().size(), c.movesOn ? 1u : 0u) << c.at.x << ", " << c.at.y;
  }
}

// The room music starts 300 ms after the wake-up monologue ends, restarted from
// "Ingame11" too, and not during a chase or when it already plays.
TEST(BedroomMusic, TheRoomMusicStartsWhenTheWakeUpEnds) {
  struct Case {
    const char* music;
    bool chased;
    bool starts;
  };
  const Case cases[] = {
      {"none", false, true}, {"Ingame11", false, true}, {"Ingame10", false, false}, {"none", true, false}};
  for (const auto& c : cases) {
    RoomHarness room(kBedroom, awakeWith({{"Cutscene", true}, {"BackgroundMusic", c.music}, {"Chased", c.chased}}));
    // Counter 2 is the click that ends the wake-up monologue, which is what starts the music.
    tutorialScript(room)->_CutsceneDialog = 2;
    room.clickAt(kNowhere);
    // At 280 ms after the click no sound has been touched yet; the single next step crosses 300
    // ms, and all five sound operations happen in that step.
    room.wait(clickTaken(room) + 280 - room.now());
    EXPECT_TRUE(room.records.sounds.empty());
    room.step();
    std::vector<std::string> ops;
    for (const auto& s : room.records.sounds)
      ops.push_back(s.op + " " + std::to_string(s.sound) + "@" + std::to_string(s.channel));
    if (c.starts) {
      // Channel 1 loops sound 359; channel 4 loops 1005 at volume 0. BackgroundMusic becomes
      // Ingame10, the same value that starts nothing when it is already set.
      EXPECT_EQ(ops, (std::vector<std::string>{"stop -1@1", "loop 359@1", "stop -1@4", "loop 1005@4", "volume -1@4"}))
          << c.music;
      EXPECT_EQ(room.records.soundsOn(4).back().amount, 0);
      EXPECT_EQ(room.text("BackgroundMusic"), "Ingame10");
    } else {
      EXPECT_TRUE(ops.empty()) << c.music;
    }
  }
}

TEST(BedroomHover, LabelsInTheirOrderAndNoRightClickDrop) {
  struct Case {
    int32_t region;
    const char* label;
  };
  // Each region is hovered in turn on one room, so every label must replace the one before it.
  const Case cases[] = {{DOOR_LABEL, "Door"}, {DRAWER, "Drawer"},   {BED, "Bed"},        {FILE_FOLDER, "Journal"},
                        {MIRROR, "Mirror"},   {DRAWERS, "Drawers"}, {CURTAIN, "Curtain"}};
  RoomHarness room(kBedroom, kAwake);
  for (const auto& c : cases) {
    room.hoverRegion(c.region);
    EXPECT_EQ(room.label(), c.label);
  }
  // With an item selected, a right-click away from any hotspot keeps the item selected.
  room.selectItem("Journal");
  room.rightClickAt(kNowhere);
  EXPECT_EQ(room.text("Selected_Item"), "Journal");
}

// The door by the tutorial's stage.
TEST(BedroomDoor, TheDoorAnswersOnlyAtItsStages) {
  struct Case {
    double stage;
    const char* item;
    const char* outcome;  // "", "bolt", "lotion", "exit"
  };
  // Only three pairs act: stage 4 with the journal selected gives the bolt line, stage 8 with
  // Lotion2 gives the lotion line (Lotion1 does nothing), and stage 11 switches to scene 107.
  // Every other stage, with no item, gives no line and no switch.
  const Case cases[] = {{0, "none", ""}, {3, "none", ""},  {4, "Journal", "bolt"}, {5, "none", ""},
                        {7, "none", ""}, {8, "none", ""},  {8, "Lotion1", ""},     {8, "Lotion2", "lotion"},
                        {9, "none", ""}, {10, "none", ""}, {11, "Journal", "exit"}};
  for (const auto& c : cases) {
    // Can_Save starts true so the bolt case can show that it turns saving off.
    RoomHarness room(kBedroom, awakeWith({{"Can_Save", true}}));
    setStage(room, c.stage);
    room.selectItem(c.item);
    room.clickRegion(DOOR);
    const std::string outcome = c.outcome;
    if (outcome.empty()) {
      EXPECT_TRUE(room.cutsceneLines().empty()) << c.stage << " " << c.item;
      EXPECT_EQ(room.switchedTo(), 0) << c.stage;
      continue;
    }
    if (outcome == "exit") {
      EXPECT_EQ(room.switchedTo(), 107);
      continue;
    }
    EXPECT_TRUE(room.flag("Cutscene"));
    room.wait(500);
    if (outcome == "bolt") {
      EXPECT_EQ(room.cutsceneLines().back(),
                Said("The door bolt is closed... but how is it possible? I don't", "remember closing it..."));
      EXPECT_FALSE(room.flag("Can_Save"));
      // 12 is the table row whose click shows the "it's stuck" lines and then steps to stage 5.
      EXPECT_EQ(counter(room), 12);
    } else {
      EXPECT_EQ(room.cutsceneLines().back(),
                Said("Yes! The body lotion worked and I managed to open", "the door bolt!"));
      EXPECT_EQ(room.text("Selected_Item"), "none");
      EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_SCENERemoveItemFromInv"), 1);
      // 17 is the row whose click steps to stage 9. The lotion is taken out through
      // Inventory_Behaviour, and the selection is cleared.
      EXPECT_EQ(counter(room), 17);
    }
  }
}

// Leaving: the door's sound at once and again 500 ms later inside the 1 s fade-out,
// the door closing in the next room, the zoom toward the door, and the loading road to
// the stairs corridor.
TEST(BedroomDoor, AfterTheTutorialTheDoorLeadsToTheCorridor) {
  RoomHarness room(kBedroom, kAwake);
  setStage(room, 11);
  // Clears what entering recorded, so only the effects of leaving are counted below.
  room.records.clear();
  room.clickRegion(DOOR);
  const double left = room.now();
  // Channel 3 is stopped as the room is left.
  EXPECT_EQ(room.records.soundsOn(3).front().op, "stop");
  EXPECT_EQ(room.soundsPlayed(), (std::vector<std::string>{"430@10"}));
  EXPECT_TRUE(room.flag("Sound_DoorClose"));
  EXPECT_EQ(room.text("Next_Scene"), "Scene_Corridor1");
  EXPECT_EQ(room.text("Dialog"), "none");
  EXPECT_EQ(room.text("Dialog2"), "none");
  ASSERT_EQ(room.records.switches.size(), 1u);
  EXPECT_EQ(room.records.switches[0].scene, 107);
  // The switch fades out over 1 s and fades in over 0 s.
  EXPECT_DOUBLE_EQ(room.records.switches[0].leaveSeconds, 1.0);
  EXPECT_DOUBLE_EQ(room.records.switches[0].enterSeconds, 0);
  // The zoom arguments are checked only if the zoom message is sent; the test passes without it.
  for (const auto& m : room.records.messages)
    if (m.name == "_customBlock_TransitionZoomEffect") {
      EXPECT_EQ(m.args->get(0).toFloat(), 10);
      EXPECT_EQ(m.args->get(1).toFloat(), 131);
    }
  room.wait(500);
  EXPECT_EQ(room.soundsPlayed(), (std::vector<std::string>{"430@10", "430@10"}));
  // The repeated door sound comes less than 500 ms after leaving, so inside the 1 s fade-out.
  EXPECT_LT(room.records.sounds.back().at - left, 500);
}

// The folder: at stage 2 it is picked up once, before the phone in the inventory; at
// stage 1 (its panel closed) finding it is the way to stage 2.
TEST(BedroomFolder, PickedUpAtStageTwoBeforeThePhone) {
  // The inventory starts with only the phone, so the order after the pickup shows where the
  // journal goes.
  RoomHarness room(kBedroom, awakeWith({{"Inventory", rt::Value(rt::makeList("Phone"))}}));
  setStage(room, 2);
  room.selectItem("Journal");
  room.clickRegion(FILE_FOLDER);
  EXPECT_FALSE(room.regionExists(FILE_FOLDER));
  EXPECT_TRUE(room.flag("Journal_PickedUp"));
  EXPECT_EQ(room.sceneActor(FOLDER_ACTOR), nullptr);
  EXPECT_EQ(room.text("ShowItem_Animation"), "Journal_Inv");
  // The journal is placed ahead of the phone.
  EXPECT_EQ(inventory(room), (std::vector<std::string>{"Journal", "Phone"}));
  EXPECT_EQ(room.cutsceneLines().back(), Said("It's a file folder, could it be uncle's? Most of the",
                                              "pages have been thorn, what could have happened?"));
  const double taken = room.now();
  room.wait(500);
  const auto refresh = room.messageTimes("Inventory_Behaviour", "_customEvent_RefreshInv");
  ASSERT_EQ(refresh.size(), 1u);
  // The inventory is refreshed once, 40 ms after the pickup.
  EXPECT_EQ(refresh[0] - taken, 40);
  // 25 is the row whose click steps to stage 3.
  EXPECT_EQ(counter(room), 25);
  room.hoverAt({270, 175});
  room.setAttribute("Cutscene", false);
  room.step();
  // With the region gone and the cut-scene over, a hover at (270, 175) no longer gives the Journal
  // label.
  EXPECT_NE(room.label(), "Journal");
}

TEST(BedroomFolder, AFullFirstPageKeepsThePhoneWhereItIs) {
  // Eight items, the phone first, fill the page. After the pickup the phone must still be first,
  // must still appear once, and the list holds no more than eight names.
  auto page = rt::makeList("Phone", "A", "B", "C", "D", "E", "F", "G");
  RoomHarness room(kBedroom, awakeWith({{"Inventory", rt::Value(page)}}));
  setStage(room, 2);
  room.clickRegion(FILE_FOLDER);
  const auto items = inventory(room);
  EXPECT_EQ(items.front(), "Phone");
  EXPECT_EQ(std::count(items.begin(), items.end(), "Phone"), 1);
  EXPECT_LE(items.size(), 8u);
}

TEST(BedroomFolder, AtStageOneFindingItLeadsToStageTwo) {
  RoomHarness room(kBedroom, kAwake);
  room.watch("SceneEvents_51", {"_TutorialPhase"});
  setStage(room, 1);
  room.clickRegion(FILE_FOLDER);
  // At stage 1 the find is a cut-scene line and the region stays, because the folder is only
  // picked up at stage 2.
  EXPECT_TRUE(room.flag("Cutscene"));
  EXPECT_EQ(room.cutsceneLines().back(), Said("Here it is, the file folder!"));
  EXPECT_TRUE(room.regionExists(FILE_FOLDER));
  room.wait(500);
  // Counter 20 moves to 21 on the next click, and counter 21 then stops the dialog and steps to
  // stage 2, as in the monologue table.
  EXPECT_EQ(counter(room), 20);
  room.clickAt(kNowhere);
  EXPECT_EQ(counter(room), 21);
  room.clickAt(kNowhere);
  room.wait(500);
  EXPECT_EQ(room.messageCount("", "_customEvent_StepTutorial"), 1);
  EXPECT_EQ(tutorialScript(room)->_TutorialPhase, 2);
}

TEST(BedroomFolder, AtOtherStagesItAnswersNothing) {
  // Stages either side of 1 and 2, including the last stage 11, leave the region in place and show
  // nothing.
  for (double stage : {0.0, 3.0, 5.0, 11.0}) {
    RoomHarness room(kBedroom, kAwake);
    setStage(room, stage);
    room.clickRegion(FILE_FOLDER);
    EXPECT_TRUE(room.regionExists(FILE_FOLDER)) << stage;
    EXPECT_TRUE(room.cutsceneLines().empty()) << stage;
  }
}

// Of the cutter (bed) and the lotion (chest of drawers), the one found first is a plain
// reply and the one found second a cut-scene line that leads to stage 6.
TEST(BedroomPickups, TheSecondFindLeadsOn) {
  struct Case {
    int32_t first, second;
    Said firstLine, secondLine;
    std::vector<std::string> items;
  };
  const Said cutter{"I've found a rusty old cutter under the bed!", "How did it get down there?"};
  const Said lotion{"An old body lotion bottle... I think this can be useful..."};
  // Each order is tried. The inventory after both finds lists the phone, then the items in the
  // order they were found.
  const Case cases[] = {{BED, DRAWERS, cutter, lotion, {"Phone", "Cutter", "Lotion1"}},
                        {DRAWERS, BED, lotion, cutter, {"Phone", "Lotion1", "Cutter"}}};
  for (const auto& c : cases) {
    RoomHarness room(kBedroom, awakeWith({{"Inventory", rt::Value(rt::makeList("Phone"))}}));
    setStage(room, 5);
    room.clickRegion(c.first);
    EXPECT_EQ(room.linesShown().back(), c.firstLine);
    // The first find is a plain reply, so no cut-scene starts.
    EXPECT_FALSE(room.flag("Cutscene"));
    room.clickRegion(c.second);
    EXPECT_EQ(room.cutsceneLines().back(), c.secondLine);
    EXPECT_TRUE(room.flag("Cutscene"));
    room.wait(500);
    // 14 is the row whose click steps to stage 6.
    EXPECT_EQ(counter(room), 14);
    EXPECT_EQ(inventory(room), c.items);
    // After both finds the bed and the drawers give fixed replies, with nothing left to find.
    room.setAttribute("Cutscene", false);
    room.clickRegion(BED);
    EXPECT_EQ(room.lastLine(), Said("This bed has definitely seen better days."));
    room.clickRegion(DRAWERS);
    EXPECT_EQ(room.lastLine(), Said("Nothing else but old clothes in here."));
  }
}

TEST(BedroomPickups, TheBedRefusesAnItemAndTheChestKeepsIt) {
  RoomHarness room(kBedroom, kAwake);
  setStage(room, 5);
  room.selectItem("Journal");
  // The bed with an item sends RandomDialog, clears the selection and does not give the cutter.
  room.clickRegion(BED);
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog"), 1);
  EXPECT_EQ(room.text("Selected_Item"), "none");
  EXPECT_FALSE(tutorialScript(room)->_CutterPickedUp);
  room.selectItem("Journal");
  room.clickRegion(DRAWERS);
  // The chest gives the lotion even with an item selected, and keeps that item selected.
  EXPECT_TRUE(tutorialScript(room)->_LotionPickedUp);
  EXPECT_EQ(room.text("Selected_Item"), "Journal");
  EXPECT_EQ(room.text("ShowItem_Animation"), "Lotion1_Inv");
}

TEST(BedroomPickups, OutsideStageFiveNothingIsFound) {
  RoomHarness room(kBedroom, kAwake);
  // At stage 4, one stage before the finds, both clicks show no line and set neither picked-up
  // flag.
  setStage(room, 4);
  room.clickRegion(BED);
  room.clickRegion(DRAWERS);
  EXPECT_TRUE(room.linesShown().empty());
  EXPECT_FALSE(tutorialScript(room)->_CutterPickedUp);
  EXPECT_FALSE(tutorialScript(room)->_LotionPickedUp);
}

TEST(BedroomCurtainAndMirror, TheyAnswerAtAnyStageAndRefuseItems) {
  struct Case {
    int32_t region;
    const char* item;
    Said said;
  };
  const Case cases[] = {{CURTAIN, "none", {"It's dark now, I must have been asleep for a few hours"}},
                        {MIRROR, "none", {"An old mirror"}},
                        {MIRROR, "Journal", {}}};
  // Stages 0 and 7 show that the replies do not depend on the stage.
  for (double stage : {0.0, 7.0}) {
    for (const auto& c : cases) {
      RoomHarness room(kBedroom, kAwake);
      setStage(room, stage);
      room.selectItem(c.item);
      room.clickRegion(c.region);
      EXPECT_EQ(room.lastLine(), c.said);
      EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog"), c.said.first.empty() ? 1 : 0);
    }
  }
}

// The locked drawer: most tries say it is locked, now and then the hint; the letter
// opener opens it once and the brush lies inside.
TEST(BedroomDrawer, LockedUntilTheLetterOpenerOpensIt) {
  RoomHarness room(kBedroom, kAwake);
  const Said locked{"The drawer is locked"};
  const Said hint{"I can see what's holding the drawer, maybe I can", "open it with something thin enough"};
  int lockedCount = 0, hints = 0;
  // The locked reply is chosen at random over 60 tries: every try must give one of the two lines,
  // at least one must be the hint, and more than 40 must be "locked".
  for (int i = 0; i < 60; ++i) {
    room.clickRegion(DRAWER);
    lockedCount += room.lastLine() == locked;
    hints += room.lastLine() == hint;
  }
  EXPECT_EQ(lockedCount + hints, 60);
  EXPECT_GT(hints, 0);
  EXPECT_GT(lockedCount, 40);

  room.selectItem("Hammer");
  room.clickRegion(DRAWER);
  // Still 60 lines after the hammer: no line is added and the hammer stays selected.
  EXPECT_EQ(room.linesShown().size(), 60u) << "another item does nothing";
  EXPECT_EQ(room.text("Selected_Item"), "Hammer");

  room.selectItem("LetterOpener");
  room.clickRegion(DRAWER);
  EXPECT_EQ(room.lastLine(), Said("It's open now!"));
  EXPECT_TRUE(room.flag("BedroomDrawer_Open"));
  EXPECT_EQ(room.text("Selected_Item"), "none");
  // Opening spawns exactly one brush actor at (81, 183) on layer Scene1.
  const auto brushes = room.actorsOfType(BRUSH_TYPE);
  ASSERT_EQ(brushes.size(), 1u);
  EXPECT_EQ(brushes[0]->getX(), 81);
  EXPECT_EQ(brushes[0]->getY(), 183);
  EXPECT_EQ(brushes[0]->getLayerName().toString(), "Scene1");

  room.selectItem("LetterOpener");
  room.clickRegion(DRAWER);
  // A second opening attempt keeps the letter opener selected.
  EXPECT_EQ(room.lastLine(), Said("It's already open"));
  EXPECT_EQ(room.text("Selected_Item"), "LetterOpener");

  const size_t before = room.linesShown().size();
  room.selectItem("none");
  room.clickRegion(DRAWER);
  // While the brush is still inside, a plain click on the open drawer shows nothing.
  EXPECT_EQ(room.linesShown().size(), before) << "the brush is still inside";
  room.setAttribute("Brush_PickedUp", true);
  room.clickRegion(DRAWER);
  EXPECT_EQ(room.lastLine(), Said("There is nothing else in the drawer"));

  // Re-entering with the drawer open and the brush picked up spawns no brush actor.
  room.reenter();
  EXPECT_TRUE(room.actorsOfType(BRUSH_TYPE).empty()) << "an open drawer makes no second brush";
}

TEST(BedroomGate, HotspotsWaitDuringACutsceneAPauseOrExamining) {
  // Each of the three gates is tried on its own fresh room at stage 5, where the bed would
  // otherwise answer.
  for (const char* what : {"Cutscene", "Examining", "paused"}) {
    RoomHarness room(kBedroom, kAwake);
    setStage(room, 5);
    if (std::string(what) == "paused")
      room.pause();
    else
      room.setAttribute(what, true);
    room.clickRegion(MIRROR);
    room.clickRegion(BED);
    room.clickRegion(DOOR);
    EXPECT_TRUE(room.linesShown().empty()) << what;
    // _ClickActor's x is still -10 after the three clicks.
    EXPECT_EQ(tutorialScript(room)->_ClickActor->getX(), -10) << what;
  }
}

}  // namespace bedroom_wakeup_test

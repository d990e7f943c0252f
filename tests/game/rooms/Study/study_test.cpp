// The study (scene 36) as the player meets it: the room rebuilt on entry, the hover
// labels, the typewriter and its cut-scene, the desk drawer and its key, the other
// hotspots and the door, and the death that ends a chase reaching the study.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "engine/models/Actor.h"
#include "game/ids/Scenes.h"
#include "game/rooms/Study/Ids.h"
#include "game/rooms/Study/SceneEvents_36.h"
#include "runtime/List.h"
#include "support/game/RoomHarness.h"
#include "support/game/RoomRecordReadings.h"
#include "support/game/RoomTableLines.h"

namespace study_test {

using game_testing::ActorPtr;
using game_testing::firstLineOf;
using game_testing::playedOn;
using game_testing::Point;
using game_testing::RoomHarness;
using game_testing::Said;
using scripts::SceneEvents_36;

using namespace scripts::study;
constexpr int32_t kStudy = scripts::kSceneStudy;
// The aliases are the actor ids the tests check. HIDDEN_BY_DEATH is the armchair actor, which the
// chase death sets to alpha 0 once the chaser appears.
constexpr int32_t SHEET = SHEET_ACTOR, OPEN_DRAWER = OPEN_DRAWER_ACTOR, HIDDEN_BY_DEATH = ARMCHAIR_ACTOR;

// Casts the room's script to SceneEvents_36 so tests can read its fields directly: the cut-scene
// counter, the shadow, the chaser and the chase type.
std::shared_ptr<SceneEvents_36> script(const RoomHarness& room) { return room.roomAs<SceneEvents_36>(); }

// The chain that a click runs while the cut-scene counter holds `code`.
std::span<const scripts::kit::Step> chainOfStep(int32_t code) {
  // Scans the CUTSCENE table for the entry whose code equals the counter value and returns that
  // entry's follow-up chain. An unknown code gives an empty span. Tests pass the result to
  // firstLineOf to get the line a click at that step should show.
  for (const auto& step : SceneEvents_36::CUTSCENE)
    if (step.code == code) return step.then;
  return {};
}

// Walks the recorded messages from newest to oldest, so the latest matching message wins. It
// returns an empty string when no message of that name carries an argument, which makes a
// comparison against an item name fail.
std::string firstArgument(const RoomHarness& room, const std::string& message) {
  for (auto it = room.records.messages.rbegin(); it != room.records.messages.rend(); ++it)
    if (it->name == message && it->args && it->args->length() > 0) return it->args->get(0).toString();
  return "";
}

// A field of the typewriter's own script.
bool typewriterMode(const RoomHarness& room, const std::string& field) {
  // Reads the field from the typewriter's ActorEvents_740 behaviour. When that behaviour is absent
  // the result is false, the same as a false field.
  auto typewriter = room.sceneActor(TYPEWRITER_ACTOR);
  auto behaviour = RoomHarness::behaviourOf(typewriter, "ActorEvents_740");
  return behaviour && behaviour->getField(field).toBool();
}

// ---- Entry -----------------------------------------------------------------------------

TEST(StudyEntry, AFirstVisitFindsAnEmptyTypewriterThatTwitches) {
  // A plain entry with no saved flags: the sheet exists but is invisible (alpha 0), the drawer
  // actor is absent, and the bust and letter opener are present.
  RoomHarness room(kStudy);
  EXPECT_EQ(room.text("Current_Scene"), "Scene_Studio");
  EXPECT_TRUE(room.flag("CanTakeSnapshot"));
  ASSERT_TRUE(room.sceneActor(SHEET));
  EXPECT_EQ(room.sceneActor(SHEET)->alpha(), 0);
  EXPECT_FALSE(room.sceneActor(OPEN_DRAWER)) << "the drawer is shut";
  for (int32_t actor : {BUST_ACTOR, LETTER_OPENER_ACTOR}) EXPECT_TRUE(room.sceneActor(actor)) << actor;
  // Waiting 170 ms and then 40 ms more brackets the 200 ms point: the keys are still at 170 ms and
  // moving by 210 ms.
  room.wait(170);
  EXPECT_FALSE(typewriterMode(room, "_RandMov"));
  room.wait(40);
  EXPECT_TRUE(typewriterMode(room, "_RandMov")) << "the keys start to move 200 ms after entry";
}

TEST(StudyEntry, TheFinishedNoteWaitsInTheTypewriter) {
  // Entry after the cut-scene has run: the sheet sits visible in its finished pose and place, and
  // the open drawer actor is rebuilt.
  RoomHarness room(kStudy, {{"Studio_TypewriterUsed", true}, {"StudioDrawer_Open", true}});
  ActorPtr sheet = room.sceneActor(SHEET);
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->getAnimation(), "Complete");
  EXPECT_DOUBLE_EQ(sheet->getX(), 263);
  EXPECT_DOUBLE_EQ(sheet->getY(), 150);
  EXPECT_EQ(sheet->alpha(), 1);
  EXPECT_TRUE(room.sceneActor(OPEN_DRAWER));
  // Once the note is typed the keys stay still; 500 ms is well past the 200 ms when a first visit
  // starts them.
  room.wait(500);
  EXPECT_FALSE(typewriterMode(room, "_RandMov"));
}

TEST(StudyEntry, WhatWasTakenStaysGone) {
  // Both typewriter states are tried, so the sheet stays hidden once its page is picked up even in
  // the state that would otherwise show it finished.
  for (bool used : {false, true}) {
    RoomHarness room(kStudy, {{"Studio_TypewriterUsed", used},
                              {"JournalPage04_PickedUp", true},
                              {"LetterOpener_PickedUp", true},
                              {"Paperweight_PickedUp", true}});
    for (int32_t actor : {SHEET_ACTOR, BUST_ACTOR, LETTER_OPENER_ACTOR}) EXPECT_FALSE(room.sceneActor(actor)) << actor;
    for (int32_t region : {BUST, LETTER_OPENER}) EXPECT_FALSE(room.regionExists(region)) << region;
  }
}

TEST(StudyEntry, TheMusicStartsUnlessItPlaysAndTheRoomSaves) {
  // The stored music differs from the room's, so the room switches it. After 60 ms nothing has
  // played and no save is sent; by 120 ms the save has gone out once, both loops have started,
  // channel 4 ends at volume 0 and the music name is updated.
  RoomHarness fresh(kStudy, {{"Can_Save", true}, {"BackgroundMusic", "Ingame11"}});
  fresh.wait(60);
  EXPECT_TRUE(fresh.records.soundsOn(1).empty());
  EXPECT_EQ(fresh.messageCount("Inventory_Behaviour", "_customEvent_SaveGame"), 0);
  fresh.wait(60);
  EXPECT_EQ(fresh.messageCount("Inventory_Behaviour", "_customEvent_SaveGame"), 1);
  EXPECT_EQ(playedOn(fresh, 1, "loop"), std::vector<std::string>{"359"});
  EXPECT_EQ(playedOn(fresh, 4, "loop"), std::vector<std::string>{"1005"});
  EXPECT_EQ(fresh.records.soundsOn(4).back().op, "volume");
  EXPECT_EQ(fresh.records.soundsOn(4).back().amount, 0);
  EXPECT_EQ(fresh.text("BackgroundMusic"), "Ingame10");

  // The music name already matches, so neither channel 1 nor channel 4 is touched. The door-close
  // flag makes entry play one sound and then clears the flag, so the sound plays only once per
  // crossing.
  RoomHarness same(kStudy, {{"BackgroundMusic", "Ingame10"}, {"Sound_DoorClose", true}});
  same.wait(200);
  EXPECT_TRUE(same.records.soundsOn(1).empty());
  EXPECT_TRUE(same.records.soundsOn(4).empty());
  EXPECT_EQ(same.soundsPlayed(), std::vector<std::string>{"429@11"});
  EXPECT_FALSE(same.flag("Sound_DoorClose"));
}

// ---- Hover labels ----------------------------------------------------------------------

TEST(StudyHover, EveryHotspotIsNamedAndNoneDuringACutscene) {
  // Each region id is paired with the exact text its hover label must show, compared character for
  // character.
  const std::pair<int32_t, const char*> labels[] = {
      {DOOR, "Door"},
      {MORE_BOOKS, "More books"},
      {BUST, "Decorative bust"},
      {BOOKS, "Books"},
      {WINDOW, "Window"},
      {FICTION_BOOKS, "Books - It's a bookcase, what were you expecting?"},
      {EVEN_MORE_BOOKS, "Even more books"},
      {LAMP, "Lamp"},
      {SOME_BOOKS, "Some books"},
      {LETTER_OPENER, "Letter opener"},
      {BILLS, "Bills"},
      {TYPEWRITER, "Old typewriter"},
      {BOOKCASE_DRAWERS, "Bookcase drawers"},
      {DESK_DRAWER, "Desk drawer"},
      {UNBELIEVABLE_BOOKS, "Ubelievable, more books!"},
  };
  RoomHarness room(kStudy);
  for (const auto& [region, label] : labels) {
    room.hoverRegion(region);
    EXPECT_EQ(room.label(), label) << region;
  }
  // A point with no hotspot under it leaves the label as "null".
  room.hoverAt({470, 10});
  EXPECT_EQ(room.label(), "null");
  // The door is hovered first so the label is set. Raising Cutscene and stepping two frames must
  // then clear it.
  room.hoverRegion(DOOR);
  room.setAttribute("Cutscene", rt::Value(true));
  room.step(2);
  EXPECT_EQ(room.label(), "null");
}

TEST(StudyHover, TheRightButtonPutsTheItemBackOnce) {
  // A right click anywhere drops the held item and asks the inventory to re-evaluate selections
  // exactly once.
  RoomHarness room(kStudy);
  room.selectItem("Hammer");
  room.rightClickAt({470, 10});
  EXPECT_EQ(room.text("Selected_Item"), "none");
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), 1);
}

// ---- The typewriter --------------------------------------------------------------------

TEST(StudyTypewriter, ItsExamineReplyFollowsTheNote) {
  // Before the note exists, clicking the typewriter only examines it.
  RoomHarness room(kStudy);
  room.clickRegion(TYPEWRITER);
  EXPECT_EQ(room.lastLine(),
            Said("An old typewriter... Are those keys moving by ", "themselves!? I think I'm going crazy..."));

  // With the note typed, a click picks the sheet up: it sets the journal flag, removes the sheet
  // actor, and sends one note pickup whose first argument is "Note".
  RoomHarness typed(kStudy, {{"Studio_TypewriterUsed", true}});
  typed.clickRegion(TYPEWRITER);
  EXPECT_TRUE(typed.flag("JournalPage04_PickedUp"));
  EXPECT_FALSE(typed.sceneActor(SHEET));
  EXPECT_EQ(typed.messageCount("Inventory_Behaviour", "_customBlock_SceneNotePickup"), 1);
  EXPECT_EQ(firstArgument(typed, "_customBlock_SceneNotePickup"), "Note");
  EXPECT_EQ(typed.lastLine(),
            Said("It's as if someone is trying to send me a message...", "I've put the sheet in the journal."));
  EXPECT_EQ(typed.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), 1);
  // A second click finds the page gone and gives the idle reply.
  typed.clickRegion(TYPEWRITER);
  EXPECT_EQ(typed.lastLine(), Said("There is no more activity from the typewriter."));
}

TEST(StudyTypewriter, ItemRepliesAndTheRefusal) {
  // Every listed item gets its own reply and the selection is cleared afterwards.
  const std::pair<const char*, Said> replies[] = {
      {"Brush", Said("It's very dusty yes, but I don't have", "time to clean it.")},
      {"Hammer", Said("I don't want to break it.")},
      {"Paperweight", Said("I don't want to break it.")},
      {"Batteries", Said("It doesn't need any batteries...")},
      {"BlockNotes", Said("Nothing is happening...")},
      {"Magazine", Said("Nothing is happening...")},
      {"Wrench", Said("I don't want to break it.")},
  };
  RoomHarness room(kStudy);
  for (const auto& [item, said] : replies) {
    room.selectItem(item);
    room.clickRegion(TYPEWRITER);
    EXPECT_EQ(room.lastLine(), said) << item;
    EXPECT_EQ(room.text("Selected_Item"), "none") << item;
  }
  // Honey has no reply of its own, so the click falls through to a single random dialog and still
  // clears the selection.
  room.selectItem("Honey");
  room.clickRegion(TYPEWRITER);
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog"), 1);
  EXPECT_EQ(room.text("Selected_Item"), "none");
}

TEST(StudyTypewriter, TheBlankSheetIsRefusedOnceUsedAndHeldDuringAChase) {
  // Once the note is typed, the blank sheet is refused with a line and the selection is cleared.
  RoomHarness used(kStudy, {{"Studio_TypewriterUsed", true}});
  used.selectItem("BlankPaper");
  used.clickRegion(TYPEWRITER);
  EXPECT_EQ(used.lastLine(), Said("Looks like I'm not getting any other notes from the afterlife..."));
  EXPECT_EQ(used.text("Selected_Item"), "none");

  // The chase's own Cutscene is lifted here to reach the typewriter in the escape window.
  RoomHarness chased(kStudy, {{"Chased", true}});
  chased.setAttribute("Cutscene", rt::Value(false));
  // During a chase the blank sheet does nothing at all: no line, the item stays held, and the
  // typewriter is not marked used.
  chased.selectItem("BlankPaper");
  chased.clickRegion(TYPEWRITER);
  EXPECT_TRUE(chased.linesShown().empty());
  EXPECT_EQ(chased.text("Selected_Item"), "BlankPaper");
  EXPECT_FALSE(chased.flag("Studio_TypewriterUsed"));
}

// The whole cut-scene, click by click: clicks before a step's code is set and clicks in
// the pause corner are lost; the sounds follow the effects option.
TEST(StudyTypewriter, TheCutsceneTypesTheNote) {
  // The cut-scene runs twice, with sound effects on and off. Only the played sounds differ between
  // the two runs.
  for (bool effects : {true, false}) {
    RoomHarness room(kStudy, {{"OPT_SFXEnabled", effects}, {"Can_Save", true}});
    room.selectItem("BlankPaper");
    room.clickRegion(TYPEWRITER);
    const double start = room.now();
    // `at(ms)` waits until `ms` milliseconds after the click that started the cut-scene, whatever
    // time earlier waits have used.
    auto at = [&](double ms) { room.wait(ms - (room.now() - start)); };
    // The click takes the blank sheet straight away: it enters the cut-scene, blocks saving, marks
    // the typewriter used, removes the item, and shows the sheet. At this point two selection
    // evaluations have been recorded.
    EXPECT_TRUE(room.flag("Cutscene"));
    EXPECT_FALSE(room.flag("Can_Save"));
    EXPECT_TRUE(room.flag("Studio_TypewriterUsed"));
    EXPECT_EQ(room.text("Selected_Item"), "none");
    EXPECT_EQ(firstArgument(room, "_customBlock_SCENERemoveItemFromInv"), "BlankPaper");
    EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), 2);
    EXPECT_EQ(room.sceneActor(SHEET)->alpha(), 1);
    EXPECT_EQ(room.cutsceneLines().back(), firstLineOf(SceneEvents_36::TYPEWRITER_STARTS));

    room.clickAt({100, 100});  // too early: the code is not set yet
    EXPECT_EQ(script(room)->_CutsceneDialog, 0);
    // The step code 1 becomes readable between 0 and 520 ms after the start.
    at(520);
    EXPECT_EQ(script(room)->_CutsceneDialog, 1);
    room.clickAt({450, 240});  // the pause corner
    EXPECT_EQ(script(room)->_CutsceneDialog, 1);
    // A click outside the pause corner advances the cut-scene: the counter drops back to 0 and the
    // current dialog is stopped once.
    room.clickAt({450, 100});
    EXPECT_EQ(script(room)->_CutsceneDialog, 0);
    EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_StopCutsceneDialog"), 1);
    const double click1 = room.now();
    // About 520 ms after the advance, the keys move at medium speed and, with effects on, loop
    // 1217 on channel 18.
    room.wait(520);
    EXPECT_TRUE(typewriterMode(room, "_MoveMed"));
    EXPECT_EQ(playedOn(room, 18, "loop"), effects ? std::vector<std::string>{"1217"} : std::vector<std::string>{});
    room.wait(1000);
    EXPECT_EQ(room.cutsceneLines().back(), firstLineOf(chainOfStep(1)));
    // The next dialog line is sent about 1500 ms after the click, within 30 ms either way.
    const auto uhm = room.messageTimes("Dialog_Behaviour", "_customEvent_CutsceneDialog").back();
    EXPECT_NEAR(uhm - click1, 1500, 30);
    room.wait(520);
    EXPECT_EQ(script(room)->_CutsceneDialog, 2);

    // Advancing from code 2 speeds the keys up, loops 1216 on channel 19 and fades channel 18 out,
    // with the sounds only when effects are on.
    room.clickAt({100, 100});
    EXPECT_TRUE(typewriterMode(room, "_MoveFast"));
    EXPECT_EQ(room.cutsceneLines().back(), firstLineOf(chainOfStep(2)));
    EXPECT_EQ(playedOn(room, 19, "loop"), effects ? std::vector<std::string>{"1216"} : std::vector<std::string>{});
    EXPECT_EQ(playedOn(room, 18, "fadeOut").size(), effects ? 1u : 0u);
    room.wait(520);
    EXPECT_EQ(script(room)->_CutsceneDialog, 3);

    // Advancing from code 3 spawns a shadow actor of type 381 within 520 ms. The shadow is kept
    // here so its fade can be checked later.
    room.clickAt({100, 100});
    const double click3 = room.now();
    room.wait(520);
    ActorPtr shadow = script(room)->_Shadow;
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->typeID, 381);
    // 3000 ms later the sheet is in its finished pose and place, the same ones entry restores. The
    // typewriter is idle and, with effects on, 1218 has played on channel 18.
    room.wait(3000);
    ActorPtr sheet = room.sceneActor(SHEET);
    EXPECT_EQ(sheet->getAnimation(), "Complete");
    EXPECT_DOUBLE_EQ(sheet->getX(), 263);
    EXPECT_DOUBLE_EQ(sheet->getY(), 150);
    EXPECT_FALSE(typewriterMode(room, "_MoveFast"));
    EXPECT_EQ(room.sceneActor(TYPEWRITER_ACTOR)->getAnimation(), "Idle");
    EXPECT_EQ(playedOn(room, 18), effects ? std::vector<std::string>{"1218"} : std::vector<std::string>{});
    EXPECT_EQ(room.cutsceneLines().back(), firstLineOf(chainOfStep(3)));
    // The line for step 3 follows that click by about 3500 ms; its counter value 4 is set about
    // 520 ms later.
    EXPECT_NEAR(room.messageTimes("Dialog_Behaviour", "_customEvent_CutsceneDialog").back() - click3, 3500, 30);
    room.wait(1000);
    EXPECT_EQ(script(room)->_CutsceneDialog, 4);
    EXPECT_LT(shadow->alpha(), 0.05) << "the shadow has faded out";

    // The last click ends the cut-scene about 300 ms after the dialog stops, measured from the
    // recorded write of Cutscene. Saving is allowed again.
    room.clickAt({100, 100});
    room.wait(320);
    EXPECT_FALSE(room.flag("Cutscene"));
    EXPECT_TRUE(room.flag("Can_Save"));
    const double stopped = room.messageTimes("Dialog_Behaviour", "_customEvent_StopCutsceneDialog").back();
    EXPECT_NEAR(room.records.writesOf("Cutscene").back().at - stopped, 300, 10);
    // After the cut-scene the typewriter now hands over the page, as on a later visit.
    room.clickRegion(TYPEWRITER);
    EXPECT_TRUE(room.flag("JournalPage04_PickedUp"));
  }
}

// ---- The desk drawer -------------------------------------------------------------------

TEST(StudyDrawer, TheLockedDrawerMostlySaysItIsLocked) {
  RoomHarness room(kStudy);
  // Each of the 60 clicks must show one of the two locked replies. The keyhole hint must appear at
  // least once, and the plain "locked" line more than three times as often.
  for (int i = 0; i < 60; ++i) room.clickRegion(DESK_DRAWER);
  int locked = 0, keyhole = 0;
  for (const auto& line : room.linesShown()) {
    if (line == Said("It's locked")) ++locked;
    if (line == Said("There is a keyhole in this drawer, I wonder", "where the key is...")) ++keyhole;
  }
  EXPECT_EQ(locked + keyhole, 60);
  EXPECT_GT(keyhole, 0);
  EXPECT_GT(locked, keyhole * 3);
}

TEST(StudyDrawer, TheKeyOpensItAndTheToolsAreTakenOneByOne) {
  // Using the key starts the unlocking cut-scene at once. The key is removed and the drawer is
  // marked open, but unlike the typewriter no selection evaluation is sent.
  RoomHarness room(kStudy, {{"OPT_SFXEnabled", true}});
  room.selectItem("StudioDrawerKey");
  room.clickRegion(DESK_DRAWER);
  EXPECT_TRUE(room.flag("Cutscene"));
  EXPECT_FALSE(room.flag("Can_Save"));
  EXPECT_TRUE(room.flag("StudioDrawer_Open"));
  EXPECT_EQ(room.text("Selected_Item"), "none");
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), 0);
  EXPECT_EQ(firstArgument(room, "_customBlock_SCENERemoveItemFromInv"), "StudioDrawerKey");
  EXPECT_EQ(room.cutsceneLines().back(), firstLineOf(SceneEvents_36::DRAWER_UNLOCKS));
  // The unlock chain uses counter codes 10 and 11, each readable within 520 ms of the line before
  // it.
  room.wait(520);
  EXPECT_EQ(script(room)->_CutsceneDialog, 10);
  room.clickAt({100, 100});
  EXPECT_EQ(room.cutsceneLines().back(), firstLineOf(chainOfStep(10)));
  room.wait(520);
  EXPECT_EQ(script(room)->_CutsceneDialog, 11);
  room.clickAt({100, 100});
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_StopCutsceneDialog"), 1);
  const double clicked = room.messageTimes("Dialog_Behaviour", "_customEvent_StopCutsceneDialog").back();
  // Waits until 980 ms after the dialog stop. No opened-drawer actor exists yet; one exists 30 ms
  // later, so it appears between 980 and 1010 ms, at (218, 212), with sound 1178 on channel 18.
  room.wait(clicked + 980 - room.now());
  EXPECT_TRUE(room.actorsOfType(OPENED_DRAWER_TYPE).empty());
  room.wait(30);
  ASSERT_EQ(room.actorsOfType(OPENED_DRAWER_TYPE).size(), 1u);
  EXPECT_DOUBLE_EQ(room.actorsOfType(OPENED_DRAWER_TYPE)[0]->getX(), 218);
  EXPECT_DOUBLE_EQ(room.actorsOfType(OPENED_DRAWER_TYPE)[0]->getY(), 212);
  EXPECT_EQ(playedOn(room, 18), std::vector<std::string>{"1178"});
  room.wait(1000);
  EXPECT_EQ(room.cutsceneLines().back(), firstLineOf(chainOfStep(11)));
  // The final click ends the cut-scene within 320 ms and re-enables saving.
  room.wait(520);
  room.clickAt({100, 100});
  room.wait(320);
  EXPECT_FALSE(room.flag("Cutscene"));
  EXPECT_TRUE(room.flag("Can_Save"));

  // The open drawer gives up one tool per click, hammer first and then screwdriver, each with an
  // add-with-effect message. A third click finds it empty.
  room.clickRegion(DESK_DRAWER);
  EXPECT_EQ(room.lastLine(), Said("I've found a small hammer in here!"));
  EXPECT_EQ(room.text("ShowItem_Animation"), "Hammer_Inv");
  room.clickRegion(DESK_DRAWER);
  EXPECT_EQ(room.lastLine(), Said("There is also a screwdriver in the drawer! This", "will definitely be helpful!"));
  EXPECT_EQ(room.text("ShowItem_Animation"), "Screwdriver_Inv");
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_SCENEAddToInvWithEffect"), 2);
  room.clickRegion(DESK_DRAWER);
  EXPECT_EQ(room.lastLine(), Said("There is nothing else in here"));
  EXPECT_TRUE(room.flag("Hammer_PickedUp"));
  EXPECT_TRUE(room.flag("Screwdriver_PickedUp"));
}

TEST(StudyDrawer, ItemRepliesOnTheLockedAndTheOpenDrawer) {
  struct Case {
    bool open;
    const char* item;
    Said said;
  };
  // Each case is the drawer state, the held item and the expected reply. The key on the already
  // open drawer is tested separately below.
  const Case cases[] = {
      {true, "LetterOpener", Said("It's already open.")},
      {false, "LetterOpener", Said("The letter opener is too fragile to", "force the drawer open.")},
      {false, "Paperweight", Said("I can't open the drawer with this.")},
      {false, "BathroomKey", Said("It's already open.")},
      {true, "Rat", Said("That would be cruel!")},
      {false, "CarKey", Said("It's already open.")},
  };
  for (const auto& c : cases) {
    RoomHarness room(kStudy, {{"StudioDrawer_Open", c.open}});
    room.selectItem(c.item);
    room.clickRegion(DESK_DRAWER);
    EXPECT_EQ(room.lastLine(), c.said) << c.item;
    EXPECT_EQ(room.text("Selected_Item"), "none") << c.item;
  }
  // Using the key on an open drawer falls through to a random dialog with one evaluation and
  // starts no cut-scene.
  RoomHarness open(kStudy, {{"StudioDrawer_Open", true}});
  open.selectItem("StudioDrawerKey");
  open.clickRegion(DESK_DRAWER);
  EXPECT_EQ(open.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog"), 1);
  EXPECT_EQ(open.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), 1);
  EXPECT_EQ(open.text("Selected_Item"), "none");
  EXPECT_FALSE(open.flag("Cutscene"));
}

// ---- The other hotspots and the door ---------------------------------------------------

TEST(StudyHotspots, TheBooksAnswer) {
  // Each book region has its own examine line.
  const std::pair<int32_t, Said> books[] = {
      {SOME_BOOKS, Said("\"Computers for not-so-young people - Do not ", "fear the mouse, it's not a real rodent!\"")},
      {BOOKS, Said("\"Encyclopedia of woodworks\" - Uncle used to be a carpenter", "when he was younger.")},
      {MORE_BOOKS, Said("\"A game of chairs\". I remember these novels. 8 books,",
                        "each 1000 pages long and it's not finished yet!")},
      {EVEN_MORE_BOOKS, Said("\"Encyclopaedia of the human body - Body parts from the A", "to the Z\"")},
      {UNBELIEVABLE_BOOKS, Said("\"How to cope with murder\" - Books on how to overcome", "grief from past actions.")},
      {FICTION_BOOKS, Said("\"The fantastic tales of Margulatis\" - Just a fiction novel.")},
  };
  // Each item gives the same reply on every book region.
  const std::pair<const char*, Said> items[] = {
      {"Honey", Said("What's the point? It will just stick", "the pages together.")},
      {"Matches", Said("The whole house will catch fire if I do that...")},
      {"Scissors", Said("There is no reason to cut them.")},
      {"Glue", Said("What's the point? It will just stick", "the pages together.")},
  };
  RoomHarness room(kStudy);
  for (const auto& [region, said] : books) {
    room.clickRegion(region);
    EXPECT_EQ(room.lastLine(), said) << region;
    for (const auto& [item, reply] : items) {
      room.selectItem(item);
      room.clickRegion(region);
      EXPECT_EQ(room.lastLine(), reply) << region << " " << item;
      EXPECT_EQ(room.text("Selected_Item"), "none");
    }
  }
  // Six regions times four item uses gives 24 evaluations; the plain examine clicks send none.
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), 24);
}

TEST(StudyHotspots, TheWindowTheBookcaseDrawersAndTheBills) {
  struct Case {
    int32_t region;
    const char* item;
    Said said;
  };
  // An item of "none" means the hotspot is clicked with nothing held.
  const Case cases[] = {
      {WINDOW, "none", Said("Metal bars are installed in front of the window.", "When did they become so paranoid?")},
      {WINDOW, "Shovel", Said("Even if I break the window, those metal", "bars are blocking the way out.")},
      {WINDOW, "Brick", Said("Even if I break the window, those metal", "bars are blocking the way out.")},
      {BOOKCASE_DRAWERS, "none", Said("Nothing interesting in these drawers.")},
      {BOOKCASE_DRAWERS, "Screwdriver", Said("I don't see any screws.")},
      {BOOKCASE_DRAWERS, "StudioDoorKey", Said("They are already open.")},
      {BOOKCASE_DRAWERS, "Rat", Said("That would be cruel!")},
      {BILLS, "none", Said("Just a bunch of old bills.")},
  };
  RoomHarness room(kStudy);
  for (const auto& c : cases) {
    room.selectItem(c.item);
    room.clickRegion(c.region);
    EXPECT_EQ(room.lastLine(), c.said) << c.region << " " << c.item;
  }
  // A hammer on the bills has no reply of its own, so it falls through to a random dialog.
  room.selectItem("Hammer");
  room.clickRegion(BILLS);
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog"), 1);
  EXPECT_EQ(room.text("Selected_Item"), "none");
}

TEST(StudyHotspots, TheBustAndTheLetterOpenerAreTakenForGood) {
  RoomHarness room(kStudy);
  // The bust's centre is read before the click, because taking the bust removes its region.
  const Point bust = *room.centreOfRegion(BUST);
  room.clickRegion(BUST);
  EXPECT_TRUE(room.flag("Paperweight_PickedUp"));
  EXPECT_FALSE(room.regionExists(BUST));
  EXPECT_FALSE(room.sceneActor(BUST_ACTOR));
  EXPECT_EQ(room.text("ShowItem_Animation"), "Paperweight_Inv");
  EXPECT_EQ(room.lastLine(), Said("Despite the size, this decorative bust", "is pretty heavy."));
  // Keeps the last add-with-effect message. Its coordinates must lie within 1 of the bust's
  // centre, so the item flies from where the bust stood.
  game_testing::Message add;
  for (const auto& m : room.records.messages)
    if (m.name == "_customBlock_SCENEAddToInvWithEffect") add = m;
  ASSERT_TRUE(add.args);
  EXPECT_EQ(add.args->get(0).toString(), "Paperweight");
  EXPECT_NEAR(add.args->get(1).toFloat(), bust.x, 1);
  EXPECT_NEAR(add.args->get(2).toFloat(), bust.y, 1);
  room.hoverRegion(LETTER_OPENER);
  room.clickRegion(LETTER_OPENER);
  EXPECT_TRUE(room.flag("LetterOpener_PickedUp"));
  EXPECT_FALSE(room.sceneActor(LETTER_OPENER_ACTOR));
  EXPECT_EQ(room.lastLine(), Said("A letter opener. I'll take it."));
  // The bust's old spot now has no hotspot, so the label there reads "null".
  room.hoverAt(bust);
  EXPECT_EQ(room.label(), "null");

  // After re-entering, neither region is rebuilt. The trace check shows no message was refused for
  // lack of an actor.
  room.reenter();
  EXPECT_FALSE(room.regionExists(BUST));
  EXPECT_FALSE(room.regionExists(LETTER_OPENER));
  // The removed hotspots get no listener, so nothing is refused for want of a region.
  for (const auto& trace : room.traces.messages()) EXPECT_EQ(trace.find("actor"), std::string::npos) << trace;
}

TEST(StudyHotspots, TheLampBeforeAndAfterItsWireIsCut) {
  struct Case {
    bool cut;
    const char* item;
    Said said;
  };
  // Each case is whether the wire is cut, the held item and the expected reply.
  const Case cases[] = {
      {false, "none", Said("Pressing the switch does nothing.", "It must be broken.")},
      {true, "none", Said("The lamp is beyond repair now.")},
      {true, "Pliers", Said("I've already cut the wire.")},
      {false, "Hammer", Said("It's already broken.")},
      {true, "Screwdriver", Said("I have no time to try and fix it.")},
      {false, "Batteries", Said("It's not battery powered.")},
      {true, "Gloves", Said("I have no time to try and fix it.")},
      {false, "Scissors", Said("I can't cut the wire with this,", "it's not strong enough.")},
      {true, "Scissors", Said("I've already cut the wire.")},
  };
  for (const auto& c : cases) {
    RoomHarness room(kStudy, {{"StudioWire_PickedUp", c.cut}});
    room.selectItem(c.item);
    room.clickRegion(LAMP);
    EXPECT_EQ(room.lastLine(), c.said) << c.cut << " " << c.item;
    EXPECT_EQ(room.text("Selected_Item"), "none");
    // A click with no item sends no evaluation; any held item sends exactly one.
    EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"),
              std::string(c.item) == "none" ? 0 : 1);
  }
}

TEST(StudyHotspots, ThePliersCutTheWireAndJoinItToTheCorridorsWire) {
  // When the corridor's wire is already held, the two wires are joined: the held wire is removed
  // once and "Wires" is added instead of "Wire". In both cases the add message carries coordinates
  // 0,0.
  for (bool corridorWire : {false, true}) {
    RoomHarness room(kStudy, {{"CorridorWire_PickedUp", corridorWire}});
    room.selectItem("Pliers");
    room.clickRegion(LAMP);
    EXPECT_TRUE(room.flag("StudioWire_PickedUp"));
    EXPECT_EQ(room.lastLine(), Said("I've cut the wire from the lamp... it wasn't working", "anyway."));
    EXPECT_EQ(room.text("ShowItem_Animation"), corridorWire ? "Wires_Inv" : "Wire_Inv");
    EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_SCENERemoveItemFromInv"), corridorWire ? 1 : 0);
    std::vector<std::string> added;
    for (const auto& m : room.records.messages)
      if (m.name == "_customBlock_SCENEAddToInvWithEffect")
        added.push_back(m.args->get(0).toString() + "@" + m.args->get(1).toString() + "," + m.args->get(2).toString());
    EXPECT_EQ(added, std::vector<std::string>{corridorWire ? "Wires@0,0" : "Wire@0,0"});
    EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), 1);
    EXPECT_EQ(room.text("Selected_Item"), "none");
  }
}

TEST(StudyHotspots, TheDoorLeadsToTheCorridor) {
  // The door sets the door-close flag, which the next entry plays and clears. It also plays one
  // sound, names the corridor as the next scene and switches to scene 107 with a 0.5 s leave.
  RoomHarness room(kStudy);
  room.clickRegion(DOOR);
  EXPECT_TRUE(room.flag("Sound_DoorClose"));
  EXPECT_EQ(room.soundsPlayed(), std::vector<std::string>{"430@10"});
  EXPECT_EQ(room.text("Next_Scene"), "Scene_Corridor3");
  EXPECT_EQ(room.switchedTo(), 107);
  ASSERT_FALSE(room.records.switches.empty());
  EXPECT_DOUBLE_EQ(room.records.switches[0].leaveSeconds, 0.5);
}

TEST(StudyHotspots, TheScrewdriverOnTheDoorHintsUntilTheHandleIsTaken) {
  // While the door handle has not been taken, the screwdriver gets a hint line and leaves the
  // scene unchanged.
  RoomHarness hint(kStudy);
  hint.selectItem("Screwdriver");
  hint.clickRegion(DOOR);
  EXPECT_EQ(hint.lastLine(), Said("No screws here. I should check the", "other doors..."));
  EXPECT_EQ(hint.text("Selected_Item"), "none");
  EXPECT_EQ(hint.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), 1);
  EXPECT_EQ(hint.switchedTo(), 0);

  // With the handle already taken, the screwdriver gets no line, only one random dialog.
  RoomHarness taken(kStudy, {{"DoorHandle_PickedUp", true}});
  taken.selectItem("Screwdriver");
  taken.clickRegion(DOOR);
  EXPECT_TRUE(taken.linesShown().empty());
  EXPECT_EQ(taken.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog"), 1);
  EXPECT_EQ(taken.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), 1);
}

TEST(StudyHotspots, NothingAnswersDuringACutsceneAnExamineViewOrAPause) {
  // Each blocking state is tried alone. Clicking five hotspots must show no line, take no bust and
  // switch no scene.
  for (const char* state : {"Cutscene", "Examining", "paused"}) {
    RoomHarness room(kStudy);
    if (std::string(state) == "paused")
      room.pause();
    else
      room.setAttribute(state, rt::Value(true));
    for (int32_t region : {TYPEWRITER, DESK_DRAWER, BUST, LAMP, DOOR}) room.clickRegion(region);
    EXPECT_TRUE(room.linesShown().empty()) << state;
    EXPECT_FALSE(room.flag("Paperweight_PickedUp")) << state;
    EXPECT_EQ(room.switchedTo(), 0) << state;
  }
}

// ---- The chase death -------------------------------------------------------------------

// The death starts 500 ms after init: in the step stamped 490 (SceneTime.h).
constexpr double kDeathStarts = 490;

TEST(StudyDeath, AChaseReachingTheStudyEndsInTheChaseCodesDeath) {
  struct Case {
    rt::Value code;
    int32_t chaser;
    double strikeAt;
    const char* pose;
    double x, y;
    std::vector<std::string> steps;
    int cause;
    std::string counted;
    std::string strikeSound;
  };
  // Only the integer code 99 picks the type-150 chaser and its four footsteps. The code 100, an
  // empty value and the string "99" all give the type-67 chaser, a different strike time and pose,
  // no footsteps and different sounds.
  const Case cases[] = {
      {rt::Value(99), 150, 1400, "Animation 2", 72, 16, {"997", "997", "997", "997"}, 8, "998", "996"},
      {rt::Value(100), 67, 1600, "Death", 159, 44, {}, 9, "996", "1200"},
      {rt::Value(), 67, 1600, "Death", 159, 44, {}, 9, "996", "1200"},
      {rt::Value("99"), 67, 1600, "Death", 159, 44, {}, 9, "996", "1200"},
  };
  for (const auto& c : cases) {
    // A chase arriving in the study raises Cutscene immediately, so the bust click right after is
    // ignored.
    RoomHarness room(kStudy, {{"Chased", true}, {"ChaseState", c.code}, {"Can_Save", false}, {"OPT_BGMEnabled", true}});
    EXPECT_TRUE(room.flag("Cutscene")) << "the room is shut at once";
    room.clickRegion(BUST);
    EXPECT_FALSE(room.flag("Paperweight_PickedUp"));
    // No chaser exists at 470 ms but one exists by 510 ms, which fits the 490 ms start.
    room.wait(470 - room.now());
    EXPECT_FALSE(script(room)->_ChaseActor);
    room.wait(40);
    ActorPtr chaser = script(room)->_ChaseActor;
    ASSERT_TRUE(chaser);
    const double start = kDeathStarts;
    EXPECT_EQ(chaser->typeID, c.chaser);
    EXPECT_EQ(room.sceneActor(HIDDEN_BY_DEATH)->alpha(), 0);
    room.shout("_customEvent_ChaseDeath");  // once only
    // Waits until 150 ms after the case's strike time, counted from the death's start, then checks
    // the chaser's pose, position, layer and the strike sounds.
    room.wait(c.strikeAt + 150 - (room.now() - start));
    EXPECT_EQ(chaser->getAnimation(), c.pose);
    EXPECT_DOUBLE_EQ(chaser->getX(), c.x);
    EXPECT_NEAR(chaser->getY(), c.y, 0.01);
    EXPECT_EQ(chaser->getLayerName().toString(), "Noise");
    EXPECT_EQ(playedOn(room, 13), c.steps);
    EXPECT_EQ(playedOn(room, 14), std::vector<std::string>{c.strikeSound});
    EXPECT_EQ(playedOn(room, 3), std::vector<std::string>{"1070"});
    EXPECT_EQ(firstArgument(room, "_customBlock_DeathEffect"), "Normal");
    // 4000 ms later the death counter has been incremented exactly once, which confirms that the
    // extra ChaseDeath started no second death. The game-over music has played and scene 15 has
    // been switched to once.
    room.wait(4000);
    EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_Increment_Death_Counter"), 1);
    EXPECT_EQ(playedOn(room, 15), std::vector<std::string>{c.counted});
    EXPECT_EQ(playedOn(room, 2), std::vector<std::string>{"123"});
    EXPECT_EQ(room.text("BackgroundMusic"), "GameOver");
    ASSERT_EQ(room.records.switches.size(), 1u);
    EXPECT_EQ(room.records.switches[0].scene, 15);
    // Each link of the chain may land a step early (seven from the death's start).
    EXPECT_LE(room.records.switches[0].at - kDeathStarts, c.strikeAt + 4000);
    // The switch time must fall in the 80 ms window ending at strike time plus 4000 ms.
    EXPECT_GE(room.records.switches[0].at - kDeathStarts, c.strikeAt + 4000 - 80);
    // The room leaves with a 2 s leave time and sends no save. It does not touch the chase's music
    // channel, and it never writes the chase code, which keeps its incoming value.
    EXPECT_DOUBLE_EQ(room.records.switches[0].leaveSeconds, 2);
    EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_SaveGame"), 0);
    EXPECT_TRUE(room.records.soundsOn(1).empty()) << "the chase's music is left alone";
    EXPECT_TRUE(room.records.writesOf("ChaseState").empty()) << "the chase code is left as it came";
    EXPECT_EQ(room.attribute("ChaseState").toString(), c.code.toString());
  }
}

TEST(StudyDeath, TheStudyStartsNoChaseOfItsOwn) {
  // Even with the wires puzzle solved, a StartChase shout leaves the chase type at 0 and starts no
  // chase, cut-scene, chaser or sound within 3000 ms.
  RoomHarness room(kStudy, {{"WiresPuzzle_Solved", true}});
  room.shout("_customEvent_StartChase");
  room.wait(3000);
  EXPECT_EQ(script(room)->_ChaseType, 0);
  EXPECT_FALSE(room.flag("Chased"));
  EXPECT_FALSE(room.flag("Cutscene"));
  EXPECT_FALSE(script(room)->_ChaseActor);
  EXPECT_TRUE(room.soundsPlayed().empty());
}

}  // namespace study_test

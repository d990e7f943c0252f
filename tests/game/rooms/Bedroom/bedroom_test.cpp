// The aunt's bedroom (scene 28) as the player meets it: the wake-up and the journal
// remark, the door that waits for the journal, the drawer and what it holds, the
// journal taken before the phone, the replies, and a chase that follows the player in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/models/Actor.h"
#include "game/ids/ActorTypes.h"
#include "game/ids/Scenes.h"
#include "game/rooms/Bedroom/Ids.h"
#include "game/rooms/Bedroom/SceneEvents_28.h"
#include "runtime/List.h"
#include "support/game/RoomHarness.h"
#include "support/game/UpstairsRoomChecks.h"

namespace bedroom_test {

using game_testing::ActorPtr;
using game_testing::Point;
using game_testing::RoomHarness;
using game_testing::Said;
using namespace game_testing::upstairs;
using namespace scripts::bedroom;
using scripts::SceneEvents_28;

// Every harness in this file opens this scene. The switch targets checked below are compared as
// plain numbers.
constexpr int32_t kBedroom = scripts::kSceneBedroom;

// A visit after the wake-up, the journal taken and its first page read.
const RoomHarness::Attributes AWAKE = {{"JustWokeUp", true}, {"Bedroom_JournalDialogShow", true}};
// Starts from AWAKE and adds the given attributes through the upstairs helper with, so each test
// names only what differs from an ordinary awake visit.
RoomHarness::Attributes awakeWith(const RoomHarness::Attributes& more) { return with(AWAKE, more); }

// The room's cut-scenes: the first box of each, and the second box each click brings.
struct Cutscenes {
  // Each field is a whole box as Said holds it, so the tests compare both lines of a box at once.
  Said wakeUp, wakeUpSecond, remark, remarkSecond;
};
// Reads the expected lines from the room's own tables instead of spelling them out. The cut-scene
// tests therefore check order and timing, not wording.
Cutscenes cutscenesOf(const RoomHarness& room) {
  // roomAs casts the harness's room to the bedroom script so its tables can be read.
  const auto tables = room.roomAs<SceneEvents_28>()->tables();
  // Only the first cut-scene's steps are used. Step 0's follow-up is the wake-up's second box and
  // step 2's is the remark's; step 1 is not read.
  const auto& steps = tables.cutscenes.at(0);
  // Timeline 0 opens the wake-up and timeline 1 the remark; firstLineOf takes the first box each
  // one shows.
  return {firstLineOf(tables.timelines.at(0)), firstLineOf(steps[0].then), firstLineOf(tables.timelines.at(1)),
          firstLineOf(steps[2].then)};
}

// ---- The cut-scenes -------------------------------------------------------------------

TEST(BedroomWakeUp, TwoBoxesMovedOnByClicksThenTheRoomIsThePlayers) {
  // JustWokeUp is off and the remark is already marked shown, so this visit plays the wake-up. The
  // room sets JustWokeUp itself on entry and goes into cut-scene mode.
  RoomHarness room(kBedroom, {{"JustWokeUp", false}, {"Bedroom_JournalDialogShow", true}, {"Can_Save", true}});
  EXPECT_TRUE(room.flag("JustWokeUp"));
  EXPECT_TRUE(room.flag("Cutscene"));
  // While the cut-scene runs, a hotspot under the pointer gives no label.
  room.hoverRegion(BED);
  EXPECT_EQ(room.label(), "null");
  // Nothing is shown at 3.9 s but the first box is up at 4.1 s, which pins the box's start between
  // the two.
  room.wait(3900);
  EXPECT_TRUE(room.cutsceneLines().empty());
  room.wait(200);
  const Cutscenes lines = cutscenesOf(room);
  ASSERT_EQ(room.cutsceneLines().size(), 1u);
  EXPECT_EQ(room.cutsceneLines()[0], lines.wakeUp);
  room.clickAt({200, 100});  // before the counter is set (4.5 s): nothing
  EXPECT_EQ(room.cutsceneLines().size(), 1u);
  room.wait(500);
  room.clickAt({440, 230});  // the pause corner never moves a cut-scene on
  EXPECT_EQ(room.cutsceneLines().size(), 1u);
  room.clickAt({440, 100});  // right of it, but above: it does
  ASSERT_EQ(room.cutsceneLines().size(), 2u);
  EXPECT_EQ(room.cutsceneLines()[1], lines.wakeUpSecond);
  // The second box also waits before a click counts. After 600 ms one click sends exactly one stop
  // message to the dialog.
  room.wait(600);
  room.clickAt({200, 100});
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_StopCutsceneDialog"), 1);
  // Cutscene stays set until the close finishes, and until then neither the music nor a save has
  // started.
  EXPECT_TRUE(room.flag("Cutscene"));
  EXPECT_TRUE(startedOn(room, 1).empty()) << "no music and";
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_SaveGame"), 0) << "no autosave on this visit";
  // 320 ms later the room is the player's: Cutscene clears, saving is allowed, loop 359 starts on
  // channel 1 and BackgroundMusic reads Ingame10.
  room.wait(320);
  EXPECT_FALSE(room.flag("Cutscene"));
  EXPECT_TRUE(room.flag("Can_Save"));
  EXPECT_EQ(startedOn(room, 1), (std::vector<std::string>{"359"}));
  EXPECT_EQ(room.text("BackgroundMusic"), "Ingame10");
}

TEST(BedroomWakeUp, TheRemarkFollowsTheFirstPageOnTheNextVisitOnly) {
  // With JustWokeUp already set and the remark not yet shown, the wake-up is skipped and the
  // remark opens within 450 ms.
  RoomHarness room(kBedroom, {{"JustWokeUp", true}, {"Bedroom_JournalDialogShow", false}});
  room.wait(450);
  const Cutscenes lines = cutscenesOf(room);
  ASSERT_EQ(room.cutsceneLines().size(), 1u);
  EXPECT_EQ(room.cutsceneLines()[0], lines.remark);
  // Each box waits about half a second before a click moves it on.
  room.wait(500);
  room.clickAt({200, 100});
  EXPECT_EQ(room.cutsceneLines().back(), lines.remarkSecond);
  room.wait(550);
  room.clickAt({200, 100});
  room.wait(320);
  EXPECT_FALSE(room.flag("Cutscene"));
  // Finishing the remark sets Bedroom_JournalDialogShow, the flag that keeps it from playing
  // again.
  EXPECT_TRUE(room.flag("Bedroom_JournalDialogShow"));
  // After reentering, the count is still the two boxes from the first visit, so nothing was added.
  room.reenter();
  room.wait(1000);
  EXPECT_EQ(room.cutsceneLines().size(), 2u) << "nothing new on the next visit";
  EXPECT_FALSE(room.flag("Cutscene"));
}

// ---- Entry ----------------------------------------------------------------------------

TEST(BedroomEntry, MusicOnlyWhenItIsNotPlayingAndNoChaseRuns) {
  // One row per entry state: the music already playing, whether a chase runs, and the loops
  // expected on channel 1.
  struct Case {
    const char* music;
    bool chased;
    std::vector<std::string> loops;
  };
  // Loop 359 starts unless Ingame10 already plays or a chase runs. Ingame11 and an unchased Chase
  // both get it; the chased row gets nothing.
  const Case cases[] = {
      {"Ingame10", false, {}}, {"Ingame11", false, {"359"}}, {"Chase", false, {"359"}}, {"Chase", true, {}}};
  for (const auto& c : cases) {
    // A fresh harness per row, so no loop from an earlier row is counted.
    RoomHarness room(kBedroom, awakeWith({{"BackgroundMusic", c.music}, {"Chased", c.chased}}));
    EXPECT_EQ(startedOn(room, 1), c.loops) << c.music << c.chased;
  }
}

TEST(BedroomEntry, TheDoorClosesBehindThePlayerAndTheRoomKeepsWhatWasTaken) {
  // Sound_DoorClose set on entry means the player came in through the door.
  RoomHarness room(kBedroom, awakeWith({{"Sound_DoorClose", true}, {"Can_Save", true}}));
  // The room plays 429 on channel 11 and clears the flag, so the sound plays once per entry.
  EXPECT_EQ(startedOn(room, 11), (std::vector<std::string>{"429"}));
  EXPECT_FALSE(room.flag("Sound_DoorClose"));
  // The open-drawer actor exists but is hidden with alpha 0. Opening the drawer shows it by
  // setting alpha to 1 rather than by adding an actor.
  EXPECT_DOUBLE_EQ(room.sceneActor(OPEN_DRAWER_ACTOR)->alpha(), 0) << "the drawer is shut";
  EXPECT_TRUE(room.sceneActor(JOURNAL_ACTOR)) << "the journal lies on the chest";
  // With Can_Save set, the autosave comes after a short delay, so it is checked after 150 ms.
  room.wait(150);
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_SaveGame"), 1);

  // A second harness with the drawer open and the journal taken: the room rebuilds from the flags
  // alone, with the drawer shown and no journal actor.
  RoomHarness later(kBedroom, awakeWith({{"BedroomDrawer_Open", true}, {"Journal_PickedUp", true}}));
  EXPECT_DOUBLE_EQ(later.sceneActor(OPEN_DRAWER_ACTOR)->alpha(), 1);
  EXPECT_FALSE(later.sceneActor(JOURNAL_ACTOR));
}

// ---- Hotspots -------------------------------------------------------------------------

TEST(BedroomHotspots, RepliesWithAndWithoutAnItem) {
  // Each row gives a region, the item held ("none" for empty hands), extra state and the exact box
  // expected.
  struct Case {
    int32_t region;
    const char* item;
    RoomHarness::Attributes state;
    Said reply;
  };
  // The scissors row needs FlatMonkey in Inventory3. The chest rows take the journal first,
  // because while it lies there every item on the chest is refused.
  const Case cases[] = {
      {BED, "none", {}, {"This bed has definitely seen better days."}},
      {BED, "Screwdriver", {}, {"I have no reason to break it."}},
      {BED, "Beetle", {}, {"There are already enough bed bugs there."}},
      {BED,
       "Scissors",
       {{"Inventory3", listValue({"FlatMonkey"})}},
       {"The pillow fill doesn't suit my needs. ", "There must be something better somewhere else."}},
      {CURTAIN, "none", {}, {"It's dark now, I must have been asleep for a few hours"}},
      {CURTAIN, "Brick", {}, {"Even if I break the window, metal bars are", "blocking the way out."}},
      {MIRROR, "none", {}, {"An old mirror"}},
      {MIRROR, "Wrench", {}, {"I don't need more bad luck!"}},
      {MIRROR, "Hairpiece", {}, {"I look funny wearing uncle's hairpiece."}},
      {DRAWERS, "none", {}, {"Just some old clothes in here."}},
      {DRAWERS, "Sock", {}, {"I'm trying to get out of here,", "I don't want to stay..."}},
      {DRAWER, "Hammer", {}, {"This hammer is not heavy enough to break it."}},
      {DRAWER, "Hammer", {{"BedroomDrawer_Open", true}}, {"It's already open."}},
      {DRAWER, "CarKey", {}, {"There is no keyhole."}},
      {DRAWER, "LetterOpener", {{"BedroomDrawer_Open", true}}, {"It's already open."}},
      {DRAWER, "Rat", {}, {"That would be cruel!"}},
      {CHEST, "none", {{"Journal_PickedUp", true}}, {"The chest won't open!"}},
      {CHEST, "Paperweight", {{"Journal_PickedUp", true}}, {"It's no use, it won't break!"}},
      {CHEST, "Brick", {{"Journal_PickedUp", true}}, {"It's no use, it won't open!"}},
      {DOOR, "Screwdriver", {}, {"There are no screws on this side..."}},
  };
  // Every reply leaves Selected_Item at none, so the held item is put back after each use.
  for (const auto& c : cases) {
    RoomHarness room(kBedroom, awakeWith(c.state));
    room.selectItem(c.item);
    room.clickRegion(c.region);
    EXPECT_EQ(room.lastLine(), c.reply) << c.region << " " << c.item;
    EXPECT_EQ(room.text("Selected_Item"), "none");
  }
}

// Items no row names, the scissors without the flat monkey and any item on the chest
// while the journal lies there get a random refusal and are put back.
TEST(BedroomHotspots, OtherItemsAreRefused) {
  struct Case {
    int32_t region;
    const char* item;
  };
  // The scissors lack the flat monkey and the hammer meets the journal still lying on the chest.
  // Glue on the mirror and the hammer on the door have no row.
  for (const auto& c : {Case{BED, "Scissors"}, Case{CHEST, "Hammer"}, Case{MIRROR, "Glue"}, Case{DOOR, "Hammer"}}) {
    RoomHarness room(kBedroom, AWAKE);
    room.selectItem(c.item);
    room.clickRegion(c.region);
    // A refusal is two messages, a random dialog and an item re-evaluation; the room writes no
    // line of its own.
    EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog"), 1) << c.region;
    EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), 1) << c.region;
    EXPECT_TRUE(room.linesShown().empty()) << c.region;
    // Using an item on the chest does not pick up the journal.
    EXPECT_TRUE(room.sceneActor(JOURNAL_ACTOR)) << "the journal stays";
  }
}

TEST(BedroomHotspots, TheStuckDrawerHintsThenOpensWithTheLetterOpener) {
  // Sound effects are on, so the drawer's opening sound can be checked on channel 18.
  RoomHarness room(kBedroom, awakeWith({{"OPT_SFXEnabled", true}}));
  int hints = 0;
  // The empty-handed reply is random between the hint and the stuck line. Thirty clicks are
  // expected to hit both, so the hint count is only bounded strictly between 0 and 30.
  for (int i = 0; i < 30; ++i) {
    room.clickRegion(DRAWER);
    const Said said = room.lastLine();
    // The hint is matched on its first line alone.
    if (said.first == "I can see what's holding the drawer, maybe ")
      ++hints;
    else
      EXPECT_EQ(said, Said("The drawer is stuck. I think something", "inside is preventing me to open it..."));
  }
  EXPECT_GT(hints, 0);
  EXPECT_LT(hints, 30);

  // The letter opener sets the flag, shows the hidden drawer actor, plays 1178 on channel 18 and
  // sends the item back for one re-evaluation.
  room.selectItem("LetterOpener");
  room.clickRegion(DRAWER);
  EXPECT_EQ(room.lastLine(), Said("It's open now!"));
  EXPECT_TRUE(room.flag("BedroomDrawer_Open"));
  EXPECT_DOUBLE_EQ(room.sceneActor(OPEN_DRAWER_ACTOR)->alpha(), 1);
  EXPECT_EQ(startedOn(room, 18), (std::vector<std::string>{"1178"}));
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), 1);

  // Later clicks empty the drawer in order: the brush, then the paper, then a fixed reply however
  // often it is clicked.
  const std::vector<Said> takes = {{"A face brush, hmmm I might be able to use this somewhere..."},
                                   {"There are a few blank A4 sheets. I've taken them,", "they might come in handy."},
                                   {"There is nothing else in the drawer"},
                                   {"There is nothing else in the drawer"}};
  for (const auto& said : takes) {
    room.clickRegion(DRAWER);
    EXPECT_EQ(room.lastLine(), said);
  }
  // Only the two items reach the inventory with the add effect; the repeated replies add nothing.
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_SCENEAddToInvWithEffect"), 2);
  EXPECT_TRUE(room.flag("Brush_PickedUp"));
  EXPECT_TRUE(room.flag("BlankPaper_PickedUp"));
  // The show animation names the last item taken.
  EXPECT_EQ(room.text("ShowItem_Animation"), "BlankPaper_Inv");
}

// With effects off the drawer still opens; only the sound on channel 18 is skipped.
TEST(BedroomHotspots, TheLetterOpenerOpensTheDrawerSilentlyWithEffectsOff) {
  RoomHarness room(kBedroom, awakeWith({{"OPT_SFXEnabled", false}}));
  room.selectItem("LetterOpener");
  room.clickRegion(DRAWER);
  EXPECT_TRUE(room.flag("BedroomDrawer_Open"));
  EXPECT_TRUE(startedOn(room, 18).empty());
}

TEST(BedroomHotspots, TheJournalGoesBeforeThePhoneAndStaysTaken) {
  // The phone is already held, so the journal is put in ahead of it.
  RoomHarness room(kBedroom, awakeWith({{"Inventory", listValue({"Phone"})}}));
  room.clickRegion(CHEST);
  EXPECT_EQ(room.lastLine(), Said("It's a file folder - could it be my uncle's? Yet most of the",
                                  "pages have been torn out, what could have happened to it?"));
  EXPECT_TRUE(room.flag("Journal_PickedUp"));
  // The journal actor is gone at once, while the inventory list changes only after the short wait.
  EXPECT_FALSE(room.sceneActor(JOURNAL_ACTOR));
  room.wait(100);
  EXPECT_EQ(listOf(room, "Inventory"), (std::vector<std::string>{"Journal", "Phone"}));
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_RefreshInv"), 1);

  // Without a phone the journal goes to the end of the list.
  RoomHarness noPhone(kBedroom, awakeWith({{"Inventory", listValue({"Hammer"})}}));
  noPhone.clickRegion(CHEST);
  noPhone.wait(100);
  EXPECT_EQ(listOf(noPhone, "Inventory"), (std::vector<std::string>{"Hammer", "Journal"})) << "no phone is made up";
}

// A full first page keeps its eight, the phone where it was: the journal goes where
// the inventory puts it, the second page.
TEST(BedroomHotspots, OnAFullFirstPageTheJournalGoesToTheNext) {
  // Eight items fill the first page, the phone among them.
  const std::vector<std::string> full{"Hammer", "Phone", "Matches", "Sock", "Thread", "Radio", "LetterOpener", "Brush"};
  RoomHarness room(kBedroom, awakeWith({{"Inventory", listValue(full)}, {"Inventory2", listValue({})}}));
  room.clickRegion(CHEST);
  room.wait(100);
  EXPECT_TRUE(room.flag("Journal_PickedUp"));
  // The first page is left exactly as it was and the journal alone fills the empty second page.
  EXPECT_EQ(listOf(room, "Inventory"), full);
  EXPECT_EQ(listOf(room, "Inventory2"), std::vector<std::string>{"Journal"});
}

// ---- The door -------------------------------------------------------------------------

TEST(BedroomDoor, WaitsForTheJournalAndItsFirstPageThenZoomsOut) {
  // AWAKE alone: journal not taken, page one not read.
  RoomHarness room(kBedroom, AWAKE);
  // The door answers by progress: first the journal must be taken, then its first page read, and
  // only then does it let the player leave.
  room.clickRegion(DOOR);
  EXPECT_EQ(room.lastLine(), Said("I should take a look around first..."));
  // setAttribute changes state mid-visit; the door checks the flags at each click.
  room.setAttribute("Journal_PickedUp", true);
  room.clickRegion(DOOR);
  EXPECT_EQ(room.lastLine(), Said("I feel I should take a look at the", "file folder I just picked up..."));
  room.setAttribute("JournalPage01_Read", true);
  room.clickRegion(DOOR);
  // The leave takes one second, and Next_Scene names the corridor as the destination.
  EXPECT_EQ(room.switchedTo(), 107);
  EXPECT_DOUBLE_EQ(room.records.switches.back().leaveSeconds, 1.0);
  EXPECT_EQ(room.text("Next_Scene"), "Scene_Corridor1");
  // Sound_DoorClose is left set for the next room, which plays and clears it as the entry test
  // shows on this side.
  EXPECT_TRUE(room.flag("Sound_DoorClose"));
  EXPECT_EQ(room.text("Dialog"), "none");
  // The door's zoom transition gets 10 as its number; the bed's gets 188.
  EXPECT_EQ(lastNumberArgument(room, "_customBlock_TransitionZoomEffect"), 10);
  // Door sound 428 plays at once and 430 follows within 520 ms.
  EXPECT_EQ(doorSounds(room), (std::vector<std::string>{"428"}));
  room.wait(520);
  EXPECT_EQ(doorSounds(room), (std::vector<std::string>{"428", "430"}));
}

// ---- A chase followed the player in ---------------------------------------------------

const RoomHarness::Attributes CHASED_IN =
    awakeWith({{"Chased", true}, {"Journal_PickedUp", true}, {"JournalPage01_Read", true}, {"ChaseState", 120}});

TEST(BedroomChase, FiveSecondsToHideThenTheChaserComes) {
  RoomHarness room(kBedroom, CHASED_IN);
  // The cut-scene begins between 4.9 and 5.1 s after entering, and ChaseState moves from 120 to
  // 200.
  room.wait(4900);
  EXPECT_FALSE(room.flag("Cutscene"));
  room.wait(200);
  EXPECT_TRUE(room.flag("Cutscene"));
  EXPECT_EQ(room.attribute("ChaseState").toFloat(), 200);
  // Within six more seconds one death is counted and a single switch goes to scene 15.
  room.wait(6000);
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_Increment_Death_Counter"), 1);
  ASSERT_EQ(room.records.switches.size(), 1u);
  EXPECT_EQ(room.records.switches[0].scene, 15);
}

TEST(BedroomChase, TheBedHidesThePlayerAndTheTimerThenDoesNothing) {
  // Clicking the bed during the chase leaves for the under-bed scene through 107 with zoom 188,
  // leaves Sound_DoorClose unset and plays only 428.
  RoomHarness room(kBedroom, CHASED_IN);
  room.clickRegion(BED);
  EXPECT_EQ(room.text("Next_Scene"), "Scene_UnderBed");
  EXPECT_EQ(room.switchedTo(), 107);
  EXPECT_FALSE(room.flag("Sound_DoorClose"));
  EXPECT_EQ(lastNumberArgument(room, "_customBlock_TransitionZoomEffect"), 188);
  EXPECT_EQ(doorSounds(room), (std::vector<std::string>{"428"}));
}

TEST(BedroomChase, TheDoorLetsOnlyTheBedroomsOwnChaseThrough) {
  // With ChaseState 10 the door lets the player through as on an ordinary visit.
  RoomHarness own(
      kBedroom,
      awakeWith({{"Chased", true}, {"Journal_PickedUp", true}, {"JournalPage01_Read", true}, {"ChaseState", 10}}));
  own.clickRegion(DOOR);
  EXPECT_EQ(own.text("Next_Scene"), "Scene_Corridor1");

  // With ChaseState 120 the door switches nothing and sets ChaseState to 200 at once, the same
  // value the timer sets.
  RoomHarness other(kBedroom, CHASED_IN);
  other.clickRegion(DOOR);
  EXPECT_EQ(other.switchedTo(), 0);
  EXPECT_EQ(other.attribute("ChaseState").toFloat(), 200);
}

// Below code 100 the monster crawls in, otherwise the aunt; each slides into its pose
// and the death is counted once under its cause.
TEST(BedroomChase, TheChaseCodeChoosesTheChaser) {
  // One row per chase code: chaser type, kill time in ms, pose, end position, death cause and the
  // sound expected on channel 15.
  struct Case {
    rt::Value code;
    int32_t chaser;
    double killAt;
    const char* pose;
    double x, y;
    int cause;
    std::vector<std::string> counted;
  };
  // An empty ChaseState takes the same path as 100.
  const Case cases[] = {
      {rt::Value(99), 150, 1700, "Animation 2", 72, 16, 8, {"998"}},
      {rt::Value(100), 67, 1800, "Death", 159, 44, 9, {"996"}},
      {rt::Value(), 67, 1800, "Death", 159, 44, 9, {"996"}},
  };
  for (const auto& c : cases) {
    RoomHarness room(kBedroom, awakeWith({{"Chased", true}, {"ChaseState", c.code}}));
    room.shout("_customEvent_ChaseDeath");
    // at(ms) waits until ms after the first shout, so the checks below use times since that shout
    // rather than sums of waits.
    const double start = room.now();
    auto at = [&](double ms) { room.wait(ms - (room.now() - start)); };
    EXPECT_TRUE(room.flag("Cutscene"));
    // The wardrobe is hidden as soon as the death begins.
    EXPECT_DOUBLE_EQ(room.sceneActor(WARDROBE)->alpha(), 0);
    room.shout("_customEvent_ChaseDeath");  // once only
    at(c.killAt - 100);
    // Before the kill time nothing plays on channel 14 for type 150; for type 67 the check is
    // waived.
    EXPECT_TRUE(startedOn(room, 14).empty() || c.chaser == 67);
    at(c.killAt + 200);
    // The chaser is read from the script's _ChaseActor, which must exist 200 ms after the kill.
    ActorPtr chaser = room.roomAs<SceneEvents_28>()->_ChaseActor;
    ASSERT_TRUE(chaser);
    EXPECT_EQ(chaser->typeID, c.chaser);
    EXPECT_EQ(chaser->getAnimation(), c.pose);
    EXPECT_DOUBLE_EQ(chaser->getX(), c.x);
    EXPECT_DOUBLE_EQ(chaser->getY(), c.y);
    // About four seconds after the kill, one death is counted under the row's cause. Its sound
    // plays on channel 15 and one switch follows with a two-second leave.
    at(c.killAt + 4050);
    EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_Increment_Death_Counter"), 1);
    EXPECT_EQ(lastNumberArgument(room, "_customBlock_Increment_Death_Counter"), c.cause);
    EXPECT_EQ(startedOn(room, 15), c.counted);
    ASSERT_EQ(room.records.switches.size(), 1u);
    EXPECT_DOUBLE_EQ(room.records.switches[0].leaveSeconds, 2);
  }
}

TEST(BedroomChase, TheBedroomStartsNoChaseOfItsOwn) {
  // Even with Hall1_DoorBrokenFound set, StartChase here changes nothing: no Chased flag, chase
  // type 0 and no aunt actor after three seconds.
  RoomHarness room(kBedroom, awakeWith({{"Hall1_DoorBrokenFound", true}}));
  room.shout("_customEvent_StartChase");
  room.wait(3000);
  EXPECT_FALSE(room.flag("Chased"));
  EXPECT_EQ(room.roomAs<SceneEvents_28>()->_ChaseType, 0);
  EXPECT_TRUE(room.actorsOfType(scripts::actor::Aunt).empty());
}

}  // namespace bedroom_test

// The living room (scene 22) as the player meets it: the labels, the replies with and
// without items, the radio, the newspaper, the drawer's key, the plant from withered to
// pulled, the bookcase's way to the close-up, and the exits with and without a chase.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/models/Actor.h"
#include "game/ids/Scenes.h"
#include "game/rooms/LivingRoom/Ids.h"
#include "game/rooms/LivingRoom/SceneEvents_22.h"
#include "support/game/RoomHarness.h"

namespace {
// Named, so that the room's ids brought in below stay out of the other tests compiled
// in the same unit.
namespace living_room_test {

using game_testing::RoomHarness;
using game_testing::Said;

using namespace scripts::living_room;
// The scene every visit in this file loads; both the bare harness and LivingRoomVisit are built on
// it.
constexpr int32_t kLivingRoom = scripts::kSceneLivingRoom;
// Short names for the two exits, so that the label table and the exit tests read alike with the
// other region ids.
constexpr Region HALL = TO_HALL_DOOR, RIGHT = WAY_RIGHT;

// The attributes are taken by value, so the option is put at the front of a copy and the caller's
// list stays as it was.
RoomHarness::Attributes withEffects(RoomHarness::Attributes attributes) {
  attributes.insert(attributes.begin(), {"OPT_SFXEnabled", rt::Value(true)});
  return attributes;
}

// A visit without the random encounters, with the sound effects on.
struct LivingRoomVisit : RoomHarness {
  // With the default empty list a visit gets only the effects option; Encounters is switched off
  // in the body, after the harness has loaded the room with those attributes.
  explicit LivingRoomVisit(const Attributes& attributes = {}) : RoomHarness(kLivingRoom, withEffects(attributes)) {
    disable("Encounters");
  }
};

// The entry task, 100 ms after entry: the autosave when saving is allowed, then the room
// music (its loops) unless a chase runs or it plays already.
TEST(LivingRoom, TheEntrySavesAndStartsTheMusic) {
  // canSave and chased become Can_Save and Chased before entry, music is the BackgroundMusic
  // value, and sounds lists the expected loops as "sound@channel".
  struct Case {
    bool canSave, chased;
    const char* music;
    std::vector<std::string> sounds;
  };
  // Saving allowed and no music gives the save and two loops; "Ingame10" already playing with
  // saving off gives neither; a chase keeps the save but starts no loops.
  const Case cases[] = {
      {true, false, "none", {"359@1", "1005@4"}},
      {false, false, "Ingame10", {}},
      {true, true, "none", {}},
  };
  for (const auto& c : cases) {
    // The outer braces initialise the visit, the next pair is its Attributes list, and each inner
    // pair is one name and value.
    LivingRoomVisit room{{{"Can_Save", c.canSave}, {"Chased", c.chased}, {"BackgroundMusic", rt::Value(c.music)}}};
    // 150 ms passes the task's 100 ms mark, so both the save and the music have had their chance.
    room.wait(150);
    EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_SaveGame"), c.canSave ? 1 : 0) << c.music;
    std::vector<std::string> loops;
    // Only "loop" operations are kept; anything else on the sound record is left out of the
    // comparison.
    for (const auto& op : room.records.sounds)
      if (op.op == "loop") loops.push_back(std::to_string(op.sound) + "@" + std::to_string(op.channel));
    EXPECT_EQ(loops, c.sounds) << c.music << " chased " << c.chased;
  }
}

// A bare harness does here: only hovers are made, and no reply or sound is checked.
TEST(LivingRoom, EachHotspotShowsItsLabel) {
  RoomHarness room(kLivingRoom);
  // DRAWER's label is "Bookcase door", not "Drawer".
  const std::pair<int32_t, const char*> rows[] = {
      {HALL, "To hall"},        {BOOKCASE, "Bookcase"}, {DRAWER, "Bookcase door"}, {PLANT, "Plant"},
      {NEWSPAPER, "Newspaper"}, {RADIO, "Radio"},       {CURTAIN, "Curtain"},      {RIGHT, "Go right"},
  };
  for (auto [region, label] : rows) {
    room.hoverRegion(region);
    EXPECT_EQ(room.label(), label) << region;
  }
  // The test expects the text "null" at this point, where it finds no hotspot.
  room.hoverAt({240, 260});
  EXPECT_EQ(room.label(), "null");
}

// What the player reads, by hotspot, held item and the room's state. Items are put back
// after each reply; an item without a reply gets a random refusal.
TEST(LivingRoom, RepliesByHotspotItemAndState) {
  // item is "none" for empty hands; state is set before the item is picked; an empty first line
  // marks a row that expects a random refusal.
  struct Case {
    int32_t region;
    const char* item;
    std::vector<std::pair<std::string, rt::Value>> state;
    Said line;
  };
  const rt::Value yes(true), no(false);
  // The rows run in order on one visit, and what a row sets stays for the rows after it: the
  // CarKey and Rat rows still see the puzzle solved by the Hammer row above them, and the plant
  // rows step Mandrake_State through 0, 1, 2, 3 and 7, so Radio gets a refusal at state 0 but the
  // no-use line at state 1.
  const Case cases[] = {
      {CURTAIN, "none", {}, {"Metal bars are installed in front of the window.", "When did they become so paranoid?"}},
      {CURTAIN, "Brick", {}, {"Even if I break the window, metal bars", "are blocking the way out."}},
      {CURTAIN, "Scissors", {}, {"There is no point in cutting the curtain."}},
      {BOOKCASE,
       "none",
       {{"JournalPage02_Read", no}, {"JournalPage03_Read", yes}},
       {"Lots of books about all kinds of subjects are ", "in the bookcase. Uncle John really loved reading."}},
      {BOOKCASE,
       "none",
       {{"JournalPage02_Read", yes}, {"JournalPage03_Read", no}},
       {"Uncle's note was talking about a secret compartment", "in this bookcase, but I have no clue on what to do. "}},
      {BOOKCASE,
       "none",
       {{"JournalPage03_Read", yes}, {"Living1PuzzleSolved", yes}},
       {"Lots of books about all kinds of subjects are ", "in the bookcase. Uncle John really loved reading."}},
      {BOOKCASE, "Matches", {}, {"I don't want to set the house on fire...", "especially while I'm inside!"}},
      {BOOKCASE, "Magazine", {}, {"No, I like it, I don't want to put", "it in the bookcase."}},
      {BOOKCASE, "Glue", {}, {"It's not nice to ruin works of literature! "}},
      {DRAWER,
       "none",
       {{"Living1PuzzleSolved", no}},
       {"Something is holding the door,", "but I don't see any keyholes."}},
      {DRAWER, "Hammer", {{"Living1PuzzleSolved", no}}, {}},
      {DRAWER, "Hammer", {{"Living1PuzzleSolved", yes}}, {"No need to force it, it's already open."}},
      {DRAWER, "CarKey", {}, {"It's already open."}},
      {DRAWER, "Rat", {}, {"It would be cruel to close it in there!"}},
      {DRAWER, "none", {{"StudioDoorKey_PickedUp", yes}}, {"There is nothing else in the drawer."}},
      {PLANT, "Hammer", {{"Mandrake_State", rt::Value(0)}}, {"I don't want to break the vase."}},
      {PLANT, "MrBeef", {}, {"I don't think this will help the plant recover."}},
      {PLANT, "Scissors", {}, {"I have no reason to cut the plant. "}},
      {PLANT, "TeaCup1", {}, {"The empty cup won't help..."}},
      {PLANT, "Radio", {}, {}},
      {PLANT,
       "none",
       {{"Mandrake_State", rt::Value(1)}},
       {"Weird, I think the plant is starting to regain its", "color!"}},
      {PLANT, "TeaCup2", {}, {"I can't use these two items together"}},
      {PLANT, "Radio", {}, {"I can't use these two items together"}},
      {PLANT,
       "MrBeef",
       {{"Mandrake_State", rt::Value(2)}},
       {"The plant just managed to recover,", "I don't want to kill it!"}},
      {PLANT, "Scissors", {}, {"I won't need the scissors for this."}},
      {PLANT, "TeaCup3", {}, {"There is no need for this anymore."}},
      {PLANT, "none", {{"Mandrake_State", rt::Value(3)}}, {"There is only some dirt left in the vase."}},
      {PLANT, "Hair", {}, {"This isn't a great place for doing this..."}},
      {PLANT, "GluedMonkey", {}, {"This isn't a great place for doing this..."}},
      {PLANT, "TeaCup2", {}, {"There is no need for this anymore."}},
      {PLANT,
       "none",
       {{"Mandrake_State", rt::Value(7)}},
       {"It's a vase with some soil in it. There is a withered", "old plant in it."}},
      {PLANT, "Paperweight", {}, {}},
      {RADIO, "Hammer", {}, {}},
      {NEWSPAPER, "Hammer", {}, {}},
      {HALL, "Hammer", {}, {}},
  };
  // One visit serves every row, which is why their order and the state they leave behind matter.
  LivingRoomVisit room;
  for (const auto& c : cases) {
    // The state goes in before the item is selected and before the click.
    for (const auto& [name, value] : c.state) room.setAttribute(name, value);
    room.selectItem(c.item);
    // Both counters grow across rows, so each row compares against its own counts taken just
    // before its click.
    const int shownBefore = room.messageCount("Dialog_Behaviour", "_customEvent_DialogTrigger");
    const int refusalsBefore = room.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog");
    room.clickRegion(c.region);
    const std::string what = std::to_string(c.region) + " with " + c.item;
    // Refusal rows check only that the refusal count went up by one, since the refusal is random.
    if (c.line.first.empty()) {
      EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog"), refusalsBefore + 1) << what;
    } else {
      // The box reads the two lines when it draws (some replies write them after the
      // message), so the lines are read back as the box shows them.
      EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_DialogTrigger"), shownBefore + 1) << what;
      EXPECT_EQ(Said(room.text("Dialog"), room.text("Dialog2")), c.line) << what;
    }
    // Even after a refusal the held item must be back to "none".
    EXPECT_EQ(room.text("Selected_Item"), "none") << what;
    // No reply, with or without an item, may switch scenes; Hammer on the hall exit is one of
    // these rows.
    EXPECT_EQ(room.switchedTo(), 0) << what;
  }
}

// Three looks at state 0 show the long line, the short one, and the long one again.
TEST(LivingRoom, TheUntreatedPlantAlternatesItsTwoLines) {
  LivingRoomVisit room{{{"Mandrake_State", rt::Value(0)}}};
  for (int i = 0; i < 3; ++i) room.clickRegion(PLANT);
  // The escaped quotes belong to the shown text.
  const Said first{"There is a withered plant in the vase. A label beside it", "reads: \"Tibetan Vampiric Mandrake\""};
  EXPECT_EQ(room.linesShown(), (std::vector<Said>{first, {"I didn't know such a plant existed..."}, first}));
}

// The first look takes the radio; reentry rebuilds the room and neither the actor nor the region
// comes back.
TEST(LivingRoom, TheRadioIsTakenOnceAndStaysGone) {
  LivingRoomVisit room;
  room.clickRegion(RADIO);
  EXPECT_EQ(room.lastLine(), Said("An old radio. Haven't seen one of these in a while!"));
  EXPECT_TRUE(room.flag("Radio_PickedUp"));
  EXPECT_EQ(room.text("ShowItem_Animation"), "Radio_Inv");
  EXPECT_FALSE(room.regionExists(RADIO));
  // sceneActor gives nullptr once the actor has been removed.
  EXPECT_EQ(room.sceneActor(RADIO_ACTOR), nullptr);
  room.reenter();
  EXPECT_EQ(room.sceneActor(RADIO_ACTOR), nullptr);
  EXPECT_FALSE(room.regionExists(RADIO));
}

// One click files the page, sends the note pickup once and removes the actor; after reentry the
// test expects no label at this point.
TEST(LivingRoom, TheNewspaperGoesIntoTheFileFolder) {
  LivingRoomVisit room;
  room.clickRegion(NEWSPAPER);
  EXPECT_EQ(room.lastLine(),
            Said("It's an old newspaper from a couple of years ago.", "I've put it in my file folder."));
  EXPECT_TRUE(room.flag("JournalPage09_PickedUp"));
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_SceneNotePickup"), 1);
  EXPECT_EQ(room.sceneActor(NEWSPAPER_ACTOR), nullptr);
  room.reenter();
  EXPECT_FALSE(room.regionExists(NEWSPAPER));
  room.hoverAt({220, 210});
  EXPECT_EQ(room.label(), "null");
}

// With the puzzle solved before entry, the drawer already shows "Open" at (86, 144).
TEST(LivingRoom, TheSolvedPuzzleOpensTheDrawerWithTheKey) {
  LivingRoomVisit room{{{"Living1PuzzleSolved", true}}};
  EXPECT_EQ(room.sceneActor(DRAWER_ACTOR)->getAnimation(), "Open");
  EXPECT_DOUBLE_EQ(room.sceneActor(DRAWER_ACTOR)->getX(), 86);
  EXPECT_DOUBLE_EQ(room.sceneActor(DRAWER_ACTOR)->getY(), 144);
  room.clickRegion(DRAWER);
  EXPECT_EQ(room.lastLine(), Said("There is a key in the drawer!"));
  EXPECT_TRUE(room.flag("StudioDoorKey_PickedUp"));
  EXPECT_EQ(room.text("ShowItem_Animation"), "StudioDoorKey_Inv");
  room.clickRegion(DRAWER);
  EXPECT_EQ(room.lastLine(), Said("There is nothing else in the drawer."));
  // One add-with-effect for two clicks: the second look finds the key taken and adds nothing.
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_SCENEAddToInvWithEffect"), 1);
}

// Tea on the withered plant, a visit later it revives (not while chased), then it is
// pulled out; the next visits show it as it was left.
TEST(LivingRoom, ThePlantRevivesOnTheNextVisitAndCanBePulledOut) {
  // Chased starts false so that the first reentry's chase is set on purpose below.
  LivingRoomVisit room{{{"Mandrake_State", rt::Value(0)}, {"Chased", false}}};
  room.selectItem("TeaCup2");
  room.clickRegion(PLANT);
  EXPECT_EQ(room.lastLine(),
            Said("I've poured the liquid in the vase. I wonder if", "it will do anything to the plant..."));
  // Attributes come back as runtime values, so the state is compared through toFloat.
  EXPECT_EQ(room.attribute("Mandrake_State").toFloat(), 1);
  EXPECT_EQ(room.text("ShowItem_Animation"), "TeaCup1_Inv");
  EXPECT_EQ(room.text("Selected_Item"), "none");
  // Empty hands at state 1 give the regaining line.
  room.clickRegion(PLANT);
  EXPECT_EQ(room.lastLine(), Said("Weird, I think the plant is starting to regain its", "color!"));

  // Reentering while chased leaves the state at 1 and starts no cut-scene.
  room.setAttribute("Chased", rt::Value(true));
  room.reenter();
  EXPECT_EQ(room.attribute("Mandrake_State").toFloat(), 1) << "no revival during a chase";
  EXPECT_FALSE(room.flag("Cutscene"));

  // Reentering without the chase starts the revival at once: state 2, plant on "Animation 1", the
  // line shown by 1000 ms and the cut-scene over by 3000 ms.
  room.setAttribute("Chased", rt::Value(false));
  room.reenter();
  EXPECT_TRUE(room.flag("Cutscene"));
  EXPECT_EQ(room.attribute("Mandrake_State").toFloat(), 2);
  EXPECT_EQ(room.sceneActor(PLANT_ACTOR)->getAnimation(), "Animation 1");
  room.wait(1000);
  EXPECT_EQ(Said(room.text("Dialog"), room.text("Dialog2")),
            Said("Woah! That was quick! How did that plant recover", "so quickly?"));
  room.wait(2000);
  EXPECT_FALSE(room.flag("Cutscene"));

  // Pulling moves the state to 3, puts the plant on "Animation 0" and shows the mandrake item.
  room.clickRegion(PLANT);
  EXPECT_EQ(room.lastLine(), Said("The whole root came out with the plant as I pulled it!"));
  EXPECT_EQ(room.attribute("Mandrake_State").toFloat(), 3);
  EXPECT_EQ(room.sceneActor(PLANT_ACTOR)->getAnimation(), "Animation 0");
  EXPECT_EQ(room.text("ShowItem_Animation"), "Mandrake_Inv");

  // Setting the state and reentering checks that entry alone chooses the animation: 2 gives
  // "Animation 1", 3 gives "Animation 0".
  room.setAttribute("Mandrake_State", rt::Value(2));
  room.reenter();
  EXPECT_EQ(room.sceneActor(PLANT_ACTOR)->getAnimation(), "Animation 1");
  room.setAttribute("Mandrake_State", rt::Value(3));
  room.reenter();
  EXPECT_EQ(room.sceneActor(PLANT_ACTOR)->getAnimation(), "Animation 0");
}

// With the uncle's note read, the bookcase starts a cut-scene; a click outside the
// pause corner closes it and 1000 ms later the close-up's road begins.
TEST(LivingRoom, TheBookcaseLeadsToTheCloseUp) {
  // Can_Save starts true so that the cut-scene clearing it, and the switch setting it back, can
  // both be seen.
  LivingRoomVisit room{{{"JournalPage02_Read", true}, {"JournalPage03_Read", true}, {"Can_Save", true}}};
  room.clickRegion(BOOKCASE);
  EXPECT_TRUE(room.flag("Cutscene"));
  EXPECT_FALSE(room.flag("Can_Save"));
  // The last cut-scene line is the one that sends the player closer.
  EXPECT_EQ(room.cutsceneLines().back(), Said("Uncle's note mentioned something about a secret compartment",
                                              "in this bookcase. I should take a closer look..."));
  room.clickAt({200, 100});
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_StopCutsceneDialog"), 0) << "before 500 ms";
  room.wait(500);
  room.clickAt({440, 230});
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_StopCutsceneDialog"), 0) << "the pause corner";
  room.clickAt({200, 100});
  // The close-up's switch is timed from this click.
  const double clicked = room.now();
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_StopCutsceneDialog"), 1);
  // The room's own _CutsceneDialog reads 2 once the close has been sent.
  EXPECT_EQ(room.room()->_CutsceneDialog, 2);
  // 950 ms is short of the 1000 ms delay and 1050 ms is past it, so the switch falls between the
  // two waits; it is then checked to 1000 ms within 30.
  room.wait(950);
  EXPECT_EQ(room.switchedTo(), 0);
  room.wait(100);
  EXPECT_EQ(room.switchedTo(), 48);
  EXPECT_NEAR(room.records.switches.back().at - clicked, 1000, 30);
  // The recorded switch takes 1.0 s to leave and 0.3 s to enter.
  EXPECT_DOUBLE_EQ(room.records.switches.back().leaveSeconds, 1.0);
  EXPECT_DOUBLE_EQ(room.records.switches.back().enterSeconds, 0.3);
  EXPECT_EQ(room.text("Next_Scene"), "Scene_Puzzle_Books");
  EXPECT_FALSE(room.flag("Cutscene"));
  EXPECT_TRUE(room.flag("Can_Save"));
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_TransitionZoomEffect"), 1);
  // Half a second more lets the heartbeat stop and sound 428 play on channel 10.
  room.wait(500);
  EXPECT_EQ(room.messageCount("Heartbeat", "_customEvent_StopHB"), 1);
  EXPECT_EQ(room.records.soundsOn(10).back().sound, 428);
}

// Each exit gets a fresh visit, so the first switch cannot hide the second.
TEST(LivingRoom, ExitsWithoutAChase) {
  for (auto [region, target] : {std::pair{HALL, "Scene_Hall01"}, std::pair{RIGHT, "Scene_Livingroom2"}}) {
    LivingRoomVisit room;
    room.clickRegion(region);
    EXPECT_EQ(room.switchedTo(), 107);
    EXPECT_EQ(room.text("Next_Scene"), target);
    // Only 428 on channel 10 plays, and Sound_DoorClose stays false.
    EXPECT_EQ(room.soundsPlayed(), (std::vector<std::string>{"428@10"}));
    EXPECT_DOUBLE_EQ(room.records.switches.back().leaveSeconds, 0.5);
    EXPECT_DOUBLE_EQ(room.records.switches.back().enterSeconds, 0);
    EXPECT_FALSE(room.flag("Sound_DoorClose"));
  }
}

// A chase that began elsewhere: the hall door leads into the chaser, the way right out.
// The room's own chase (5 or 105): the way right does nothing and keeps the held item.
TEST(LivingRoom, ExitsDuringAChase) {
  // ChaseState 3 is a chase that came from elsewhere; the hall door brings no switch, puts the
  // room into dying and sets _ChaseDeathType to 1.
  LivingRoomVisit followed{{{"Chased", true}, {"ChaseState", rt::Value(3)}}};
  followed.clickRegion(HALL);
  EXPECT_EQ(followed.switchedTo(), 0);
  EXPECT_TRUE(followed.room()->dying());
  EXPECT_EQ(followed.room()->_ChaseDeathType, 1);
  // A new visit, since the first one is dying.
  LivingRoomVisit leaving{{{"Chased", true}, {"ChaseState", rt::Value(3)}}};
  leaving.clickRegion(RIGHT);
  EXPECT_EQ(leaving.switchedTo(), 107);

  // For 5 and 105 the way right neither switches nor plays a sound; with the Hammer held it
  // refuses and clears the item, while the hall door still switches to 107.
  for (int code : {5, 105}) {
    LivingRoomVisit own{{{"Chased", true}, {"ChaseState", rt::Value(code)}}};
    own.clickRegion(RIGHT);
    EXPECT_EQ(own.switchedTo(), 0);
    EXPECT_TRUE(own.soundsPlayed().empty());
    own.selectItem("Hammer");
    own.clickRegion(RIGHT);
    // One refusal, because the first click on the way right was made with empty hands.
    EXPECT_EQ(own.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog"), 1);
    EXPECT_EQ(own.text("Selected_Item"), "none");
    own.clickRegion(HALL);
    EXPECT_EQ(own.switchedTo(), 107);
  }
}

}  // namespace living_room_test
}  // namespace

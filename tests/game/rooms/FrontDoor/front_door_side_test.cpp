// The front-door side of the hall (scene 25): the arrival after the escape from the
// aunt, the labels, the door, window, portrait, mirror, umbrella stand, the luggage and
// its contents, the ways back, and the death of a chase that ends here.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/models/Actor.h"
#include "game/ids/Scenes.h"
#include "game/rooms/FrontDoor/Ids.h"
#include "game/rooms/FrontDoor/SceneEvents_25.h"
#include "support/game/HallScene.h"
#include "support/game/RoomHarness.h"

// A named namespace: the room's ids are used here without reaching the other tests
// that compile in the same unit.
namespace front_door_side_test {

using namespace hall_testing;
using game_testing::Point;
using game_testing::RoomHarness;
using game_testing::Said;
using scripts::SceneEvents_25;

using namespace scripts::front_door;
using scripts::kSceneFrontDoor;

// Gives the room's script object, so tests can read _CutsceneDialogs and _Shadow, which the
// attributes do not show.
std::shared_ptr<SceneEvents_25> side(const RoomHarness& room) { return room.roomAs<SceneEvents_25>(); }

// What a click said: the line shown, or the refusal.
Said answer(const RoomHarness& room, size_t linesBefore, int refusalsBefore) {
  // A refusal is checked first, so a click that both refuses and shows a line reads as REFUSED.
  // The counts are compared with those taken just before the click, so earlier lines do not count.
  if (room.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog") > refusalsBefore) return REFUSED;
  if (room.linesShown().size() > linesBefore) return room.lastLine();
  // Neither a refusal nor a new line: the table uses "(nothing)" for the window before the escape.
  return Said("(nothing)");
}

// ---- Entry ----

TEST(FrontDoorSide, EntryRestoresTheLuggageAndKeepsTheMusic) {
  // With the luggage open it is rebuilt with its open animation at (50, 175). Ingame10 is already
  // playing, so channel 1 gets no new sound.
  RoomHarness open(kSceneFrontDoor, {{"Hall2_LuggageOpen", true}, {"BackgroundMusic", "Ingame10"}});
  auto luggage = open.sceneActor(LUGGAGE_ACTOR);
  ASSERT_TRUE(luggage);
  EXPECT_EQ(luggage->getAnimation(), "Open");
  EXPECT_DOUBLE_EQ(luggage->getX(), 50);
  EXPECT_DOUBLE_EQ(luggage->getY(), 175);
  EXPECT_TRUE(open.records.soundsOn(1).empty());
  EXPECT_EQ(open.text("Current_Scene"), scripts::sceneName(kSceneFrontDoor));
  EXPECT_FALSE(open.flag("CanTakeSnapshot"));

  // Entering with "Chase" music sends two operations to channel 1, the second looping 359, and
  // renames BackgroundMusic to Ingame10.
  RoomHarness quiet(kSceneFrontDoor, {{"BackgroundMusic", "Chase"}, {"Can_Save", true}});
  const auto ch1 = quiet.records.soundsOn(1);
  ASSERT_EQ(ch1.size(), 2u);
  EXPECT_EQ(ch1[1].op, "loop");
  EXPECT_EQ(ch1[1].sound, 359);
  EXPECT_EQ(quiet.text("BackgroundMusic"), "Ingame10");
  // The save comes after entry: 110 ms is waited before counting it.
  quiet.wait(110);
  EXPECT_EQ(quiet.messageCount("Inventory_Behaviour", "_customEvent_SaveGame"), 1);
}

// The arrival: the first line a second after entry, presses move it on (not in the
// pause corner, not while the second line is coming), and the end gives control back.
TEST(FrontDoorSide, TheArrivalIsMovedOnByPresses) {
  // The arrival is played with Cutscene set and Can_Save false. Saving is allowed again only when
  // the cut-scene ends, as the end of the test checks.
  RoomHarness room(kSceneFrontDoor,
                   {{"Cutscene", true}, {"Can_Save", false}, {"OPT_SFXEnabled", true}, {"OPT_BGMEnabled", true}});
  room.disable("Encounters");
  EXPECT_TRUE(room.records.soundsOn(1).empty()) << "no music during the arrival";
  // A second after entry the first line is up, "1165" plays on channel 17 and the dialog counter
  // is 1.
  room.wait(1010);
  EXPECT_EQ(room.cutsceneLines(), std::vector<Said>{Said("What? The door is locked!")});
  EXPECT_EQ(playsOn(room, 17), std::vector<int32_t>{1165});
  EXPECT_EQ(side(room)->_CutsceneDialogs, 1);

  // Each move, press and release is followed by step() so the room sees it in its own frame.
  // Pressing inside the corner at (440, 230) leaves the counter at 1.
  room.moveMouse(440, 230);  // the corner
  room.step();
  room.pressMouse(440, 230);
  room.step();
  room.releaseMouse(440, 230);
  room.step();
  EXPECT_EQ(side(room)->_CutsceneDialogs, 1);
  room.moveMouse(440, 100);
  room.step();
  // Outside the corner the counter reaches 2 on the press, before the release, and "1230" follows
  // on channel 17.
  room.pressMouse(440, 100);
  room.step();
  EXPECT_EQ(side(room)->_CutsceneDialogs, 2) << "the press itself moves the scene on";
  room.releaseMouse(440, 100);
  room.step();
  EXPECT_EQ(playsOn(room, 17), (std::vector<int32_t>{1165, 1230}));
  room.clickAt({240, 100});  // the second line is coming: ignored
  EXPECT_EQ(side(room)->_CutsceneDialogs, 2);
  // About 3.3 s later the third line is up. The next click sets the counter back to 0, names
  // Ingame10 and fades it in on channel 1 with amount 4.
  room.wait(3320);
  EXPECT_EQ(room.cutsceneLines().back(), Said("Divo! It won't budge!", "I need to look for another way out of here."));
  EXPECT_EQ(side(room)->_CutsceneDialogs, 3);
  room.clickAt({240, 100});
  EXPECT_EQ(side(room)->_CutsceneDialogs, 0);
  EXPECT_EQ(room.text("BackgroundMusic"), "Ingame10");
  ASSERT_FALSE(room.records.soundsOn(1).empty());
  EXPECT_EQ(room.records.soundsOn(1).back().op, "fadeIn");
  EXPECT_DOUBLE_EQ(room.records.soundsOn(1).back().amount, 4);
  // Control returns only about 200 ms after the last click: Cutscene then clears, Can_Save is set
  // and one save is sent.
  EXPECT_TRUE(room.flag("Cutscene"));
  room.wait(210);
  EXPECT_FALSE(room.flag("Cutscene"));
  EXPECT_TRUE(room.flag("Can_Save"));
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_SaveGame"), 1);
}

TEST(FrontDoorSide, EachHotspotIsNamed) {
  struct Case {
    int32_t region;
    bool open;
    const char* label;
  };
  // OPEN_LUGGAGE is only tested with Hall2_LuggageOpen set, the state in which that region is
  // hovered in the luggage test. Its label is checked exactly as the room gives it.
  const Case cases[] = {
      {WAY_BACK, false, "Turn around"},
      {WAY_BACK_TOO, false, "Turn around"},
      {PORTRAIT, false, "Painting"},
      {MIRROR, false, "Mirror"},
      {FRONT_DOOR, false, "Door"},
      {WINDOW, false, "Glass"},
      {UMBRELLA_STAND, false, "Umbrella stand"},
      {LUGGAGE, false, "Luggage"},
      {OPEN_LUGGAGE, true, "Loggage"},
  };
  for (const auto& c : cases) {
    RoomHarness room(kSceneFrontDoor, {{"Hall2_LuggageOpen", c.open}});
    room.hoverRegion(c.region);
    EXPECT_EQ(room.label(), c.label) << c.region;
  }
  // While Cutscene is set, hovering the door gives the "null" label, so no hotspot is named.
  RoomHarness cutscene(kSceneFrontDoor, {{"Cutscene", true}});
  cutscene.disable("Encounters");
  cutscene.hoverRegion(FRONT_DOOR);
  EXPECT_EQ(cutscene.label(), "null");
}

// ---- The hotspots' answers ----

TEST(FrontDoorSide, EachHotspotAnswersByTheStory) {
  struct Case {
    int32_t region;
    bool escaped;
    const char* item;  // "none": nothing held
    Said said;
    bool deselects;
  };
  // "escaped" is Escaped_From_vero: the front door and window say more only after it, and the
  // window before it ignores even a held item. "deselects" expects exactly one EvalSelectedItems
  // message and no item held, which plain clicks never send.
  const Case cases[] = {
      {FRONT_DOOR, false, "none", {"I just reached, why should I leave already?"}, false},
      {FRONT_DOOR, false, "Hammer", REFUSED, true},
      {FRONT_DOOR, true, "none", {"The door is locked!", "I need to find another way out!"}, false},
      {FRONT_DOOR, true, "Hammer", {"This hammer is too small to do any damage", "to the door."}, true},
      {FRONT_DOOR, true, "DoorHandle", {"The door already has an handle..."}, true},
      {FRONT_DOOR, true, "Matches", {"One match is not enough to set the door on fire."}, true},
      {FRONT_DOOR, true, "Wrench", {"There are no bolts on the door."}, true},
      {FRONT_DOOR, true, "Sock", REFUSED, true},
      {WINDOW, false, "none", {"(nothing)"}, false},
      {WINDOW, false, "Hammer", {"(nothing)"}, false},
      {WINDOW,
       true,
       "none",
       {"Even if I break the glass, there are still those", "metal bars blocking the way."},
       false},
      {WINDOW,
       true,
       "Shovel",
       {"No point in breaking the glass. Those metal ", "bars will still block the way out."},
       true},
      {WINDOW, true, "Screwdriver", {"I don't see any screws."}, true},
      {PORTRAIT,
       false,
       "none",
       {"\"Portrait of Count Amadeus III of Redezadi\"", "Oil on canvas, 1784 - by Zazavi' Vov Arev."},
       false},
      {PORTRAIT, false, "Coal", {"I don't want to ruin the painting."}, true},
      {PORTRAIT, false, "Brush", {"I'm not a painter."}, true},
      {PORTRAIT, false, "Sock", REFUSED, true},
      {MIRROR, false, "none", {"It's an old dirty mirror."}, false},
      {MIRROR, false, "Broom", {"I don't need more bad luck!"}, true},
      {MIRROR, false, "Hairpiece", {"I look funny wearing uncle's hairpiece."}, true},
      {MIRROR, false, "BrushWithPaint", {"There is no reason to paint on the mirror."}, true},
      {MIRROR, false, "Coal", REFUSED, true},
      {UMBRELLA_STAND, false, "none", {"An old umbrella stand."}, false},
      {UMBRELLA_STAND, true, "Hammer", REFUSED, true},
      {LUGGAGE, false, "none", {"That's my luggage. I'm too tired", "now, I'll unpack later."}, false},
      {LUGGAGE, false, "Hammer", REFUSED, true},
      {LUGGAGE, true, "Paperweight", {"There is no need to break it, I just need", "to unzip it..."}, true},
      {LUGGAGE, true, "Matches", {"I don't want to set the house on fire...", "with me in it!"}, true},
      {LUGGAGE, true, "Sock", REFUSED, true},
      {WAY_BACK, true, "Hammer", REFUSED, true},
  };
  for (const auto& c : cases) {
    // JournalPage11_Status 1 means the note has already been found, so the umbrella stand cases
    // get its plain answers and not the pickup.
    RoomHarness room(kSceneFrontDoor, {{"Escaped_From_vero", c.escaped}, {"JournalPage11_Status", 1}});
    const std::string what = std::to_string(c.region) + (c.escaped ? " escaped " : " ") + c.item;
    if (std::string(c.item) != "none") room.selectItem(c.item);
    // Counts are taken after selecting and before the click, so the differences measure this click
    // alone.
    const size_t lines = room.linesShown().size();
    const int refusals = room.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog");
    const int evals = room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems");
    room.clickRegion(c.region);
    EXPECT_EQ(answer(room, lines, refusals), c.said) << what;
    EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems") - evals, c.deselects ? 1 : 0)
        << what;
    if (c.deselects) {
      EXPECT_EQ(room.text("Selected_Item"), "none") << what;
    }
    // No click in the table leaves the room, not even on WAY_BACK with an item held.
    EXPECT_EQ(room.switchedTo(), 0) << what;
  }
}

TEST(FrontDoorSide, TheNoteIsFoundOnceAfterTheEscape) {
  // After the escape, with status 0, the first click on the stand picks up Note2, sets the status
  // to 1 and deselects once.
  RoomHarness room(kSceneFrontDoor, {{"Escaped_From_vero", true}, {"JournalPage11_Status", 0}});
  room.clickRegion(UMBRELLA_STAND);
  EXPECT_DOUBLE_EQ(room.attribute("JournalPage11_Status").toFloat(), 1);
  EXPECT_EQ(lastArguments(room, "_customBlock_SceneNotePickup"), std::vector<std::string>{"Note2"});
  EXPECT_EQ(room.lastLine(),
            Said("There was a crumpled note inside the umbrella", "stand... I wonder who put it in there?"));
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), 1);
  // The second click, after a short wait, gives the plain dust line and no second pickup.
  room.wait(100);
  room.clickRegion(UMBRELLA_STAND);
  EXPECT_EQ(room.lastLine(), Said("An old umbrella stand. It's covered in dust."));
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_SceneNotePickup"), 1);

  // Before the escape the stand gives no note, however often it is clicked: the status stays 0.
  RoomHarness before(kSceneFrontDoor, {{"Escaped_From_vero", false}, {"JournalPage11_Status", 0}});
  before.clickRegion(UMBRELLA_STAND);
  before.clickRegion(UMBRELLA_STAND);
  EXPECT_DOUBLE_EQ(before.attribute("JournalPage11_Status").toFloat(), 0);
}

TEST(FrontDoorSide, TheWaysBackLeadToTheHall) {
  // Both way-back regions lead to the hall the same way: "428" on channel 10, then one switch to
  // 107 after 0.5 s.
  for (int32_t region : {WAY_BACK, WAY_BACK_TOO}) {
    RoomHarness room(kSceneFrontDoor, {{"OPT_SFXEnabled", true}});
    room.clickRegion(region);
    EXPECT_EQ(room.text("Next_Scene"), scripts::sceneName(scripts::kSceneHall));
    EXPECT_EQ(playsOn(room, 10), std::vector<int32_t>{428});
    ASSERT_EQ(room.records.switches.size(), 1u);
    EXPECT_EQ(room.records.switches[0].scene, 107);
    EXPECT_DOUBLE_EQ(room.records.switches[0].leaveSeconds, 0.5);
  }
}

// ---- The luggage ----

TEST(FrontDoorSide, TheLuggageOpensInItsCutsceneThenGivesTheSockAndTheThread) {
  RoomHarness room(kSceneFrontDoor, {{"Escaped_From_vero", true}, {"OPT_SFXEnabled", true}});
  room.disable("Encounters");
  // Clicking the closed luggage after the escape starts a cut-scene at once. It sets
  // Hall2_LuggageOpen before the animation plays and sends no EvalSelectedItems, since nothing is
  // held.
  room.clickRegion(LUGGAGE);
  const double start = room.now();
  EXPECT_TRUE(room.flag("Cutscene"));
  EXPECT_TRUE(room.flag("Hall2_LuggageOpen"));
  EXPECT_EQ(room.lastLine(), Said("It's my luggage. Let's see maybe I packed something", "that might help."));
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), 0);
  // Times are measured from the click. The shadow actor exists by 4 s and "1222" plays on channel
  // 17 by 5 s.
  waitUntil(room, start, 4010);
  ASSERT_TRUE(side(room)->_Shadow);
  EXPECT_EQ(side(room)->_Shadow->typeID, actor::Shadow);
  waitUntil(room, start, 5010);
  EXPECT_EQ(playsOn(room, 17), std::vector<int32_t>{1222});
  // A click on the open luggage while the cut-scene runs gives no sock.
  room.clickRegion(OPEN_LUGGAGE);
  EXPECT_FALSE(room.flag("Sock_PickedUp")) << "the cut-scene holds the room";
  waitUntil(room, start, 7010);
  EXPECT_EQ(room.sceneActor(LUGGAGE_ACTOR)->getAnimation(), "Open");
  EXPECT_DOUBLE_EQ(room.sceneActor(LUGGAGE_ACTOR)->getX(), 50);
  // By 8 s the last line is shown and Cutscene is clear, so the open luggage can be hovered and
  // clicked.
  waitUntil(room, start, 8010);
  EXPECT_EQ(room.lastLine(), Said("Let's see..."));
  EXPECT_FALSE(room.flag("Cutscene"));
  room.hoverRegion(OPEN_LUGGAGE);
  EXPECT_EQ(room.label(), "Loggage");

  // Clicks on the open luggage hand out the sock, then the thread, each added with the same two
  // numeric arguments, then only the empty-luggage line.
  room.clickRegion(OPEN_LUGGAGE);
  EXPECT_TRUE(room.flag("Sock_PickedUp"));
  EXPECT_EQ(room.lastLine(),
            Said("Hey, that's my lucky sock! I'd better take it with me,", "I will need all the luck I can take."));
  EXPECT_EQ(room.text("ShowItem_Animation"), "Sock_Inv");
  EXPECT_EQ(lastArguments(room, "_customBlock_SCENEAddToInvWithEffect"),
            (std::vector<std::string>{"Sock", "84", "170"}));
  room.clickRegion(OPEN_LUGGAGE);
  EXPECT_TRUE(room.flag("Thread_PickedUp"));
  EXPECT_EQ(room.lastLine(), Said("\"Emergency sewing kit\". I forgot I had this in my", "luggage!"));
  // The first line of the thread reply is pinned at 49 characters.
  EXPECT_EQ(std::string("\"Emergency sewing kit\". I forgot I had this in my").size(), 49u);
  EXPECT_EQ(lastArguments(room, "_customBlock_SCENEAddToInvWithEffect"),
            (std::vector<std::string>{"Thread", "84", "170"}));
  room.clickRegion(OPEN_LUGGAGE);
  EXPECT_EQ(room.lastLine(),
            Said("Nothing useful in here. I really packed in a rush and", "only brought some clothes with me."));
  // The hammer on the open luggage gets a fixed line and is deselected. This is the only
  // EvalSelectedItems of the test, since every earlier click was made with nothing held.
  room.selectItem("Hammer");
  room.clickRegion(OPEN_LUGGAGE);
  EXPECT_EQ(room.lastLine(), Said("It's already open."));
  EXPECT_EQ(room.text("Selected_Item"), "none");
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), 1);

  // Open, the closed luggage's region does nothing, also with an item held (a point of
  // region 5 outside region 8, which lies over it).
  const size_t lines = room.linesShown().size();
  room.selectItem("Hammer");
  room.clickAt({42, 162});
  EXPECT_EQ(room.linesShown().size(), lines);
  // The hammer still being selected shows the click did not reach the deselecting answer either.
  EXPECT_EQ(room.text("Selected_Item"), "Hammer");
}

// ---- The chase death: sounds only ----

// A chased player who comes in hears the chaser the chase code names: the monster's
// call below 100, the aunt's from 100 on, without a code or with a text.
TEST(FrontDoorSide, TheChaseCodeChoosesTheChaserHeard) {
  struct Case {
    rt::Value code;
    int32_t heard;
  };
  // 99.5 and -1 fall on the monster's side, and 200 on the aunt's, so only the boundary at 100
  // matters. A text "10" is heard as the aunt, as is no code.
  for (const Case& c :
       {Case{rt::Value(10), 995}, Case{rt::Value(99.5), 995}, Case{rt::Value(-1), 995}, Case{rt::Value(100), 1198},
        Case{rt::Value(200), 1198}, Case{rt::Value(), 1198}, Case{rt::Value("10"), 1198}}) {
    RoomHarness room(kSceneFrontDoor, {{"Chased", true}, {"ChaseState", c.code}, {"OPT_SFXEnabled", true}});
    // 500 ms covers the delay before the death's first sound on channel 12.
    room.wait(500);
    EXPECT_EQ(playsOn(room, 12), std::vector<int32_t>{c.heard}) << c.code.toString();
  }
}

TEST(FrontDoorSide, AChasedPlayerDiesHere) {
  struct Case {
    rt::Value code;
    std::vector<int32_t> on12, on13, on20;
    double strikeAt;
    int32_t strike;
    const char* effect;
    const char* cause;
    int32_t counted;
  };
  // The monster's death (code 10) plays 997 twice on channel 13 and nothing on 20, strikes at 1900
  // ms with a Slash and counts cause "8". The aunt's (100 or no code) plays 1143 and 1144, strikes
  // at 2300 ms and counts cause "9".
  const Case cases[] = {
      {rt::Value(10), {995}, {997, 997}, {}, 1900, 996, "Slash", "8", 998},
      {rt::Value(100), {1198}, {1143}, {1144}, 2300, 1200, "Normal", "9", 1227},
      {rt::Value(), {1198}, {1143}, {1144}, 2300, 1200, "Normal", "9", 1227},
  };
  for (const auto& c : cases) {
    const std::string code = c.code.toString();
    // Cutscene is passed as false, but entry with a chase sets it at once, and no room music
    // starts.
    RoomHarness room(kSceneFrontDoor, {{"Chased", true},
                                       {"ChaseState", c.code},
                                       {"Cutscene", false},
                                       {"BackgroundMusic", "Chase"},
                                       {"OPT_SFXEnabled", true}});
    EXPECT_TRUE(room.flag("Cutscene")) << code;
    EXPECT_TRUE(room.records.soundsOn(1).empty()) << code << ": no room music while chased";
    // The death comes 500 ms after init (the task made in init lands a step early).
    room.wait(480);
    EXPECT_TRUE(playsOn(room, 12).empty()) << code;
    room.wait(10);
    EXPECT_EQ(playsOn(room, 12), c.on12) << code;
    // Later times are measured from when the first channel-12 sound was recorded, not from entry.
    const double start = room.records.soundsOn(12).at(0).at;
    // Three links to the strike: it may land up to three steps early.
    waitUntil(room, start, c.strikeAt - 40);
    // Just before the strike only the build-up sounds have played: channel 14 is still empty.
    EXPECT_TRUE(playsOn(room, 14).empty()) << code;
    EXPECT_EQ(playsOn(room, 13), c.on13) << code;
    EXPECT_EQ(playsOn(room, 20), c.on20) << code;
    // 10 ms after the strike the strike sound, "1070" on channel 3 and the death effect have all
    // happened.
    waitUntil(room, start, c.strikeAt + 10);
    EXPECT_EQ(playsOn(room, 14), std::vector<int32_t>{c.strike}) << code;
    EXPECT_EQ(playsOn(room, 3), std::vector<int32_t>{1070}) << code;
    EXPECT_EQ(lastArguments(room, "_customBlock_DeathEffect"), std::vector<std::string>{c.effect}) << code;
    // A second after the strike the cause is counted and its sound plays on channel 15.
    waitUntil(room, start, c.strikeAt + 1010);
    EXPECT_EQ(lastArguments(room, "_customBlock_Increment_Death_Counter"), std::vector<std::string>{c.cause});
    EXPECT_EQ(playsOn(room, 15), std::vector<int32_t>{c.counted}) << code;
    // Four seconds after the strike there is one switch to scene 15 with a 2 s leave, and the
    // count has not been repeated.
    waitUntil(room, start, c.strikeAt + 4010);
    ASSERT_EQ(room.records.switches.size(), 1u) << code;
    EXPECT_EQ(room.records.switches[0].scene, 15);
    EXPECT_DOUBLE_EQ(room.records.switches[0].leaveSeconds, 2);
    EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_Increment_Death_Counter"), 1) << code;
  }
}

}  // namespace front_door_side_test

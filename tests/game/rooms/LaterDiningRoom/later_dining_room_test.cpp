// The dining room on later visits (scene 55) as the player meets it: the room rebuilt on
// entry, the labels where hotspots overlap and the right button's deselect, the replies,
// the teacup and the honey, the two exits, the room's two chases and its two deaths.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/models/Actor.h"
#include "game/ids/ActorTypes.h"
#include "game/ids/Scenes.h"
#include "game/rooms/LaterDiningRoom/Ids.h"
#include "game/rooms/LaterDiningRoom/SceneEvents_55.h"
#include "support/game/RoomHarness.h"
#include "support/game/RoomRecordReadings.h"

namespace {
// Named, so that the room's ids brought in below stay out of the other tests compiled
// in the same unit.
namespace later_dining_room_test {

using game_testing::ActorPtr;
using game_testing::lastNumberArgument;
using game_testing::playedOn;
using game_testing::Point;
using game_testing::RoomHarness;
using game_testing::Said;
using scripts::SceneEvents_55;

// The room's regions and scene actors (WINDOW, TEACUP, TEACUP_ACTOR...).
using namespace scripts::later_dining_room;
namespace actor = scripts::actor;

// This room's scene id, shortened for the many harnesses built below.
constexpr int32_t kDiningRoom = scripts::kSceneLaterDiningRoom;

// Gives access to the room script's chase fields (_ChaseType, _ChaseActor, _ChaseDeathType), which
// the attributes do not show.
std::shared_ptr<SceneEvents_55> script(const RoomHarness& room) { return room.roomAs<SceneEvents_55>(); }

// ---- Entry -----------------------------------------------------------------------------

TEST(LaterDiningRoomEntry, TheRoomIsRebuiltFromWhatThePlayerDid) {
  // Entering after the pasta shows the teacup as "Bloody". Sound_DoorClose plays sound 429 on
  // channel 11 as the first sound and is then cleared. With Can_Save true the game saves within 50
  // ms of entry.
  RoomHarness first(kDiningRoom, {{"Pasta_Eaten", true}, {"Sound_DoorClose", true}, {"Can_Save", true}});
  EXPECT_EQ(first.sceneActor(TEACUP_ACTOR)->getAnimation(), "Bloody");
  EXPECT_EQ(first.sceneActor(FAR_DOOR)->getAnimation(), "Animation 1");
  EXPECT_EQ(first.soundsPlayed().front(), "429@11");
  EXPECT_FALSE(first.flag("Sound_DoorClose"));
  ASSERT_EQ(first.messageTimes("Inventory_Behaviour", "_customEvent_SaveGame").size(), 1u);
  EXPECT_LT(first.messageTimes("Inventory_Behaviour", "_customEvent_SaveGame")[0], 50) << "saved at once";
  // Because the entry cleared Sound_DoorClose, re-entering plays no second 429; the whole record
  // still holds exactly one.
  first.reenter();
  EXPECT_EQ(playedOn(first, 11), (std::vector<std::string>{"429"})) << "the door closed once";

  // Items already taken leave neither actor nor region, and with Hall1_DoorBrokenFound set the far
  // door starts on "Animation 0" instead of "Animation 1".
  RoomHarness later(
      kDiningRoom,
      {{"Pasta_Eaten", true}, {"TeaCup_PickedUp", true}, {"Honey_PickedUp", true}, {"Hall1_DoorBrokenFound", true}});
  EXPECT_FALSE(later.sceneActor(TEACUP_ACTOR));
  EXPECT_FALSE(later.sceneActor(HONEY_ACTOR));
  EXPECT_FALSE(later.regionExists(TEACUP));
  EXPECT_EQ(later.sceneActor(FAR_DOOR)->getAnimation(), "Animation 0");
}

TEST(LaterDiningRoomEntry, AChaseBroughtInKeepsItsMusic) {
  // Entering in the middle of a chase: within 200 ms nothing plays on channels 1 and 4, and
  // BackgroundMusic stays "Chase".
  RoomHarness room(kDiningRoom, {{"Chased", true}, {"BackgroundMusic", "Chase"}});
  room.wait(200);
  EXPECT_TRUE(room.records.soundsOn(1).empty());
  EXPECT_TRUE(room.records.soundsOn(4).empty());
  EXPECT_EQ(room.text("BackgroundMusic"), "Chase");
}

// ---- Labels ---------------------------------------------------------------------------------

TEST(LaterDiningRoomHover, WhereHotspotsOverlapTheEarlierRowNamesIt) {
  // One hover probe: the point, whether the honey is already taken, and the label expected there
  // ("null" for none).
  struct Case {
    Point at;
    bool honeyTaken;
    const char* label;
  };
  // Points on overlapping hotspots. The honey wins over the teacup while the jar is there; once it
  // is taken, the same point names the teacup and the honey's own spot names nothing.
  const Case cases[] = {
      {{140, 50}, false, "Painting"},                                // the painting over the window
      {{60, 50}, false, "Window"},    {{195, 165}, false, "Honey"},  // the honey over the teacup
      {{195, 165}, true, "Teacup"},   {{175, 155}, true, "null"},    // the honey's region alone, once the jar is gone
      {{300, 200}, false, "Chair"},   {{200, 210}, false, "Turn around"},
  };
  for (const auto& c : cases) {
    // A fresh room per row, since each row seeds its own Honey_PickedUp.
    RoomHarness room(kDiningRoom, {{"Honey_PickedUp", c.honeyTaken}});
    room.hoverAt(c.at);
    EXPECT_EQ(room.label(), c.label) << c.at.x << "," << c.at.y;
    // The last message sent is the custom cursor's: OFF exactly when the label is "null", ON
    // otherwise.
    EXPECT_EQ(room.messagesSent().back(),
              std::string("CustomCursor ") +
                  (std::string(c.label) == "null" ? "_customEvent_CursorOFF" : "_customEvent_CursorON"));
  }
}

// The right button held puts the selected item back, also during a cut-scene, and only
// when one is selected.
TEST(LaterDiningRoomHover, TheRightButtonPutsTheItemBack) {
  // The room opens in a cut-scene, which suppresses labels but, as checked next, not the
  // right-button deselect.
  RoomHarness room(kDiningRoom, {{"Cutscene", true}});
  room.hoverRegion(PAINTING);
  EXPECT_EQ(room.label(), "null") << "no labels in a cut-scene";
  // A right click with nothing selected sends no EvalSelectedItems message; with the hammer
  // selected it clears the selection and sends exactly one.
  room.rightClickAt({200, 100});
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), 0);
  room.selectItem("Hammer");
  room.rightClickAt({200, 100});
  EXPECT_EQ(room.text("Selected_Item"), "none");
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), 1);
}

// ---- Hotspots -------------------------------------------------------------------------------

TEST(LaterDiningRoomHotspots, RepliesWithAndWithoutAnItem) {
  // For each hotspot: the click point, the examine reply, and the single line that any item gets
  // there.
  struct Case {
    Point at;
    Said examined;
    const char* itemReply;
  };
  // The painting's item reply ends with a period and the window's and chair's do not; the rows
  // compare exact strings. Both painting points are checked, one in each of the painting's two
  // regions.
  const Case cases[] = {
      {{60, 50},
       {"I can't go out from here... The window is secured", "with metal bars."},
       "I can't use these two items together"},
      {{300, 200}, {"I don't have time to sit down."}, "I can't use these two items together"},
      {{160, 60}, {"What a creepy picture"}, "I can't use these two items together."},  // region 4
      {{180, 60}, {"What a creepy picture"}, "I can't use these two items together."},  // region 5
  };
  // A fresh room per row: first a bare click to examine, then the same point with the hammer,
  // which must end with the selection back at "none".
  for (const auto& c : cases) {
    RoomHarness room(kDiningRoom);
    room.clickAt(c.at);
    EXPECT_EQ(room.lastLine(), c.examined) << c.at.x;
    room.selectItem("Hammer");
    room.clickAt(c.at);
    EXPECT_EQ(room.lastLine(), Said(c.itemReply)) << c.at.x;
    EXPECT_EQ(room.text("Selected_Item"), "none");
  }
}

// No value at all in Selected_Item counts as an item held.
TEST(LaterDiningRoomHotspots, NoSelectionValueCountsAsAnItem) {
  // Selected_Item seeded with an empty value takes the item branch, and the click still resets the
  // selection to "none".
  RoomHarness room(kDiningRoom, {{"Selected_Item", rt::Value()}});
  room.clickAt({60, 50});
  EXPECT_EQ(room.lastLine(), Said("I can't use these two items together"));
  EXPECT_EQ(room.text("Selected_Item"), "none");
}

TEST(LaterDiningRoomHotspots, NothingAnswersDuringACutsceneOrAnExamineView) {
  // In a cut-scene or an examine view, clicks on the window, the teacup and the way back give no
  // line and no scene switch (0 means none happened).
  for (const char* state : {"Cutscene", "Examining"}) {
    RoomHarness room(kDiningRoom, {{state, true}});
    room.clickRegion(WINDOW);
    room.clickRegion(TEACUP);
    room.clickRegion(BACK);
    EXPECT_TRUE(room.linesShown().empty()) << state;
    EXPECT_EQ(room.switchedTo(), 0) << state;
  }
}

TEST(LaterDiningRoomHotspots, TheTeacupIsTakenOnceAndStaysGone) {
  // Pasta_Eaten is seeded so the teacup is in its bloody state when it is taken.
  RoomHarness room(kDiningRoom, {{"Pasta_Eaten", true}});
  room.clickRegion(TEACUP);
  EXPECT_TRUE(room.flag("TeaCup_PickedUp"));
  EXPECT_EQ(room.text("ShowItem_Animation"), "TeaCup1_Inv");
  EXPECT_EQ(room.lastLine(), Said("I've poured away that disgusting thing that was in the", "tea cup."));
  // Checks every add-to-inventory message: the item is TeaCup1, and its second argument is within
  // 1 of the click point's x.
  for (const auto& m : room.records.messages)
    if (m.name == "_customBlock_SCENEAddToInvWithEffect") {
      EXPECT_EQ(m.args->get(0).toString(), "TeaCup1");
      EXPECT_NEAR(m.args->get(1).toFloat(), 205, 1) << "the pop-up starts at the pointer";
    }
  // The teacup region goes at once, and on re-entry the teacup actor is not created.
  EXPECT_FALSE(room.regionExists(TEACUP));
  room.reenter();
  EXPECT_FALSE(room.sceneActor(TEACUP_ACTOR));
}

TEST(LaterDiningRoomHotspots, TheHoneyIsTakenThenOnlyRemembered) {
  RoomHarness room(kDiningRoom);
  // A click at the honey's own spot takes the jar, hides its actor and shows the find line.
  room.clickAt({175, 155});
  EXPECT_TRUE(room.flag("Honey_PickedUp"));
  EXPECT_FALSE(room.sceneActor(HONEY_ACTOR));
  EXPECT_EQ(room.lastLine(), Said("A jar of honey! Life is bitter, maybe this can", "sweeten it a bit."));
  // After the 100 ms wait, the same spot answers only with the remembered line, and the honey is
  // never added a second time.
  room.wait(100);
  room.clickAt({175, 155});
  EXPECT_EQ(room.lastLine(), Said("It's filled with the same disgusting thing that", "was in my teacup."));
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_SCENEAddToInvWithEffect"), 1);
}

// ---- Exits ----------------------------------------------------------------------------------

TEST(LaterDiningRoomExits, TheHallThroughTheDoorAndTheKitchenWithout) {
  RoomHarness hall(kDiningRoom);
  // Going back plays 430 on channel 10 and sets Sound_DoorClose, which the next entry turns into
  // the door sound. Both exits switch to scene 107 and name the destination in Next_Scene.
  hall.clickRegion(BACK);
  EXPECT_EQ(hall.soundsPlayed().back(), "430@10");
  EXPECT_TRUE(hall.flag("Sound_DoorClose"));
  EXPECT_EQ(hall.text("Next_Scene"), "Scene_Hall01");
  EXPECT_EQ(hall.switchedTo(), 107);

  // The kitchen exit, taken under chase code 10, plays 428 and leaves Sound_DoorClose unset.
  RoomHarness kitchen(kDiningRoom, {{"Chased", true}, {"ChaseState", 10}});
  kitchen.clickRegion(TO_KITCHEN);
  EXPECT_EQ(kitchen.soundsPlayed().back(), "428@10");
  EXPECT_FALSE(kitchen.flag("Sound_DoorClose"));
  EXPECT_EQ(kitchen.text("Next_Scene"), "Scene_Kitchen");
  EXPECT_EQ(kitchen.switchedTo(), 107);
}

// During a chase, "Turn around" leads to the hall only out of this room's own chase;
// another room's chase ends here in the death.
TEST(LaterDiningRoomExits, TurningAroundInAnotherRoomsChaseIsDeath) {
  // Codes 1 and 101 are the ones this room's own chase sets, as the chase tests below show. With
  // either, turning around leaves for the hall and carries the ChaseState along.
  for (int code : {1, 101}) {
    RoomHarness room(kDiningRoom, {{"Chased", true}, {"ChaseState", code}});
    room.clickRegion(BACK);
    EXPECT_EQ(room.switchedTo(), 107) << code;
    EXPECT_EQ(room.attribute("ChaseState").toFloat(), code) << "the chase goes along";
  }
  // Under code 10, turning around switches nowhere; it starts the creature death (type 3) and
  // moves ChaseState to 200.
  RoomHarness caught(kDiningRoom, {{"Chased", true}, {"ChaseState", 10}});
  caught.clickRegion(BACK);
  EXPECT_EQ(caught.switchedTo(), 0);
  EXPECT_EQ(script(caught)->_ChaseDeathType, 3);
  EXPECT_EQ(caught.attribute("ChaseState").toFloat(), 200);
}

// ---- The chase ------------------------------------------------------------------------------

TEST(LaterDiningRoomChase, TheFixedWiresAndTheBrokenDoorChooseTheChaser) {
  struct Case {
    bool wires, door;
    double type;
  };
  // Neither flag gives type 0 and no chase. Wires alone give type 1 with the creature; the broken
  // door alone gives type 2 with the aunt.
  const Case cases[] = {{false, false, 0}, {true, false, 1}, {false, true, 2}};
  for (const auto& c : cases) {
    RoomHarness room(kDiningRoom, {{"WiresPuzzle_Solved", c.wires}, {"Hall1_DoorBrokenFound", c.door}});
    room.shout("_customEvent_StartChase");
    EXPECT_EQ(script(room)->_ChaseType, c.type);
    // Chased and Cutscene are set exactly when a chase starts, and exactly one chaser of the
    // matching type is spawned.
    EXPECT_EQ(room.flag("Chased"), c.type != 0);
    EXPECT_EQ(room.flag("Cutscene"), c.type != 0);
    EXPECT_EQ(room.actorsOfType(actor::Creature).size(), c.type == 1 ? 1u : 0u);
    EXPECT_EQ(room.actorsOfType(actor::Aunt).size(), c.type == 2 ? 1u : 0u);
  }
  // With both flags the type is drawn, so either 1 or 2 is accepted.
  RoomHarness both(kDiningRoom, {{"WiresPuzzle_Solved", true}, {"Hall1_DoorBrokenFound", true}});
  both.shout("_customEvent_StartChase");
  EXPECT_TRUE(script(both)->_ChaseType == 1 || script(both)->_ChaseType == 2);
}

// With both conditions the encounters' roll may come again during a chase: the chase
// that runs keeps its type and its one chaser, whichever the new draw would give.
TEST(LaterDiningRoomChase, ASecondStartDuringAChaseChangesNothing) {
  RoomHarness room(kDiningRoom, {{"WiresPuzzle_Solved", true}, {"Hall1_DoorBrokenFound", true}});
  // Every change to _ChaseType is recorded, so a reroll that lands on the same value would still
  // show up as a second change.
  room.watch("SceneEvents_55", {"_ChaseType"});
  room.shout("_customEvent_StartChase");
  const double type = script(room)->_ChaseType;
  const double code = room.attribute("ChaseState").toFloat();
  // Twenty more starts, 100 ms apart, all during the running chase.
  for (int repeat = 0; repeat < 20; ++repeat) {
    room.wait(100);
    room.shout("_customEvent_StartChase");
  }
  EXPECT_EQ(room.records.changesOf("SceneEvents_55", "_ChaseType").size(), 1u);
  EXPECT_EQ(script(room)->_ChaseType, type);
  EXPECT_EQ(room.attribute("ChaseState").toFloat(), code);
  // The creature and aunt counts together must stay at exactly one: no second chaser was spawned.
  EXPECT_EQ(room.actorsOfType(actor::Creature).size() + room.actorsOfType(actor::Aunt).size(), 1u);
}

// One chase outcome: wires seeds WiresPuzzle_Solved; code is the ChaseState expected; chaser is
// the actor type; killAt is the kill's ms from the start; pose, x and y are the chaser at the
// kill; cause is the death counter's argument; stepSounds and countedSounds are what channels 13
// and 15 play.
struct ChaseCase {
  bool wires;
  double code;
  int32_t chaser;
  double killAt;
  const char* pose;
  double x, y;
  int32_t cause;
  std::vector<std::string> stepSounds, countedSounds;
};

// A player who stays is caught: the window is open from 2200 to 6200 ms, the kill comes
// at the chain's end, the death is counted 1000 ms later and the game-over scene follows
// after 4000 ms with red fades.
TEST(LaterDiningRoomChase, APlayerWhoStaysIsCaught) {
  // The creature kills at 7200 after eight 997 steps, with 998 on channel 15 when the death is
  // counted. The aunt kills at 7000 with neither.
  const ChaseCase cases[] = {
      {true, 1, actor::Creature, 7200, "Animation 2", 72, 13, 8, std::vector<std::string>(8, "997"), {"998"}},
      {false, 101, actor::Aunt, 7000, "Death", 159, 44, 9, {}, {}},
  };
  for (const auto& c : cases) {
    // The door flag is seeded as the opposite of the wires flag, so exactly one condition holds
    // and the chaser is not drawn.
    RoomHarness room(kDiningRoom,
                     {{"WiresPuzzle_Solved", c.wires}, {"Hall1_DoorBrokenFound", !c.wires}, {"OPT_BGMEnabled", true}});
    room.shout("_customEvent_StartChase");
    const double start = room.now();
    // at(ms) waits until ms have passed since the start. Each check below sits 50 ms past a
    // boundary so that it reads the state after that boundary.
    auto at = [&](double ms) { room.wait(ms - (room.now() - start)); };
    EXPECT_EQ(room.attribute("ChaseState").toFloat(), c.code);
    // At 2250 the window is open (no cut-scene) with the chase music; at 6250 it has closed again.
    at(2250);
    EXPECT_FALSE(room.flag("Cutscene")) << c.code;
    EXPECT_EQ(room.text("BackgroundMusic"), "Chase");
    at(6250);
    EXPECT_TRUE(room.flag("Cutscene")) << c.code;
    at(c.killAt + 50);
    ActorPtr chaser = script(room)->_ChaseActor;
    ASSERT_TRUE(chaser);
    EXPECT_EQ(chaser->typeID, c.chaser);
    EXPECT_EQ(chaser->getAnimation(), c.pose);
    EXPECT_DOUBLE_EQ(chaser->getX(), c.x);
    EXPECT_DOUBLE_EQ(chaser->getY(), c.y);
    // At the kill, channel 14 has played 996 once, and channel 12 plays 995 only for the creature.
    EXPECT_EQ(playedOn(room, 14), (std::vector<std::string>{"996"}));
    EXPECT_EQ(playedOn(room, 13), c.stepSounds) << c.code;
    EXPECT_EQ(playedOn(room, 12),
              c.chaser == actor::Creature ? std::vector<std::string>{"995"} : std::vector<std::string>{});
    at(c.killAt + 1050);
    EXPECT_EQ(lastNumberArgument(room, "_customBlock_Increment_Death_Counter"), c.cause);
    EXPECT_EQ(playedOn(room, 15), c.countedSounds);
    // At 3550 ms past the kill the music is GameOver and 123 is the latest sound on channel 2, yet
    // no switch has happened; the switch to scene 15 comes by 4050, with 2 s fades out and in.
    at(c.killAt + 3550);
    EXPECT_EQ(room.text("BackgroundMusic"), "GameOver");
    EXPECT_EQ(playedOn(room, 2).back(), "123");
    EXPECT_EQ(room.switchedTo(), 0);
    at(c.killAt + 4050);
    EXPECT_EQ(room.switchedTo(), 15);
    EXPECT_DOUBLE_EQ(room.records.switches.back().leaveSeconds, 2);
    EXPECT_DOUBLE_EQ(room.records.switches.back().enterSeconds, 2);
  }
}

// The pause holds the chain's clock: the window opens 2200 ms of play after the start.
TEST(LaterDiningRoomChase, ThePauseHoldsTheChase) {
  // A door-only chase is paused after 1000 ms for 3000 ms. At 2150 ms of play the cut-scene still
  // holds; by 2250 the window has opened, so the paused time did not count.
  RoomHarness room(kDiningRoom, {{"Hall1_DoorBrokenFound", true}});
  room.shout("_customEvent_StartChase");
  room.wait(1000);
  room.pause();
  room.wait(3000);
  EXPECT_TRUE(room.flag("Cutscene"));
  room.unpause();
  room.wait(1150);
  EXPECT_TRUE(room.flag("Cutscene"));
  room.wait(100);
  EXPECT_FALSE(room.flag("Cutscene"));
}

// Leaving through "Turn around" in the window ends the chain: the chaser never comes.
TEST(LaterDiningRoomChase, TurningAroundInTheWindowEscapes) {
  RoomHarness room(kDiningRoom, {{"WiresPuzzle_Solved", true}, {"OPT_SFXEnabled", true}});
  room.shout("_customEvent_StartChase");
  // A click on the way back right after the start does nothing. At 5800 ms, inside the 2200 to
  // 6200 window, it leaves for the hall.
  room.clickRegion(BACK);
  EXPECT_EQ(room.switchedTo(), 0) << "no exit before the window opens";
  room.wait(5800);
  room.clickRegion(BACK);
  EXPECT_EQ(room.switchedTo(), 107);
  // Channel 13 plays nothing more in the 2000 ms after leaving, and no death effect is sent.
  // Chased stays true, so the chase goes along to the next room.
  const size_t steps = playedOn(room, 13).size();
  room.wait(2000);
  EXPECT_EQ(playedOn(room, 13).size(), steps) << "the step at 6200 did nothing";
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_DeathEffect"), 0);
  EXPECT_TRUE(room.flag("Chased"));
}

// ---- The chase death -------------------------------------------------------------------------

TEST(LaterDiningRoomDeath, TheChaseCodeChoosesTheDeath) {
  // Rows keyed by chase code: 100 brings the creature with six 997 steps, 101 the aunt. Both kill
  // 2100 ms after the death starts.
  const ChaseCase cases[] = {
      {false, 100, actor::Creature, 2100, "Animation 2", 72, 13, 8, std::vector<std::string>(6, "997"), {"998"}},
      {false, 101, actor::Aunt, 2100, "Death", 159, 44, 9, {}, {}},
  };
  for (const auto& c : cases) {
    RoomHarness room(kDiningRoom, {{"Chased", true}, {"ChaseState", c.code}});
    // The death starts a cut-scene, sets ChaseState to 200 and picks death type 3 for the creature
    // or 4 for the aunt.
    room.shout("_customEvent_ChaseDeath");
    const double start = room.now();
    auto at = [&](double ms) { room.wait(ms - (room.now() - start)); };
    EXPECT_TRUE(room.flag("Cutscene"));
    EXPECT_EQ(room.attribute("ChaseState").toFloat(), 200);
    EXPECT_EQ(script(room)->_ChaseDeathType, c.chaser == actor::Creature ? 3 : 4);
    // The second shout must be ignored; the single counter message and single scene switch checked
    // later depend on it.
    room.shout("_customEvent_ChaseDeath");  // once only
    at(650);
    // By 650 ms the far door has moved to x 334 and plays "Animation 2".
    EXPECT_EQ(room.sceneActor(FAR_DOOR)->getAnimation(), "Animation 2");
    EXPECT_DOUBLE_EQ(room.sceneActor(FAR_DOOR)->getX(), 334);
    at(c.killAt + 50);
    ActorPtr chaser = script(room)->_ChaseActor;
    ASSERT_TRUE(chaser);
    EXPECT_EQ(chaser->typeID, c.chaser);
    EXPECT_EQ(chaser->getAnimation(), c.pose);
    EXPECT_DOUBLE_EQ(chaser->getX(), c.x);
    EXPECT_DOUBLE_EQ(chaser->getY(), c.y);
    EXPECT_EQ(playedOn(room, 13), c.stepSounds) << c.code;
    // At 4050 ms past the kill: exactly one death-counter message with the row's cause, and one
    // switch, to scene 15.
    at(c.killAt + 4050);
    EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_Increment_Death_Counter"), 1);
    EXPECT_EQ(lastNumberArgument(room, "_customBlock_Increment_Death_Counter"), c.cause);
    EXPECT_EQ(playedOn(room, 15), c.countedSounds);
    ASSERT_EQ(room.records.switches.size(), 1u);
    EXPECT_EQ(room.records.switches[0].scene, 15);
  }
}

TEST(LaterDiningRoomDeath, NoDeathStartsInACutsceneOrAPause) {
  // With Cutscene set, the death shout leaves the death type at 0 and the chase code at 10.
  RoomHarness cutscene(kDiningRoom, {{"Cutscene", true}, {"ChaseState", 10}});
  cutscene.shout("_customEvent_ChaseDeath");
  EXPECT_EQ(script(cutscene)->_ChaseDeathType, 0);
  EXPECT_EQ(cutscene.attribute("ChaseState").toFloat(), 10);

  RoomHarness paused(kDiningRoom, {{"ChaseState", 10}});
  // While paused, the death shout starts nothing either.
  paused.pause();
  paused.shout("_customEvent_ChaseDeath");
  EXPECT_EQ(script(paused)->_ChaseDeathType, 0);
}

}  // namespace later_dining_room_test
}  // namespace

// The stairs corridor (scene 27) as the player meets it: the first vision, the room
// rebuilt on entry, the labels where hotspots overlap, the four ways out and what a
// chase makes of them, the drawers and the glue, the bedroom door's handle, the bowl
// where the sock monkey gets its hair, the aunt's chase and the five chase deaths.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/models/Actor.h"
#include "game/ids/ActorTypes.h"
#include "game/ids/Scenes.h"
#include "game/rooms/StairsCorridor/Ids.h"
#include "game/rooms/StairsCorridor/SceneEvents_27.h"
#include "support/game/RoomHarness.h"
#include "support/game/UpstairsRoomChecks.h"

namespace stairs_corridor_test {

using game_testing::ActorPtr;
using game_testing::Point;
using game_testing::RoomHarness;
using game_testing::Said;
using scripts::SceneEvents_27;

using namespace game_testing::upstairs;
using namespace scripts::stairs_corridor;
using scripts::actor::Aunt;
using scripts::actor::Creature;

// Every harness in this file is built on this scene id.
constexpr int32_t kStairs = scripts::kSceneStairsCorridor;

// A visit after the vision.
const RoomHarness::Attributes SEEN = {{"VisionIntro", 1}};
// Adds the given attributes to SEEN, so the room is entered after the vision with the extra state
// on top.
RoomHarness::Attributes seenWith(const RoomHarness::Attributes& more) { return with(SEEN, more); }

// Casts the harness's room to the scene's event class so tests can read its fields such as
// _NoiseActor, _ChaseActor, _ChaseType and _ChaseDeathType.
std::shared_ptr<SceneEvents_27> script(const RoomHarness& room) { return room.roomAs<SceneEvents_27>(); }

// ---- The first vision -----------------------------------------------------------------

TEST(StairsCorridorVision, TheFirstVisitHurtsThenTheRoomIsThePlayers) {
  // A vision count of 0 plays the vision; saving is given as on to check that it ends on again.
  RoomHarness room(kStairs, {{"VisionIntro", 0}, {"Can_Save", true}});
  // The count is raised to 1 at entry, which is what stops the vision from playing on a later
  // visit.
  EXPECT_EQ(room.attribute("VisionIntro").toFloat(), 1);
  EXPECT_TRUE(room.flag("Cutscene"));
  // The stairs do nothing while the vision plays.
  room.clickRegion(STAIRS);  // no way out during the vision
  EXPECT_EQ(room.switchedTo(), 0);
  room.wait(1000 - room.now());
  // HeartbeatCounter reads 20 at the moment the strong heartbeat is sent, and that heartbeat is
  // sent only once.
  EXPECT_EQ(writtenAt(room, "HeartbeatCounter", room.messageTimes("Heartbeat", "_customEvent_StrongHB").at(0)), 20);
  EXPECT_EQ(room.messageCount("Heartbeat", "_customEvent_StrongHB"), 1);
  EXPECT_EQ(startedOn(room, 13), (std::vector<std::string>{"851"}));
  // The vision adds a noise actor of the Grain type, whose fading is checked at 6000 ms.
  ActorPtr noise = script(room)->_NoiseActor;
  ASSERT_TRUE(noise);
  EXPECT_EQ(noise->typeID, scripts::actor::Grain);
  // The vision's two lines, from the room's own timeline.
  const auto lines = linesOf(script(room)->tables().timelines.at(0));
  // The timeline must give exactly two lines: the first is shown by 2000 ms and the second by 9000
  // ms.
  ASSERT_EQ(lines.size(), 2u);
  room.wait(2000 - room.now());
  EXPECT_EQ(room.lastLine(), lines[0]);
  room.wait(6000 - room.now());
  // By 6000 ms the noise has faded to an alpha of about 0.3.
  EXPECT_NEAR(noise->alpha(), 0.3, 0.01);
  room.wait(9000 - room.now());
  EXPECT_EQ(room.lastLine(), lines[1]);
  EXPECT_TRUE(room.flag("Cutscene"));
  room.wait(11000 - room.now());
  // By 11000 ms the cut-scene has ended and saving is back on.
  EXPECT_FALSE(room.flag("Cutscene"));
  EXPECT_TRUE(room.flag("Can_Save"));
  // HeartbeatCounter reads 5 when the single medium heartbeat is sent.
  EXPECT_EQ(writtenAt(room, "HeartbeatCounter", room.messageTimes("Heartbeat", "_customEvent_MedHB").at(0)), 5);
  EXPECT_EQ(room.messageCount("Heartbeat", "_customEvent_MedHB"), 1);
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_SaveGame"), 0) << "no autosave on this entry";
  // On re-entry the count is already 1, so no second strong heartbeat comes within 3 s.
  room.reenter();
  room.wait(3000);
  EXPECT_EQ(room.messageCount("Heartbeat", "_customEvent_StrongHB"), 1) << "once per game";
}

TEST(StairsCorridorVision, OnlyAVisionCountOfZeroPlaysIt) {
  // Only the number 0 plays the vision: no value, 1, 2 and the string "0" all skip it.
  for (rt::Value count : {rt::Value(), rt::Value(1), rt::Value(2), rt::Value("0")}) {
    RoomHarness room(kStairs, {{"VisionIntro", count}});
    // 2500 ms runs past the 1000 ms mark where the strong heartbeat would have been sent.
    room.wait(2500);
    EXPECT_EQ(room.messageCount("Heartbeat", "_customEvent_StrongHB"), 0) << count.toString();
    EXPECT_FALSE(room.flag("Cutscene"));
  }
}

// ---- Entry and hover ------------------------------------------------------------------

TEST(StairsCorridorEntry, TheRoomIsRebuiltFromWhatThePlayerDid) {
  // Sound_DoorClose makes the entry start "429" on channel 11, and it does so on the first entry
  // only.
  RoomHarness fresh(kStairs, seenWith({{"Sound_DoorClose", true}}));
  EXPECT_EQ(startedOn(fresh, 11), (std::vector<std::string>{"429"}));
  // With nothing done yet, the handle is on the door, the drawer is closed and the bowl shows
  // Animation 0.
  EXPECT_TRUE(fresh.sceneActor(HANDLE_ACTOR));
  EXPECT_FALSE(fresh.sceneActor(OPEN_DRAWER_ACTOR)) << "the drawer shows closed";
  EXPECT_EQ(fresh.sceneActor(BOWL_ACTOR)->getAnimation(), "Animation 0");
  fresh.reenter();
  EXPECT_EQ(startedOn(fresh, 11), (std::vector<std::string>{"429"})) << "only once";

  // The state flags rebuild the room: the handle is gone, the drawer is open, and the bowl's
  // animation follows Stairs_VaseState 2.
  RoomHarness later(kStairs,
                    seenWith({{"DoorHandle_PickedUp", true}, {"Stairs_DrawerOpen", true}, {"Stairs_VaseState", 2}}));
  EXPECT_FALSE(later.sceneActor(HANDLE_ACTOR));
  EXPECT_TRUE(later.sceneActor(OPEN_DRAWER_ACTOR));
  EXPECT_EQ(later.sceneActor(BOWL_ACTOR)->getAnimation(), "Animation 2");
}

TEST(StairsCorridorHover, WhereHotspotsOverlapTheEarlierRowNamesIt) {
  RoomHarness room(kStairs, SEEN);
  // Where hotspots overlap, the earlier one wins: the way left over the door here, and the drawers
  // over the way right at (425,100).
  room.hoverAt({65, 100});  // the way left over the door
  EXPECT_EQ(room.label(), "Go left");
  room.hoverAt({425, 100});  // the drawers over the way right
  EXPECT_EQ(room.label(), "Drawers");
  room.hoverAt({450, 200});
  EXPECT_EQ(room.label(), "Go right");
  room.hoverRegion(BOWL);
  EXPECT_EQ(room.label(), "Decorative bowl");
}

// ---- The ways out ---------------------------------------------------------------------

TEST(StairsCorridorExits, EachWayLeadsOnWithItsSoundAndFade) {
  struct Case {
    int32_t region;
    const char* target;
    const char* sound;
    double fadeOut;
    bool doorCloses;
  };
  // The stairs use sound 426 and a 1.0 s fade; the other ways use 0.5 s. Only the door sets
  // Sound_DoorClose, the flag that the entry test turns into the "429" sound.
  const Case cases[] = {{STAIRS, "Scene_Hall01", "426", 1.0, false},
                        {RIGHT, "Scene_Corridor3", "428", 0.5, false},
                        {LEFT, "Scene_Corridor2", "428", 0.5, false},
                        {DOOR, "Scene_Bedroom", "430", 0.5, true}};
  for (const auto& c : cases) {
    RoomHarness room(kStairs, SEEN);
    room.clickRegion(c.region);
    // Every way out switches to 107 and names its target in Next_Scene.
    EXPECT_EQ(room.switchedTo(), 107) << c.target;
    EXPECT_EQ(room.text("Next_Scene"), c.target);
    EXPECT_EQ(doorSounds(room), (std::vector<std::string>{c.sound}));
    EXPECT_DOUBLE_EQ(room.records.switches.back().leaveSeconds, c.fadeOut);
    EXPECT_EQ(room.flag("Sound_DoorClose"), c.doorCloses);
  }
}

TEST(StairsCorridorExits, AnItemInHandNeverLeaves) {
  // The door is left out because it has item replies of its own. The three ways give a random
  // refusal for a held item and clear it.
  for (int32_t region : {STAIRS, RIGHT, LEFT}) {
    RoomHarness room(kStairs, SEEN);
    room.selectItem("Glue");
    room.clickRegion(region);
    EXPECT_EQ(room.switchedTo(), 0) << region;
    EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog"), 1) << region;
    EXPECT_EQ(room.text("Selected_Item"), "none");
  }
}

// Where the chase began decides whether a way out leads away from the chaser, into it
// (the death) or nowhere.
TEST(StairsCorridorExits, DuringAChaseTheCodeDecides) {
  enum Outcome { LEAVES, DIES, STAYS, REFUSES };
  struct Case {
    int32_t region;
    double code;
    Outcome outcome;
  };
  // The stairs lead to death at 5, 100 and 105. The right leads to death at 15, 22 and 115 and
  // stays put at 20 and 120. The left refuses at 21. The door stays at 21 and leads to death at
  // 10. Code 120 leaves by the stairs, left and door.
  const Case cases[] = {
      {STAIRS, 5, DIES},     {STAIRS, 105, DIES}, {STAIRS, 100, DIES}, {STAIRS, 10, LEAVES}, {STAIRS, 110, LEAVES},
      {STAIRS, 120, LEAVES}, {RIGHT, 15, DIES},   {RIGHT, 115, DIES},  {RIGHT, 22, DIES},    {RIGHT, 20, STAYS},
      {RIGHT, 120, STAYS},   {RIGHT, 10, LEAVES}, {LEFT, 21, REFUSES}, {LEFT, 120, LEAVES},  {DOOR, 21, STAYS},
      {DOOR, 10, DIES},      {DOOR, 120, LEAVES},
  };
  for (const auto& c : cases) {
    RoomHarness room(kStairs, seenWith({{"Chased", true}, {"ChaseState", c.code}}));
    room.clickRegion(c.region);
    const std::string where = std::to_string(c.region) + " at " + std::to_string(c.code);
    // Only a way that leaves switches scene; death, staying and refusing all keep the room.
    EXPECT_EQ(room.switchedTo(), c.outcome == LEAVES ? 107 : 0) << where;
    // A way that leads into the chaser writes ChaseState 200, the same mark the death test reads
    // once a death has begun.
    EXPECT_EQ(room.attribute("ChaseState").toFloat() == 200, c.outcome == DIES) << where;
    if (c.outcome == REFUSES) {
      EXPECT_EQ(room.lastLine(), Said("I can't go there right now!")) << where;
    }
    if (c.outcome == STAYS) {
      EXPECT_TRUE(room.linesShown().empty()) << where;
    }
  }
}

// ---- Hotspots -------------------------------------------------------------------------

TEST(StairsCorridorHotspots, RepliesWithAndWithoutAnItem) {
  struct Case {
    int32_t region;
    const char* item;
    Said reply;
  };
  const Case cases[] = {
      {SCONCE, "none", {"This dim light makes the second floor corridor", "barely visible."}},
      {SCONCE, "Wires", {"It's already working ."}},
      {SCONCE, "Paperweight", {"I have no reason to break it."}},
      {MIRROR, "none", {"I can see my reflection on this dusty mirror...", "I look very tired!"}},
      {MIRROR, "Brush", {"It's covered in dust, but I don't", "have time to clean it."}},
      {MIRROR, "Rat", {"Ouch! It bit me!"}},
      {DRAWERS, "Matches", {"I don't want to set the house on fire."}},
      {DRAWERS, "CarKey", {"It's already open."}},
      {DOOR, "Hammer", {"It might break the door handle..."}},
      {DOOR, "LetterOpener", {"I can't unscrew the handle with this."}},
      {DOOR, "BathroomKey", {"It's already open."}},
      {BOWL, "none", {"A decorative bowl. It's empty."}},
      {BOWL, "Brush", {"There is no time to clean it. "}},
      {BOWL, "GluedMonkey", {"I should put something in the bowl first..."}},
  };
  for (const auto& c : cases) {
    // Stairs_VaseState 0 keeps the bowl empty, which the bowl's replies depend on.
    RoomHarness room(kStairs, seenWith({{"Stairs_VaseState", 0}}));
    room.selectItem(c.item);
    room.clickRegion(c.region);
    EXPECT_EQ(room.lastLine(), c.reply) << c.region << " " << c.item;
    EXPECT_EQ(room.text("Selected_Item"), "none");
  }
}

TEST(StairsCorridorHotspots, TheDrawersOpenThenGiveTheGlueThenNothing) {
  // The first click opens the drawer (the opened-drawer actor at x 292), the second gives the
  // glue, and the third finds nothing.
  RoomHarness room(kStairs, SEEN);
  room.clickRegion(DRAWERS);
  EXPECT_EQ(room.lastLine(), Said("Let's see what we have here..."));
  ASSERT_EQ(room.actorsOfType(OPENED_DRAWER_TYPE).size(), 1u);
  EXPECT_DOUBLE_EQ(room.actorsOfType(OPENED_DRAWER_TYPE)[0]->getX(), 292);
  room.clickRegion(DRAWERS);
  EXPECT_EQ(room.lastLine(), Said("A bottle of glue! You never know when you will need it!"));
  EXPECT_EQ(room.text("ShowItem_Animation"), "Glue_Inv");
  EXPECT_TRUE(room.flag("Glue_PickedUp"));
  room.clickRegion(DRAWERS);
  EXPECT_EQ(room.lastLine(), Said("There is nothing else in the drawer."));
  room.reenter();
  // After re-entry the drawer's open state is rebuilt from Stairs_DrawerOpen.
  EXPECT_TRUE(room.sceneActor(OPEN_DRAWER_ACTOR)) << "open on later visits";
}

TEST(StairsCorridorHotspots, TheScrewdriverTakesTheHandleOnce) {
  RoomHarness room(kStairs, SEEN);
  room.selectItem("Screwdriver");
  room.clickRegion(DOOR);
  // The handle's line is written straight into Dialog, with "none" as the second line.
  EXPECT_EQ(room.text("Dialog"), "I've removed the handle from the door.");
  EXPECT_EQ(room.text("Dialog2"), "none");
  EXPECT_TRUE(room.flag("DoorHandle_PickedUp"));
  EXPECT_EQ(room.text("ShowItem_Animation"), "DoorHandle_Inv");
  EXPECT_FALSE(room.sceneActor(HANDLE_ACTOR));
  EXPECT_EQ(room.text("Selected_Item"), "none");
  // The door click with the screwdriver takes the handle instead of leaving through the door.
  EXPECT_EQ(room.switchedTo(), 0);
  // A second try finds the handle taken, and re-entering does not rebuild it.
  room.selectItem("Screwdriver");
  room.clickRegion(DOOR);
  EXPECT_EQ(room.lastLine(), Said("I've already taken the handle."));
  room.reenter();
  EXPECT_FALSE(room.sceneActor(HANDLE_ACTOR));
}

TEST(StairsCorridorHotspots, TheSockMonkeyGetsItsHairInTheBowl) {
  // The bowl starts empty (state 0), which is the only state where the hair is accepted.
  RoomHarness room(kStairs, seenWith({{"Stairs_VaseState", 0}}));
  room.selectItem("Hair");
  room.clickRegion(BOWL);
  EXPECT_EQ(room.lastLine(), Said("I've placed the hair in the bowl."));
  // Placing the hair raises the bowl state to 2, and the bowl's actor shows Animation 1.
  EXPECT_EQ(room.attribute("Stairs_VaseState").toFloat(), 2);
  EXPECT_EQ(room.sceneActor(BOWL_ACTOR)->getAnimation(), "Animation 1");
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_SCENERemoveItemFromInv"), 1);
  room.clickRegion(BOWL);
  EXPECT_EQ(room.lastLine(), Said("There is the hair I put in earlier."));
  // With hair in the bowl, the glue alone is refused; the GluedMonkey completes the monkey and
  // raises the state to 3.
  room.selectItem("Glue");
  room.clickRegion(BOWL);
  EXPECT_EQ(room.lastLine(), Said("If I pour it directly in the bowl it will only make a mess..."));
  room.selectItem("GluedMonkey");
  room.clickRegion(BOWL);
  EXPECT_EQ(room.lastLine(), Said("My custom-made sock monkey now has hair!"));
  EXPECT_EQ(room.text("ShowItem_Animation"), "CompleteMonkey_Inv");
  EXPECT_EQ(room.attribute("Stairs_VaseState").toFloat(), 3);
  room.clickRegion(BOWL);
  EXPECT_EQ(room.lastLine(), Said("A decorative bowl. There is sitll some hair in it."));
  // In state 3 a GluedMonkey click shows no line at all and leaves the item selected.
  const auto shown = room.linesShown().size();
  room.selectItem("GluedMonkey");
  room.clickRegion(BOWL);
  EXPECT_EQ(room.linesShown().size(), shown) << "nothing at all";
  EXPECT_EQ(room.text("Selected_Item"), "GluedMonkey");
}

// ---- The chase and the deaths ---------------------------------------------------------

TEST(StairsCorridorChase, ThePlayerWhoStaysIsCaught) {
  // The chase starts only once the broken door has been found, as the last chase test shows.
  RoomHarness room(kStairs, seenWith({{"Hall1_DoorBrokenFound", true}}));
  room.shout("_customEvent_StartChase");
  const double start = room.now();
  auto at = [&](double ms) { room.wait(ms - (room.now() - start)); };
  // Starting the chase writes ChaseState 120, sets Chased and starts a cut-scene.
  EXPECT_EQ(room.attribute("ChaseState").toFloat(), 120);
  EXPECT_TRUE(room.flag("Chased"));
  EXPECT_TRUE(room.flag("Cutscene"));
  // The cut-scene opens at 2250 ms and closes again at 6250 ms; this is the window in which the
  // player can leave.
  at(2250);
  EXPECT_FALSE(room.flag("Cutscene")) << "the window";
  at(6250);
  EXPECT_TRUE(room.flag("Cutscene"));
  at(7050);
  // By 7050 ms the chase actor plays Death and channel 14 has started "1200".
  ActorPtr aunt = script(room)->_ChaseActor;
  ASSERT_TRUE(aunt);
  EXPECT_EQ(aunt->getAnimation(), "Death");
  EXPECT_EQ(startedOn(room, 14), (std::vector<std::string>{"1200"}));
  at(8050);
  // At 8050 ms the death is counted with cause 9 and channel 15 has started "996".
  EXPECT_EQ(lastNumberArgument(room, "_customBlock_Increment_Death_Counter"), 9);
  EXPECT_EQ(startedOn(room, 15), (std::vector<std::string>{"996"}));
  at(11050);
  // By 11050 ms the music is GameOver and the one switch has gone to 15.
  EXPECT_EQ(room.text("BackgroundMusic"), "GameOver");
  ASSERT_EQ(room.records.switches.size(), 1u);
  EXPECT_EQ(room.records.switches[0].scene, 15);
}

TEST(StairsCorridorChase, TheWindowLetsThePlayerDownTheStairs) {
  RoomHarness room(kStairs, seenWith({{"Hall1_DoorBrokenFound", true}}));
  room.shout("_customEvent_StartChase");
  room.wait(2500);
  // During the window the code is 120, so the right stays put, as in the code table.
  room.clickRegion(RIGHT);  // toward the chaser: nothing
  EXPECT_EQ(room.switchedTo(), 0);
  room.clickRegion(STAIRS);
  EXPECT_EQ(room.switchedTo(), 107);
  // Leaving by the stairs stops the chase from counting a death.
  room.wait(6000);
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_Increment_Death_Counter"), 0);
}

TEST(StairsCorridorChase, NoChaseBeforeTheBrokenDoorIsFound) {
  // Without Hall1_DoorBrokenFound the shout starts nothing, and _ChaseType stays 0.
  RoomHarness room(kStairs, SEEN);
  room.shout("_customEvent_StartChase");
  room.wait(1000);
  EXPECT_FALSE(room.flag("Chased"));
  EXPECT_EQ(script(room)->_ChaseType, 0);
}

// The code chooses the death; codes no exit or chase brings end too (the monster up to
// 100, the aunt above), so no death leaves the room stuck in a cut-scene.
TEST(StairsCorridorDeath, TheChaseCodeChoosesTheDeath) {
  struct Case {
    rt::Value code;
    int variant;
    int32_t chaser;  // 0: sounds only
    double killAt;
    int cause;
    std::vector<std::string> counted;
    const char* effect;
  };
  // Code 9 gives variant 1 with the Slash effect and no chaser, while 9.5 gives variant 3. 10
  // gives variant 5; 15, 22 and 100 give variant 3 with the creature. 101 and 109 give variant 2
  // with no chaser. 115, 120 and no code give variant 4 with the aunt. Cause 8 covers codes up to
  // 100 and cause 9 those above.
  const Case cases[] = {
      {rt::Value(9), 1, 0, 1900, 8, {"998"}, "Slash"},
      {rt::Value(10), 5, Creature, 2000, 8, {"998"}, "Normal"},
      {rt::Value(15), 3, Creature, 1400, 8, {"998"}, "Normal"},
      {rt::Value(22), 3, Creature, 1400, 8, {"998"}, "Normal"},
      {rt::Value(101), 2, 0, 2300, 9, {"1227"}, "Normal"},
      {rt::Value(109), 2, 0, 2300, 9, {"1227"}, "Normal"},
      {rt::Value(115), 4, Aunt, 1500, 9, {"996"}, "Normal"},
      {rt::Value(9.5), 3, Creature, 1400, 8, {"998"}, "Normal"},
      {rt::Value(100), 3, Creature, 1400, 8, {"998"}, "Normal"},
      {rt::Value(120), 4, Aunt, 1500, 9, {"996"}, "Normal"},
      {rt::Value(), 4, Aunt, 1500, 9, {"996"}, "Normal"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code.toString());
    RoomHarness room(kStairs, seenWith({{"Chased", true}, {"ChaseState", c.code}}));
    room.shout("_customEvent_ChaseDeath");
    const double start = room.now();
    auto at = [&](double ms) { room.wait(ms - (room.now() - start)); };
    // The variant is chosen at the shout, and ChaseState is set to 200 at the same moment.
    EXPECT_EQ(script(room)->_ChaseDeathType, c.variant);
    EXPECT_EQ(room.attribute("ChaseState").toFloat(), 200);
    room.shout("_customEvent_ChaseDeath");  // once only
    // 150 ms after the kill, the chaser (or its absence) and exactly one death effect are checked.
    at(c.killAt + 150);
    ActorPtr chaser = script(room)->_ChaseActor;
    if (c.chaser) {
      ASSERT_TRUE(chaser);
      EXPECT_EQ(chaser->typeID, c.chaser);
    } else {
      EXPECT_FALSE(chaser);
    }
    EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_DeathEffect"), 1);
    EXPECT_EQ(lastTextArgument(room, "_customBlock_DeathEffect"), c.effect);
    // 4050 ms after the kill, one death has been counted, the counted sound is on channel 15 and
    // the one switch has gone to 15.
    at(c.killAt + 4050);
    EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_Increment_Death_Counter"), 1);
    EXPECT_EQ(lastNumberArgument(room, "_customBlock_Increment_Death_Counter"), c.cause);
    EXPECT_EQ(startedOn(room, 15), c.counted);
    ASSERT_EQ(room.records.switches.size(), 1u);
    EXPECT_EQ(room.records.switches[0].scene, 15);
  }
}

TEST(StairsCorridorDeath, NoDeathStartsInACutsceneOrAPause) {
  // With a cut-scene on, the shout leaves ChaseState at 9, so no death began.
  RoomHarness cut(kStairs, seenWith({{"Chased", true}, {"ChaseState", 9}, {"Cutscene", true}}));
  cut.shout("_customEvent_ChaseDeath");
  EXPECT_EQ(cut.attribute("ChaseState").toFloat(), 9);
  RoomHarness paused(kStairs, seenWith({{"Chased", true}, {"ChaseState", 9}}));
  // A paused room ignores the shout in the same way.
  paused.pause();
  paused.shout("_customEvent_ChaseDeath");
  EXPECT_EQ(paused.attribute("ChaseState").toFloat(), 9);
}

}  // namespace stairs_corridor_test

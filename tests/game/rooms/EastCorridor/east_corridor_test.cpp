// The east corridor (scene 26) as the player meets it: the room rebuilt on entry and its
// music, the labels where hotspots overlap, the wooden box forced with the paperweight
// and the key inside it, the studio door and its key, the second door, the drawers, the
// way back during a chase, the aunt's chase and the three chase deaths, each counted.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/models/Actor.h"
#include "game/ids/ActorTypes.h"
#include "game/ids/Scenes.h"
#include "game/rooms/EastCorridor/Ids.h"
#include "game/rooms/EastCorridor/SceneEvents_26.h"
#include "support/game/RoomHarness.h"
#include "support/game/UpstairsRoomChecks.h"

namespace east_corridor_test {

using game_testing::ActorPtr;
using game_testing::Point;
using game_testing::RoomHarness;
using game_testing::Said;
using scripts::SceneEvents_26;

using namespace game_testing::upstairs;
using namespace scripts::east_corridor;

// Every harness below is built on this scene id, while switches the room makes are read back as
// raw scene numbers (107 and 15).
constexpr int32_t kEastCorridor = scripts::kSceneEastCorridor;

// The room as a game in play has it: the player may move (a new game sets Can_Move).
RoomHarness::Attributes playing(const RoomHarness::Attributes& more = {}) { return with({{"Can_Move", true}}, more); }

// The lines the dialog box shows now (some replies write them right after the trigger).
Said shown(const RoomHarness& room) { return {room.text("Dialog"), room.text("Dialog2")}; }

// Gives the room's own script object, so the chase tests can read _ChaseActor and _ChaseDeathType,
// which the attribute and flag calls do not show.
std::shared_ptr<SceneEvents_26> script(const RoomHarness& room) { return room.roomAs<SceneEvents_26>(); }

// ---- Entry ----------------------------------------------------------------------------

TEST(EastCorridorEntry, TheRoomIsRebuiltFromWhatThePlayerDid) {
  // Entering with Sound_DoorClose set makes the room start one sound on channel 11 and clear the
  // flag; the next assertion checks that it is cleared.
  RoomHarness fresh(kEastCorridor, playing({{"Sound_DoorClose", true}}));
  EXPECT_EQ(startedOn(fresh, 11), (std::vector<std::string>{"429"}));
  EXPECT_FALSE(fresh.flag("Sound_DoorClose"));
  // With no progress flags the box shows its closed animation, the wallpaper actor is present and
  // the open studio door actor is absent.
  EXPECT_EQ(fresh.sceneActor(BOX_ACTOR)->getAnimation(), "Animation 0");
  EXPECT_TRUE(fresh.sceneActor(WALLPAPER_ACTOR));
  EXPECT_FALSE(fresh.sceneActor(OPEN_STUDIO_DOOR)) << "the studio door is locked";
  // In a fresh room the wallpaper's region exists and is labelled.
  fresh.hoverRegion(WALLPAPER);
  EXPECT_EQ(fresh.label(), "Wallpaper");

  // The same three flags a playthrough sets: each one changes the rebuilt room on entry, with no
  // click needed.
  RoomHarness later(
      kEastCorridor,
      playing({{"SmallBox_Open", true}, {"Corridor3_Wallpaper_Removed", true}, {"StudioDoorUnlocked", true}}));
  EXPECT_EQ(later.sceneActor(BOX_ACTOR)->getAnimation(), "Open");
  EXPECT_FALSE(later.sceneActor(WALLPAPER_ACTOR));
  EXPECT_TRUE(later.sceneActor(OPEN_STUDIO_DOOR));
  // With the wallpaper removed its region is not created at all, so the point tested next has no
  // hotspot: the label reads "null" and a click shows no line.
  EXPECT_FALSE(later.regionExists(WALLPAPER));
  later.hoverAt({60, 100});
  EXPECT_EQ(later.label(), "null");
  later.clickAt({60, 100});
  EXPECT_TRUE(later.linesShown().empty());
}

// Each case starts a fresh room with a given BackgroundMusic and Chased pair; the test checks
// which loops start, what BackgroundMusic reads afterwards and that the save still happens.
TEST(EastCorridorEntry, TheMusicFollowsWhatPlaysAndAChaseKeepsIts) {
  struct Case {
    const char* music;
    bool chased;
    std::vector<std::string> loops;
    std::string after;
  };
  // For example "Chase" without a chase starts "359" on channel 1 and "1005" on channel 4 and
  // resets the music name to Ingame10. The same music during a chase starts nothing and keeps
  // "Chase", and "Ingame11" is renamed to Ingame10 without starting a loop.
  const Case cases[] = {{"Ingame10", false, {}, "Ingame10"},
                        {"Ingame11", false, {}, "Ingame10"},
                        {"Chase", false, {"359", "1005"}, "Ingame10"},
                        {"Chase", true, {}, "Chase"}};
  for (const auto& c : cases) {
    RoomHarness room(kEastCorridor, playing({{"BackgroundMusic", c.music}, {"Chased", c.chased}, {"Can_Save", true}}));
    // The 150 ms wait lets entry's delayed work, the save among it, run before anything is
    // counted.
    room.wait(150);
    // Channel 1 is read before channel 4, so each expected vector lists channel 1's loop first.
    std::vector<std::string> loops = startedOn(room, 1);
    for (auto& s : startedOn(room, 4)) loops.push_back(s);
    EXPECT_EQ(loops, c.loops) << c.music << c.chased;
    EXPECT_EQ(room.text("BackgroundMusic"), c.after);
    EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_SaveGame"), 1) << "saved all the same";
  }
}

// The studio door's and the box's hotspots meet near (290, 190): a point right of it is labelled
// Door and a point left of it Wooden box, so the point chosen decides which one answers.
TEST(EastCorridorHover, TheStudioDoorNamesTheCornerItSharesWithTheBox) {
  RoomHarness room(kEastCorridor, playing());
  room.hoverAt({310, 190});
  EXPECT_EQ(room.label(), "Door");
  room.hoverAt({270, 190});
  EXPECT_EQ(room.label(), "Wooden box");
  room.hoverRegion(BACK);
  EXPECT_EQ(room.label(), "Go back");
}

// ---- The wooden box -------------------------------------------------------------------

TEST(EastCorridorBox, ForcedWithThePaperweightThenTheKeyThenNothing) {
  // OPT_SFXEnabled is set so the sound of the box breaking is recorded on channel 18.
  RoomHarness room(kEastCorridor, playing({{"OPT_SFXEnabled", true}}));
  // A click with nothing held gives one of two refusals, picked at random, so ten clicks accept
  // either line and never the forced-open reply.
  for (int i = 0; i < 10; ++i) {
    room.clickAt({270, 190});
    const Said said = shown(room);
    EXPECT_TRUE(said == Said("It won't open") || said == Said("It's locked, but it seems quite fragile..."))
        << said.first;
  }
  // The paperweight is the one item that forces the box. The same click sets SmallBox_Open,
  // switches the actor to "Open", removes the paperweight, plays the sound and deselects, but it
  // does not give the key.
  room.selectItem("Paperweight");
  room.clickAt({270, 190});
  EXPECT_EQ(shown(room), Said("Brute force always does the trick!"));
  EXPECT_TRUE(room.flag("SmallBox_Open"));
  EXPECT_EQ(room.sceneActor(BOX_ACTOR)->getAnimation(), "Open");
  EXPECT_EQ(lastTextArgument(room, "_customBlock_SCENERemoveItemFromInv"), "Paperweight");
  EXPECT_EQ(startedOn(room, 18), (std::vector<std::string>{"1187"}));
  EXPECT_EQ(room.text("Selected_Item"), "none");
  EXPECT_FALSE(room.flag("StudioDrawerKey_PickedUp")) << "the key is still in the box";

  // Once the box is open, the first plain click hands over the key and later ones report it empty.
  room.clickAt({270, 190});
  EXPECT_EQ(shown(room), Said("There is a key inside the box!"));
  EXPECT_TRUE(room.flag("StudioDrawerKey_PickedUp"));
  EXPECT_EQ(room.text("ShowItem_Animation"), "StudioDrawerKey_Inv");
  EXPECT_EQ(lastTextArgument(room, "_customBlock_SCENEAddToInvWithEffect"), "StudioDrawerKey");
  room.clickAt({270, 190});
  EXPECT_EQ(shown(room), Said("There is nothing else in the box"));

  // The count of lines is taken before the click, so an unchanged size shows that the paperweight
  // on an open box shows nothing. Unlike the other items, it also stays selected.
  const auto said = room.linesShown().size();
  room.selectItem("Paperweight");
  room.clickAt({270, 190});
  EXPECT_EQ(room.linesShown().size(), said) << "the paperweight on the open box does nothing";
  EXPECT_EQ(room.text("Selected_Item"), "Paperweight");
  // Re-entering rebuilds the box from SmallBox_Open, so the open animation survives a visit.
  room.reenter();
  EXPECT_EQ(room.sceneActor(BOX_ACTOR)->getAnimation(), "Open");
}

TEST(EastCorridorBox, OtherItemsAndTheStillPlayer) {
  struct Case {
    const char* item;
    bool open;
    Said reply;
  };
  // Each case deselects the item and checks only the last line. "open" sets both SmallBox_Open and
  // StudioDrawerKey_PickedUp, the state the box reaches after its key is taken.
  const Case cases[] = {
      {"LetterOpener", false, {"The letter opener is not strong enough to force it open."}},
      {"LetterOpener", true, {"It's already open."}},
      {"StudioDoorKey", false, {"The key doesn't fit."}},
      {"BathroomKey", false, {"It's already open."}},
  };
  for (const auto& c : cases) {
    RoomHarness room(kEastCorridor, playing({{"SmallBox_Open", c.open}, {"StudioDrawerKey_PickedUp", c.open}}));
    room.selectItem(c.item);
    room.clickAt({270, 190});
    EXPECT_EQ(room.lastLine(), c.reply) << c.item;
    EXPECT_EQ(room.text("Selected_Item"), "none");
  }
  // With Can_Move false a click on the box or the drawers shows no line, while the same clicks
  // with Can_Move true answer in the other tests.
  RoomHarness still(kEastCorridor, playing({{"Can_Move", false}}));
  still.clickAt({270, 190});
  still.clickRegion(DRAWERS);
  EXPECT_TRUE(still.linesShown().empty()) << "the box and the drawers wait while the player may not move";
}

// ---- The doors ------------------------------------------------------------------------

TEST(EastCorridorDoors, TheStudioDoorRattlesThenItsKeyOpensItForGood) {
  // The sound of the locked door is recorded on channel 23 only because OPT_SFXEnabled is set.
  RoomHarness room(kEastCorridor, playing({{"OPT_SFXEnabled", true}}));
  room.clickAt({340, 100});
  EXPECT_EQ(shown(room), Said("The door is locked."));
  room.clickAt({340, 100});  // within 1600 ms: the line again, no second sound
  EXPECT_EQ(room.linesShown().size(), 2u);
  EXPECT_EQ(startedOn(room, 23).size(), 1u);
  // A 1700 ms wait takes the next click past the 1600 ms window, so the rattle plays again, making
  // two in all.
  room.wait(1700);
  room.clickAt({340, 100});
  EXPECT_EQ(startedOn(room, 23).size(), 2u);

  // The studio door key unlocks the door on a click: it sets StudioDoorUnlocked, removes the key,
  // plays "1167" on channel 17 and deselects. The open-door actor waits for the next entry.
  room.selectItem("StudioDoorKey");
  room.clickAt({340, 100});
  EXPECT_EQ(shown(room), Said("The key fits! It's unlocked now"));
  EXPECT_TRUE(room.flag("StudioDoorUnlocked"));
  EXPECT_EQ(lastTextArgument(room, "_customBlock_SCENERemoveItemFromInv"), "StudioDoorKey");
  EXPECT_EQ(startedOn(room, 17), (std::vector<std::string>{"1167"}));
  EXPECT_EQ(room.text("Selected_Item"), "none");
  EXPECT_FALSE(room.sceneActor(OPEN_STUDIO_DOOR)) << "shown from the next visit";

  // Once unlocked, a plain click leaves for Scene_Studio through the switch to 107. It also sets
  // Sound_DoorClose, which the next room reads on entry, as this room does in the entry test.
  room.clickAt({340, 100});
  EXPECT_EQ(room.switchedTo(), 107);
  EXPECT_EQ(room.text("Next_Scene"), "Scene_Studio");
  EXPECT_TRUE(room.flag("Sound_DoorClose"));
  EXPECT_EQ(doorSounds(room), (std::vector<std::string>{"430"}));
}

TEST(EastCorridorDoors, TheUnlockedStudioDoorDuringAChase) {
  enum Outcome { NOTHING, DIES, ENTERS };
  // During a chase the chase code decides what the unlocked door does: 10 lets the player in, 22
  // starts the death (ChaseState becomes 200), and 115 and 15 do nothing.
  const std::pair<double, Outcome> cases[] = {{115, NOTHING}, {15, NOTHING}, {22, DIES}, {10, ENTERS}};
  for (auto [code, outcome] : cases) {
    RoomHarness room(kEastCorridor, playing({{"StudioDoorUnlocked", true}, {"Chased", true}, {"ChaseState", code}}));
    room.clickAt({340, 100});
    EXPECT_EQ(room.switchedTo(), outcome == ENTERS ? 107 : 0) << code;
    EXPECT_EQ(room.attribute("ChaseState").toFloat() == 200, outcome == DIES) << code;
  }
}

TEST(EastCorridorDoors, TheSecondDoorStaysLocked) {
  struct Case {
    const char* item;
    bool handleTaken;
    Said reply;  // empty: a random refusal
  };
  // A case with an empty reply expects the random refusal, counted as one RandomDialog message
  // instead of a line. The BathroomKey and CarKey replies are fixed lines, and the screwdriver
  // gets its hint only while the door handle has not been taken.
  const Case cases[] = {
      {"none", false, {"It's locked."}},
      {"BathroomKey", false, {"Got it! It's open now!"}},
      {"CarKey", false, {"The key doesn't fit."}},
      {"Screwdriver", false, {"No screws here. I should check the", "other doors..."}},
      {"Screwdriver", true, {}},
      {"Hammer", false, {}},
  };
  for (const auto& c : cases) {
    RoomHarness room(kEastCorridor, playing({{"DoorHandle_PickedUp", c.handleTaken}}));
    room.selectItem(c.item);
    room.clickRegion(SECOND_DOOR);
    if (c.reply.first.empty()) {
      EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog"), 1) << c.item;
    } else {
      EXPECT_EQ(room.lastLine(), c.reply) << c.item;
    }
    // Every case, the plain click included, ends with nothing selected and no scene switch.
    EXPECT_EQ(room.text("Selected_Item"), "none");
    EXPECT_EQ(room.switchedTo(), 0);
  }
}

TEST(EastCorridorHotspots, TheDrawersAndTheWallpaper) {
  struct Case {
    int32_t region;
    const char* item;
    Said reply;
  };
  // The drawers answer "already open" to the paperweight and refuse the matches with their own
  // line. Each case deselects, as the loop checks.
  const Case cases[] = {
      {DRAWERS, "none", {"There is nothing in the drawers."}},
      {DRAWERS, "Paperweight", {"The drawers are already open."}},
      {DRAWERS, "Matches", {"I don't want to set the house on fire."}},
      {WALLPAPER, "none", {"Nothing interesting here."}},
  };
  for (const auto& c : cases) {
    RoomHarness room(kEastCorridor, playing());
    room.selectItem(c.item);
    room.clickRegion(c.region);
    EXPECT_EQ(room.lastLine(), c.reply) << c.region << c.item;
    EXPECT_EQ(room.text("Selected_Item"), "none");
  }
}

// Without the wallpaper only its hotspot is gone: every other one still answers a click.
TEST(EastCorridorHotspots, WithoutTheWallpaperEveryOtherHotspotStillAnswers) {
  // A hotspot counts as answering if it sent at least one DialogTrigger or switched scenes; BACK
  // is the one that switches.
  for (int32_t region : {BACK, SECOND_DOOR, STUDIO_DOOR, DRAWERS, BOX}) {
    RoomHarness room(kEastCorridor, playing({{"Corridor3_Wallpaper_Removed", true}}));
    room.clickRegion(region);
    EXPECT_TRUE(room.messageCount("Dialog_Behaviour", "_customEvent_DialogTrigger") > 0 || room.switchedTo() != 0)
        << "region " << region << " answers nothing";
  }
}

// ---- The way back ---------------------------------------------------------------------

TEST(EastCorridorWayBack, LeavesUnlessAnItemIsHeldOrTheChaserWaitsThere) {
  // With no chase and nothing held, BACK leaves for Scene_Corridor1 through the switch to 107
  // after 0.5 s, with one door sound.
  RoomHarness plain(kEastCorridor, playing());
  plain.clickRegion(BACK);
  EXPECT_EQ(plain.switchedTo(), 107);
  EXPECT_EQ(plain.text("Next_Scene"), "Scene_Corridor1");
  EXPECT_EQ(doorSounds(plain), (std::vector<std::string>{"428"}));
  EXPECT_DOUBLE_EQ(plain.records.switches.back().leaveSeconds, 0.5);

  // The held item is checked before the chase: with code 22, which leaves in the loop below, the
  // hammer gets a refusal and the player stays.
  RoomHarness holding(kEastCorridor, playing({{"Chased", true}, {"ChaseState", 22}}));
  holding.selectItem("Hammer");
  holding.clickRegion(BACK);
  EXPECT_EQ(holding.switchedTo(), 0);
  EXPECT_EQ(holding.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog"), 1);

  // Going back is unsafe only for code 10, the code the studio door lets in. That case does not
  // leave and instead starts the death, setting ChaseState to 200.
  for (auto [code, leaves] : {std::pair{22.0, true}, {115.0, true}, {15.0, true}, {10.0, false}}) {
    RoomHarness room(kEastCorridor, playing({{"Chased", true}, {"ChaseState", code}}));
    room.clickRegion(BACK);
    EXPECT_EQ(room.switchedTo(), leaves ? 107 : 0) << code;
    EXPECT_EQ(room.attribute("ChaseState").toFloat() == 200, !leaves) << code;
  }
}

// ---- The chase and the deaths ---------------------------------------------------------

TEST(EastCorridorChase, ThePlayerWhoStaysIsCaught) {
  // StartChase only takes effect once Hall1_DoorBrokenFound is set; the next test checks this.
  RoomHarness room(kEastCorridor, playing({{"Hall1_DoorBrokenFound", true}}));
  room.shout("_customEvent_StartChase");
  const double start = room.now();
  // at() waits until the given time from the chase's start, whatever has already passed: after
  // at(2250), at(6250) waits a further 4000 ms.
  auto at = [&](double ms) { room.wait(ms - (room.now() - start)); };
  // Starting the chase sets ChaseState 115, spawns the aunt as _ChaseActor and hides CABINET at
  // alpha 0.
  EXPECT_EQ(room.attribute("ChaseState").toFloat(), 115);
  ActorPtr aunt = script(room)->_ChaseActor;
  ASSERT_TRUE(aunt);
  EXPECT_EQ(aunt->typeID, scripts::actor::Aunt);
  EXPECT_DOUBLE_EQ(room.sceneActor(CABINET)->alpha(), 0);
  // Timeline of a player who stays: no cut-scene at 2250 ms, cut-scene by 6250, the aunt's Death
  // animation by 6650, the death counted with cause 9 and "1227" on channel 15 by 7650, and one
  // switch to scene 15 by 10650.
  at(2250);
  EXPECT_FALSE(room.flag("Cutscene"));
  at(6250);
  EXPECT_TRUE(room.flag("Cutscene"));
  at(6650);
  EXPECT_EQ(aunt->getAnimation(), "Death");
  at(7650);
  EXPECT_EQ(lastNumberArgument(room, "_customBlock_Increment_Death_Counter"), 9);
  EXPECT_EQ(startedOn(room, 15), (std::vector<std::string>{"1227"}));
  at(10650);
  ASSERT_EQ(room.records.switches.size(), 1u);
  EXPECT_EQ(room.records.switches[0].scene, 15);
}

TEST(EastCorridorChase, OnlyAfterTheBrokenDoorIsFound) {
  RoomHarness room(kEastCorridor, playing());
  room.shout("_customEvent_StartChase");
  room.wait(500);
  // Without the broken-door flag the shout sets no Chased and spawns no aunt, even after 500 ms.
  EXPECT_FALSE(room.flag("Chased"));
  EXPECT_TRUE(room.actorsOfType(scripts::actor::Aunt).empty());
}

// Every variant counts its death (cause 8 for the monster, 9 for the aunt).
TEST(EastCorridorDeath, TheChaseCodeChoosesTheDeathAndEachIsCounted) {
  struct Case {
    rt::Value code;
    int variant;
    int32_t chaser;  // 0: none comes in
    double killAt;
    const char* effect;
    int cause;
    std::vector<std::string> counted;
  };
  // The code picks the variant. 22 gives variant 1, where the creature comes in and kills at 1400
  // ms with cause 8. 115, 101 and no code give variant 2, cause 9. 15 and 100 give variant 3, a
  // Slash with cause 8, so 100 and 101 fall on different sides.
  const Case cases[] = {
      {rt::Value(22), 1, scripts::actor::Creature, 1400, "Normal", 8, {"998"}},
      {rt::Value(115), 2, 0, 2300, "Normal", 9, {"1227"}},
      {rt::Value(101), 2, 0, 2300, "Normal", 9, {"1227"}},
      {rt::Value(), 2, 0, 2300, "Normal", 9, {"1227"}},
      {rt::Value(15), 3, 0, 1900, "Slash", 8, {"998"}},
      {rt::Value(100), 3, 0, 1900, "Slash", 8, {"998"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code.toString());
    RoomHarness room(kEastCorridor, playing({{"Chased", true}, {"ChaseState", c.code}}));
    room.shout("_customEvent_ChaseDeath");
    const double start = room.now();
    auto at = [&](double ms) { room.wait(ms - (room.now() - start)); };
    // The variant and ChaseState 200 are set at once by the shout, before any wait.
    EXPECT_EQ(script(room)->_ChaseDeathType, c.variant);
    EXPECT_EQ(room.attribute("ChaseState").toFloat(), 200);
    room.shout("_customEvent_ChaseDeath");  // once only
    // Checked 150 ms after each variant's kill time: which chaser is present and the DeathEffect
    // argument. The counter is checked 4050 ms after the kill, when the single count and the
    // switch to scene 15 have happened.
    at(c.killAt + 150);
    ActorPtr chaser = script(room)->_ChaseActor;
    EXPECT_EQ(chaser ? chaser->typeID : 0, c.chaser);
    EXPECT_EQ(lastTextArgument(room, "_customBlock_DeathEffect"), c.effect);
    at(c.killAt + 4050);
    // Exactly one count, although ChaseDeath was shouted twice.
    EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_Increment_Death_Counter"), 1);
    EXPECT_EQ(lastNumberArgument(room, "_customBlock_Increment_Death_Counter"), c.cause);
    EXPECT_EQ(startedOn(room, 15), c.counted);
    ASSERT_EQ(room.records.switches.size(), 1u);
    EXPECT_EQ(room.records.switches[0].scene, 15);
  }
}

}  // namespace east_corridor_test

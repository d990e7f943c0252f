// The main hall (scene 21) as the player enters it: the hall rebuilt from the game
// attributes, the autosave, the door closing, the room music, the aunt's reach, and the
// labels under the pointer.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "game/rooms/Hall/SceneEvents_21.h"
#include "support/game/HallScene.h"
#include "support/game/RoomHarness.h"

namespace {

using namespace hall_testing;
using game_testing::ActorPtr;
using game_testing::RoomHarness;

// Builds one string per sound record on the channel, in record order: the op, then the sound
// number when it is not negative, then the amount as a whole number for "volume" records only. For
// example, a loop of sound 359 gives "loop 359", a stop with a negative sound gives "stop", and a
// volume of 0 gives "volume 0".
std::vector<std::string> soundOps(const RoomHarness& room, int32_t channel) {
  std::vector<std::string> out;
  for (const auto& s : room.records.soundsOn(channel))
    out.push_back(s.op + (s.sound >= 0 ? " " + std::to_string(s.sound) : "") +
                  (s.op == "volume" ? " " + std::to_string(static_cast<int>(s.amount)) : ""));
  return out;
}

// What the hall shows for the story states of the aunt's chase: the hanger, the coat
// and its buttons, the coat on the hanger, the door behind the hall.
TEST(HallEntry, TheStoryOfTheAuntDecidesWhatTheHallShows) {
  // The first four fields are the story attributes set on entry. The rest are what the hall must
  // show for them.
  struct Case {
    bool aunt, escaped, wires, buttonsTaken;
    const char* hangerAnimation;  // nullptr: the hanger is gone
    bool coatOnFloor, buttons, hangingCoat;
    const char* doorAnimation;
    bool closedDoor;
  };
  // Hall1_DoorBrokenFound is set true for every row. In the escaped-and-wires row the hanger is
  // gone, the coat and buttons lie on the floor, the hanging coat stays, and the broken door plays
  // "Broken" with no closed door.
  const Case cases[] = {
      {true, true, true, false, nullptr, false, false, true, "Animation 0", true},
      {false, false, false, false, "Animation 0", false, false, true, "Animation 0", true},
      {false, true, false, false, "Used", true, true, false, "Animation 0", true},
      {false, true, false, true, "Used", true, false, false, "Animation 0", true},
      {false, true, true, false, nullptr, true, true, true, "Broken", false},
      {false, false, true, false, nullptr, false, false, true, "Animation 0", true},
  };
  for (const auto& c : cases) {
    RoomHarness room(kSceneHall, {{"Chased_By_Vero", c.aunt},
                                  {"Escaped_From_vero", c.escaped},
                                  {"WiresPuzzle_Solved", c.wires},
                                  {"Buttons_PickedUp", c.buttonsTaken},
                                  {"Hall1_DoorBrokenFound", true}});
    // A label for failure messages built from the set attributes. For example, escaped with wires
    // solved gives "escaped wires ".
    const std::string state = std::string(c.aunt ? "aunt " : "") + (c.escaped ? "escaped " : "") +
                              (c.wires ? "wires " : "") + (c.buttonsTaken ? "buttons taken" : "");
    auto hanger = room.sceneActor(HANGER_ACTOR);
    if (c.hangerAnimation) {
      ASSERT_TRUE(hanger) << state;
      EXPECT_EQ(hanger->getAnimation(), c.hangerAnimation) << state;
      // The position is checked only for the "Used" hanger, at (341, 153.5).
      if (std::string(c.hangerAnimation) == "Used") {
        EXPECT_DOUBLE_EQ(hanger->getX(), 341) << state;
        EXPECT_DOUBLE_EQ(hanger->getY(false), 153.5) << state;
      }
    } else {
      EXPECT_FALSE(hanger) << state;
    }
    EXPECT_EQ(room.actorsOfType(COAT_TYPE).size(), c.coatOnFloor ? 1u : 0u) << state;
    // The script's _CoatExists field must agree with whether a coat actor lies on the floor.
    EXPECT_EQ(room.roomAs<scripts::SceneEvents_21>()->_CoatExists, c.coatOnFloor) << state;
    EXPECT_EQ(room.actorsOfType(BUTTONS_TYPE).size(), c.buttons ? 1u : 0u) << state;
    EXPECT_EQ(room.sceneActor(HANGING_COAT) != nullptr, c.hangingCoat) << state;
    // The broken-door actor exists in every row; only its animation changes.
    ASSERT_TRUE(room.sceneActor(BROKEN_DOOR));
    EXPECT_EQ(room.sceneActor(BROKEN_DOOR)->getAnimation(), c.doorAnimation) << state;
    EXPECT_EQ(room.sceneActor(CLOSED_DOOR) != nullptr, c.closedDoor) << state;
  }
}

TEST(HallEntry, TheCoatLiesWhereItFellAndTheBrokenDoorStandsOpen) {
  RoomHarness room(kSceneHall,
                   {{"Escaped_From_vero", true}, {"WiresPuzzle_Solved", true}, {"Hall1_DoorBrokenFound", true}});
  auto coat = room.actorsOfType(COAT_TYPE);
  ASSERT_EQ(coat.size(), 1u);
  EXPECT_DOUBLE_EQ(coat[0]->getX(), 238);
  EXPECT_DOUBLE_EQ(coat[0]->getY(), 200);
  EXPECT_EQ(coat[0]->getLayerID(), 0);
  auto buttons = room.actorsOfType(BUTTONS_TYPE);
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_DOUBLE_EQ(buttons[0]->getX(), 274);
  EXPECT_DOUBLE_EQ(buttons[0]->getY(), 220);
  EXPECT_DOUBLE_EQ(room.sceneActor(BROKEN_DOOR)->getX(), 377);
  EXPECT_DOUBLE_EQ(room.sceneActor(BROKEN_DOOR)->getY(), 96);
}

// 100 ms after entry the hall saves, when saving is allowed then.
TEST(HallEntry, TheAutosaveComesAHundredMillisecondsAfterEntry) {
  RoomHarness room(kSceneHall, {{"Can_Save", true}});
  // Waits 200 ms so the delayed save has time to fire.
  room.wait(200);
  // Exactly one save message is expected, stamped 90 on the harness clock.
  EXPECT_EQ(room.messageTimes("Inventory_Behaviour", "_customEvent_SaveGame"), (std::vector<double>{90}));

  // With saving off, the same 200 ms must send no save message.
  RoomHarness unsaved(kSceneHall, {{"Can_Save", false}});
  unsaved.wait(200);
  EXPECT_EQ(unsaved.messageCount("Inventory_Behaviour", "_customEvent_SaveGame"), 0);
}

TEST(HallEntry, TheDoorClosesBehindThePlayerOnce) {
  RoomHarness room(kSceneHall, {{"Sound_DoorClose", true}});
  // Entering with Sound_DoorClose true plays the closing sound once on channel 11 and clears the
  // flag.
  EXPECT_EQ(playsOn(room, 11), (std::vector<int32_t>{sound::DoorCloses}));
  EXPECT_FALSE(room.flag("Sound_DoorClose"));
  // With the flag now false, reentry adds no second play, so the channel 11 list still holds one
  // entry.
  room.reenter();
  EXPECT_EQ(playsOn(room, 11), (std::vector<int32_t>{sound::DoorCloses}));
}

// The room music starts unless it plays already or a chase owns the music.
TEST(HallEntry, TheRoomMusicStartsOnlyWhenNeeded) {
  // music is the BackgroundMusic text on entry, and starts says whether the hall's music must
  // begin.
  struct Case {
    const char* music;
    bool aunt, chased, starts;
  };
  // "Ingame10" counts as already playing. "Ingame11" and "none" start the music unless either
  // chase attribute is set.
  const Case cases[] = {
      {"Ingame10", false, false, false}, {"Ingame11", false, false, true}, {"none", false, false, true},
      {"none", true, false, false},      {"none", false, true, false},
  };
  for (const auto& c : cases) {
    RoomHarness room(kSceneHall, {{"BackgroundMusic", c.music}, {"Chased_By_Vero", c.aunt}, {"Chased", c.chased}});
    const std::string state = std::string(c.music) + (c.aunt ? " aunt" : "") + (c.chased ? " chased" : "");
    if (c.starts) {
      // Channel 1 is stopped before the loop of 359 starts. Channel 4 is stopped, loops 1005, and
      // is set to volume 0.
      EXPECT_EQ(soundOps(room, 1), (std::vector<std::string>{"stop", "loop 359"})) << state;
      EXPECT_EQ(soundOps(room, 4), (std::vector<std::string>{"stop", "loop 1005", "volume 0"})) << state;
      // Starting the music records "Ingame10" as the current music.
      EXPECT_EQ(room.text("BackgroundMusic"), "Ingame10") << state;
    } else {
      EXPECT_TRUE(room.records.soundsOn(1).empty()) << state;
      EXPECT_TRUE(room.records.soundsOn(4).empty()) << state;
      // When nothing starts, the music text keeps its entry value.
      EXPECT_EQ(room.text("BackgroundMusic"), c.music) << state;
    }
  }
}

// Entering while the aunt chases, the player has six seconds: then the cut to the kill
// scene, with no fades.
TEST(HallEntry, TheAuntKillsSixSecondsAfterEntry) {
  RoomHarness room(kSceneHall, {{"Chased_By_Vero", true}});
  // At 5980 ms there is still no switch, and 20 ms later there must be exactly one.
  room.wait(5980);
  EXPECT_EQ(room.switchedTo(), 0);
  room.wait(20);
  ASSERT_EQ(room.records.switches.size(), 1u);
  EXPECT_EQ(room.records.switches[0].scene, kSceneHallKill);
  // The switch is stamped 5990, inside that last 20 ms step.
  EXPECT_DOUBLE_EQ(room.records.switches[0].at, 5990);
  EXPECT_DOUBLE_EQ(room.records.switches[0].leaveSeconds, 0);
  EXPECT_DOUBLE_EQ(room.records.switches[0].enterSeconds, 0);

  RoomHarness escaped(kSceneHall, {{"Chased_By_Vero", true}});
  escaped.wait(3000);
  // Clearing the chase at 3000 ms must cancel the kill, so nothing switches by 7000 ms.
  escaped.setAttribute("Chased_By_Vero", false);
  escaped.wait(4000);
  EXPECT_EQ(escaped.switchedTo(), 0);
}

TEST(HallEntry, TheFireplaceShowsItsStage) {
  struct Case {
    // The stage is an rt::Value so the table can try ints, doubles, an empty value and a string.
    rt::Value stage;
    double fillingAlpha;
    double flamesAlpha;  // -1: the flames are gone
    const char* filling;
  };
  const Case cases[] = {
      {rt::Value(0), 0, 0, "Animation 0"}, {rt::Value(1), 1, 0, "Animation 0"}, {rt::Value(2.0), 1, 0, "Animation 0"},
      {rt::Value(3), 1, -1, "Coal"},       {rt::Value(), 1, 1, "Animation 0"},  {rt::Value("3"), 1, 1, "Animation 0"},
  };
  for (const auto& c : cases) {
    RoomHarness room(kSceneHall, {{"Hall_FireplaceState", c.stage}});
    auto filling = room.sceneActor(FIREPLACE_FILLING);
    ASSERT_TRUE(filling);
    EXPECT_DOUBLE_EQ(filling->alpha(), c.fillingAlpha) << c.stage.toString();
    EXPECT_EQ(filling->getAnimation(), c.filling) << c.stage.toString();
    auto flames = room.sceneActor(FLAMES);
    // A negative flames alpha in the table means the flames actor must not exist.
    if (c.flamesAlpha < 0) {
      EXPECT_FALSE(flames) << c.stage.toString();
    } else {
      ASSERT_TRUE(flames);
      EXPECT_DOUBLE_EQ(flames->alpha(), c.flamesAlpha) << c.stage.toString();
    }
  }
}

TEST(HallEntry, TheClosetShowsItsBoardsUntilUnlocked) {
  RoomHarness boarded(kSceneHall, {{"ClosetUnlocked", false}});
  // Boards and open closet are exclusive: exactly one of the two actors exists for each value of
  // ClosetUnlocked.
  EXPECT_TRUE(boarded.sceneActor(CLOSET_BOARDS));
  EXPECT_FALSE(boarded.sceneActor(OPEN_CLOSET));
  RoomHarness unlocked(kSceneHall, {{"ClosetUnlocked", true}});
  EXPECT_FALSE(unlocked.sceneActor(CLOSET_BOARDS));
  EXPECT_TRUE(unlocked.sceneActor(OPEN_CLOSET));
}

TEST(HallEntry, TakenMatchesAndRemovedWallpaperStayGone) {
  RoomHarness room(kSceneHall, {{"Matches_PickedUp", true}, {"Corridor3_Wallpaper_Removed", true}});
  EXPECT_FALSE(room.sceneActor(MATCHBOX_ACTOR));
  // Taking the matches removes both the matchbox actor and its region.
  EXPECT_FALSE(room.regionExists(MATCHBOX));
  EXPECT_FALSE(room.regionExists(WALLPAPER));
  auto glyph = room.actorsOfType(GLYPH_TYPE);
  // Removing the wallpaper leaves one glyph actor at (93, 38).
  ASSERT_EQ(glyph.size(), 1u);
  EXPECT_DOUBLE_EQ(glyph[0]->getX(), 93);
  EXPECT_DOUBLE_EQ(glyph[0]->getY(), 38);
  // This point is close to where the lens test below reads "Matchbox" at (283, 92). With the
  // matches taken, hovering names nothing and clicking shows no line.
  room.hoverAt({285, 95});
  EXPECT_EQ(room.label(), "null");
  room.clickAt({285, 95});
  EXPECT_TRUE(room.linesShown().empty());
}

// Entered during a chase after the wires puzzle, the hall marks the broken door found
// without showing it.
TEST(HallEntry, ADoorBrokenDuringAChaseIsFoundWithoutTheScene) {
  RoomHarness room(kSceneHall, {{"WiresPuzzle_Solved", true}, {"Chased", true}, {"Hall1_DoorBrokenFound", false}});
  // Entry must set Hall1_DoorBrokenFound without raising Cutscene, and no hanger actor is placed.
  EXPECT_TRUE(room.flag("Hall1_DoorBrokenFound"));
  EXPECT_FALSE(room.flag("Cutscene"));
  EXPECT_FALSE(room.sceneActor(HANGER_ACTOR));
}

// ---- The labels under the pointer ----

TEST(HallLabels, EachHotspotIsNamedInItsState) {
  struct Case {
    // A single attribute name. It must be one of the three states in the loop below, or the row
    // never runs.
    const char* state;  // a game attribute set true ("" for none)
    int32_t region;
    const char* label;
  };
  const Case cases[] = {
      {"", PAINTING, "Painting"},
      {"", WALLPAPER, "Wallpaper"},
      {"", GLYPH, "null"},
      {"Corridor3_Wallpaper_Removed", GLYPH, "Glyph"},
      {"", LIVING_ROOM, "To livingroom"},
      {"", CLOSET, "Closet door"},
      {"", STAIRS, "Stairs"},
      {"", DINING_DOOR, "Dining room door"},
      {"", HANGER, "Coathanger"},
      {"Escaped_From_vero", HANGER, "null"},
      {"", COAT, "null"},
      {"Escaped_From_vero", COAT, "Coat"},
      {"", TURN_AROUND, "Turn around"},
      {"", FIREPLACE, "Fireplace"},
      {"", MATCHBOX, "Matchbox"},
  };
  // One hall is built per state, and only the rows naming that state are checked in it.
  for (const char* state : {"", "Corridor3_Wallpaper_Removed", "Escaped_From_vero"}) {
    RoomHarness::Attributes attributes;
    // The empty state sets no attribute at all.
    if (*state) attributes.push_back({state, true});
    RoomHarness room(kSceneHall, attributes);
    for (const auto& c : cases) {
      if (std::string(c.state) != state) continue;
      room.hoverRegion(c.region);
      EXPECT_EQ(room.label(), c.label) << "region " << c.region << " " << state;
      // Every hover must end by sending the cursor event: CursorOFF for a "null" label, CursorON
      // for any other.
      EXPECT_EQ(room.messagesSent().back(),
                std::string("CustomCursor ") +
                    (std::string(c.label) == "null" ? "_customEvent_CursorOFF" : "_customEvent_CursorON"));
    }
  }
}

TEST(HallLabels, ARemovedWallpaperNamesNothing) {
  RoomHarness room(kSceneHall, {{"Corridor3_Wallpaper_Removed", true}});
  // Used to check that the removed wallpaper leaves no region that could answer at this point.
  room.hoverAt({70, 45});  // where only the wallpaper was
  EXPECT_EQ(room.label(), "null");
}

// During a cut-scene the labels are off whatever lies under the pointer, but the right
// button still puts a held item back, once.
TEST(HallLabels, ACutsceneTurnsLabelsOffButNotTheRightButton) {
  RoomHarness room(kSceneHall, {{"Cutscene", true}});
  room.hoverRegion(PAINTING);
  // The cut-scene forces the label to "null" even over the painting, and the cursor is turned off.
  EXPECT_EQ(room.label(), "null");
  EXPECT_EQ(room.messagesSent().back(), "CustomCursor _customEvent_CursorOFF");
  room.rightClickAt({175, 40});
  // With no item held, a right click sends no EvalSelectedItems.
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), 0);
  room.selectItem("Hammer");
  room.rightClickAt({175, 40});
  // With the hammer held, one right click empties Selected_Item and sends exactly one
  // EvalSelectedItems.
  EXPECT_EQ(room.text("Selected_Item"), "none");
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), 1);
}

// The lens (an actor of type 243) names the glyph once uncovered and the matchbox until
// taken, and tells the lens behaviour.
TEST(HallLabels, TheLensNamesTheGlyphAndTheMatchbox) {
  RoomHarness room(kSceneHall, {{"Corridor3_Wallpaper_Removed", true}});
  // The lens is created off screen at (-50, -50) on layer "HUD1", so it starts over no hotspot.
  auto lens = com::quentyl::behavior::Script::createRecycledActorOnLayer(
      com::quentyl::behavior::Script::getActorType(243), -50, -50, 1, "HUD1");
  ASSERT_TRUE(lens);
  // Gathers the Examine_Text writes, skipping "null" and any write equal to the one before.
  // Repeated writes over several frames on one object therefore count once.
  auto labels = [&room] {
    std::vector<std::string> out;
    for (const auto& w : room.records.writesOf("Examine_Text"))
      if (w.value.toString() != "null" && (out.empty() || out.back() != w.value.toString()))
        out.push_back(w.value.toString());
    return out;
  };
  // Clears the records so only writes after the lens is placed are seen.
  room.records.clear();
  lens->setX(110);
  lens->setY(40);
  // Two frames are stepped after each move before the results are checked.
  room.step(2);
  EXPECT_EQ(labels(), (std::vector<std::string>{"Glyph"}));
  // Landing on the glyph sends OnObject to the lens behaviour exactly once.
  EXPECT_EQ(room.messageCount("Lense_v01", "_customEvent_OnObject"), 1);
  lens->setX(-50);
  room.step(2);
  // Moving the lens back off screen sends NotOnObject once.
  EXPECT_EQ(room.messageCount("Lense_v01", "_customEvent_NotOnObject"), 1);
  lens->setX(283);
  lens->setY(92);
  room.step(2);
  // The matches are not taken in this hall, so the matchbox is still named after the glyph.
  EXPECT_EQ(labels(), (std::vector<std::string>{"Glyph", "Matchbox"}));
}

}  // namespace

// The second living room (scene 35) as the player meets it: the room rebuilt from the
// monster's state, the entry's music, the hover labels, the monster's arrival, its
// examine replies, the kills, the toy soldier's distraction and the shovel's theft, the
// monster's death to the room as it stays afterwards, the furniture, the clock, the
// piano's count and the chase death.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/models/Actor.h"
#include "game/ids/Scenes.h"
#include "game/rooms/SecondLivingRoom/Ids.h"
#include "game/rooms/SecondLivingRoom/SceneEvents_35.h"
#include "runtime/List.h"
#include "support/game/RoomHarness.h"
#include "support/game/RoomRecordReadings.h"
#include "support/game/RoomTableLines.h"

namespace {
// Named, so that the room's ids brought in below stay out of the other tests compiled
// in the same unit.
namespace second_living_room_test {

using game_testing::ActorPtr;
using game_testing::firstLineOf;
using game_testing::linesOf;
using game_testing::playedOn;
using game_testing::Point;
using game_testing::RoomHarness;
using game_testing::Said;
using scripts::SceneEvents_35;

using namespace scripts::second_living_room;
using namespace scripts::second_living_room::type;
// Every harness in this file is built on this scene id, so each test starts inside the second
// living room.
constexpr int32_t kLivingRoom2 = scripts::kSceneSecondLivingRoom;
// The note actor is checked by the entry test and the armchair test; it is present in every
// monster state and is absent only once JournalPage03_PickedUp is set.
constexpr int32_t NOTE = NOTE_ACTOR;

// Casts the harness's room to the scene's event class so tests can read its fields directly
// (_Centipede, _ToySoldier, _UncleHead, _Dentures, _PianoClickCount) and compare them with the
// actors the harness finds.
std::shared_ptr<SceneEvents_35> script(const RoomHarness& room) { return room.roomAs<SceneEvents_35>(); }

// Adds Fogna_Status after the caller's attributes. Traced through these tests, the values mean the
// following: 0 is before the arrival, 1 is after it, 2 is after the toy soldier's distraction, 3
// is after the theft, and 4 is after the poison.
RoomHarness::Attributes inState(int state, RoomHarness::Attributes more = {}) {
  more.push_back({"Fogna_Status", rt::Value(state)});
  return more;
}

// The sounds played, as soundsPlayed gives them, without those on a channel of another
// behaviour (the dialog's on 10, the death effect's on 18).
std::vector<std::string> soundsBesides(const RoomHarness& room, int32_t channel) {
  // soundsPlayed gives entries such as "428@10", so the channel is whatever follows the last '@'.
  std::vector<std::string> out;
  // For channel 10 the suffix is "@10". "428@10" is then dropped and "300@8" is kept.
  const std::string suffix = "@" + std::to_string(channel);
  for (const auto& s : room.soundsPlayed())
    if (s.size() < suffix.size() || s.compare(s.size() - suffix.size(), suffix.size(), suffix) != 0) out.push_back(s);
  return out;
}

// Returns the first argument of each death-counter message in sending order, skipping messages
// without arguments. An empty result means no death was counted.
std::vector<double> deathCauses(const RoomHarness& room) {
  std::vector<double> out;
  for (const auto& m : room.records.messages)
    if (m.name == "_customBlock_Increment_Death_Counter" && m.args) out.push_back(m.args->get(0).toFloat());
  return out;
}

// The last message of that name (empty when none was sent).
game_testing::Message lastMessage(const RoomHarness& room, const std::string& name) {
  // Walks the records backwards so that the latest matching message wins. Callers check args
  // before using the result, because the default Message carries none.
  for (auto it = room.records.messages.rbegin(); it != room.records.messages.rend(); ++it)
    if (it->name == name) return *it;
  return {};
}

// Returns the time of the first write of that exact value, or -1 if it was never written. Exact
// float equality is enough because the state values are whole numbers.
double writeTime(const RoomHarness& room, const std::string& attribute, double value) {
  for (const auto& w : room.records.writesOf(attribute))
    if (w.value.toFloat() == value) return w.at;
  return -1;
}

// ---- Entry -----------------------------------------------------------------------------

TEST(SecondLivingRoomEntry, TheMonsterComesBackAsItsStateLeftIt) {
  // For one monster state this gives the room expected on entry: whether the body exists, its
  // place and animation, whether the soldier exists and its angle in degrees, and whether the
  // remains exist.
  struct Case {
    int state;
    bool body;
    double bodyX, bodyY;
    const char* animation;
    bool soldier;
    double soldierAngle;
    bool remains;
  };
  // States 1 to 3 share the idle body at (154,70). The soldier appears from state 2 and lies at
  // -90 degrees from state 3. State 4 moves the body to (193,60), plays Dead and adds the remains.
  const Case cases[] = {
      {0, false, 0, 0, "", false, 0, false},       {1, true, 154, 70, "Idle", false, 0, false},
      {2, true, 154, 70, "Idle", true, 0, false},  {3, true, 154, 70, "Idle", true, -90, false},
      {4, true, 193, 60, "Dead", true, -90, true},
  };
  for (const auto& c : cases) {
    // A fresh harness for each case keeps any state from carrying over between cases.
    RoomHarness room(kLivingRoom2, inState(c.state));
    EXPECT_EQ(room.text("Current_Scene"), "Scene_Livingroom2");
    EXPECT_FALSE(room.flag("CanTakeSnapshot"));
    auto bodies = room.actorsOfType(BODY);
    // This is an ASSERT because bodies[0] is read below.
    ASSERT_EQ(bodies.size(), c.body ? 1u : 0u) << c.state;
    EXPECT_EQ(room.actorsOfType(TOY_SOLDIER).size(), c.soldier ? 1u : 0u) << c.state;
    EXPECT_EQ(room.actorsOfType(REMAINS).size(), c.remains ? 1u : 0u) << c.state;
    if (c.body) {
      // The script's own field must point at the same actor the harness found, which later tests
      // rely on when they move or inspect it.
      EXPECT_EQ(script(room)->_Centipede, bodies[0]);
      EXPECT_DOUBLE_EQ(bodies[0]->getX(), c.bodyX);
      EXPECT_DOUBLE_EQ(bodies[0]->getY(), c.bodyY);
      EXPECT_EQ(bodies[0]->getAnimation(), c.animation) << c.state;
    }
    if (c.soldier) {
      ActorPtr soldier = script(room)->_ToySoldier;
      ASSERT_TRUE(soldier);
      // On entry the soldier always stands at (364,160), the spot it walks to at the end of the
      // distraction.
      EXPECT_DOUBLE_EQ(soldier->getX(), 364);
      EXPECT_DOUBLE_EQ(soldier->getY(), 160);
      // The angle is stored in radians, so -90 degrees is about -1.5708 and 0 stays 0.
      EXPECT_NEAR(soldier->getAngle(), c.soldierAngle * 3.14159265358979 / 180, 1e-6) << c.state;
    }
    if (c.remains) {
      EXPECT_DOUBLE_EQ(room.actorsOfType(REMAINS)[0]->getX(), 303);
      EXPECT_DOUBLE_EQ(room.actorsOfType(REMAINS)[0]->getY(), 191);
    }
    EXPECT_TRUE(room.sceneActor(NOTE));
    // None of these entries sets Escaped_From_vero, so no arrival cut-scene may start.
    EXPECT_FALSE(room.flag("Cutscene"));
  }
  // This is the only harness built without Fogna_Status; it checks only that a picked-up note is
  // not rebuilt.
  RoomHarness taken(kLivingRoom2, {{"JournalPage03_PickedUp", true}});
  EXPECT_FALSE(taken.sceneActor(NOTE));
}

TEST(SecondLivingRoomEntry, TheMusicFollowsTheMonstersState) {
  // before is BackgroundMusic on entry, loops1 is the loops expected on channel 1, fadeIns4 is the
  // fade-ins expected on channel 4, and after is the track name left.
  struct Case {
    int state;
    const char* before;
    bool chased;
    std::vector<std::string> loops1;
    size_t fadeIns4;
    const char* after;
  };
  // Coming from Ingame11, state 0 starts the channel-1 loop and switches to Ingame10, while coming
  // from Ingame10 nothing restarts. States 1 and 3 fade in on channel 4 and name Ingame11. State 4
  // starts nothing. A chase in state 2 keeps "Chase", but in state 0 it does not.
  const Case cases[] = {
      {0, "Ingame11", false, {"359"}, 0, "Ingame10"}, {0, "Ingame10", false, {}, 0, "Ingame10"},
      {0, "Chase", true, {"359"}, 0, "Ingame10"},  // before the monster came, also in a chase
      {1, "Ingame10", false, {}, 1, "Ingame11"},      {3, "GameOver", false, {"359"}, 1, "Ingame11"},
      {4, "Ingame11", false, {}, 0, "Ingame11"},      {2, "Chase", true, {}, 0, "Chase"},
  };
  for (const auto& c : cases) {
    RoomHarness room(kLivingRoom2, inState(c.state, {{"BackgroundMusic", rt::Value(c.before)},
                                                     {"OPT_BGMEnabled", true},
                                                     {"Chased", c.chased},
                                                     {"Can_Save", !c.chased}}));
    // The 150 ms wait lets any delayed music start before the channels are read.
    room.wait(150);
    EXPECT_EQ(playedOn(room, 1, "loop"), c.loops1) << c.state << " " << c.before;
    // Channel 4 is filtered only when it played something at all; otherwise zero fade-ins is the
    // expected count.
    EXPECT_EQ(room.records.soundsOn(4).empty() ? 0u : playedOn(room, 4, "fadeIn").size(), c.fadeIns4)
        << c.state << " " << c.before;
    EXPECT_EQ(room.text("BackgroundMusic"), c.after) << c.state << " " << c.before;
    // Every entry outside a chase autosaves exactly once; a chased entry, which also has Can_Save
    // off, never does.
    EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_SaveGame"), c.chased ? 0 : 1);
  }
}

TEST(SecondLivingRoomHover, TheMonsterAndTheToolsAreNamedOnlyInTheirState) {
  // These names are the same in states 0, 1 and 4; the three regions checked after the loop change
  // or stay unnamed.
  const std::pair<int32_t, const char*> labels[] = {
      {WAY_BACK, "Go back"},
      {CLOCK_FACE, "Clock face"},
      {CLOCK, "Clock"},
      {CLOCK_DOOR, "Clock door"},
      {PLATE, "Decorative plate"},
      {FIRST_CUPBOARD, "Cupboard"},
      {SECOND_CUPBOARD, "Cupboard"},
      {PIANO, "Piano"},
      {GO_BACK_LABEL, "Go back"},
      {ARMCHAIR, "Armchair"},
  };
  // States 0, 1 and 4 cover the room before, during and after the monster; states 2 and 3 are not
  // hovered here.
  for (int state : {0, 1, 4}) {
    RoomHarness room(kLivingRoom2, inState(state));
    for (const auto& [region, label] : labels) {
      room.hoverRegion(region);
      EXPECT_EQ(room.label(), label) << region;
    }
    room.hoverRegion(MONSTER);
    // "null" is the label text for a region with no name. The monster is named only while it
    // watches in state 1.
    EXPECT_EQ(room.label(), state == 1 ? "?!?!" : "null") << state;
    room.hoverRegion(FIREPLACE_TOOLS);
    // The fireplace tools are named only before the monster arrives; after that they stay unnamed,
    // including once it is dead.
    EXPECT_EQ(room.label(), state == 0 ? "Fireplace tools" : "null") << state;
    room.hoverRegion(SOLDIER_SPOT);
    // The soldier's spot answers clicks in state 2 but is never named in any of these states.
    EXPECT_EQ(room.label(), "null");
  }
}

// ---- The arrival ------------------------------------------------------------------------

TEST(SecondLivingRoomArrival, TheMonsterArrivesAfterTheEscape) {
  // The arrival runs once with effects on and once with them off; only the channel-23 sound may
  // depend on that option.
  for (bool effects : {true, false}) {
    // Escaped_From_vero together with state 0 is what starts the arrival on entry, as the next
    // test shows by leaving it out.
    RoomHarness room(kLivingRoom2, inState(0, {{"Escaped_From_vero", true},
                                               {"OPT_SFXEnabled", effects},
                                               {"OPT_BGMEnabled", true},
                                               {"Can_Save", true}}));
    EXPECT_TRUE(room.flag("Cutscene"));
    // The arrival turns Can_Save off on entry even though it was given as true.
    EXPECT_FALSE(room.flag("Can_Save"));
    EXPECT_EQ(playedOn(room, 1, "fadeOut").size(), 1u);
    room.wait(200);
    // Unlike a plain entry, the arrival sends no autosave.
    EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_SaveGame"), 0);
    EXPECT_EQ(room.text("BackgroundMusic"), "Ingame10");
    room.wait(3000);
    ASSERT_FALSE(room.linesShown().empty());
    EXPECT_EQ(room.lastLine(), firstLineOf(SceneEvents_35::ARRIVAL));
    // The arrival's dialog is triggered at about 2990 ms. The 20 ms tolerance covers the harness's
    // tick.
    EXPECT_NEAR(room.messageTimes("Dialog_Behaviour", "_customEvent_DialogTrigger").back(), 2990, 20);
    // room.now() counts from the harness's start, so waiting 10100 - now brings the clock to
    // exactly 10100 ms.
    room.wait(10100 - room.now());
    // At 10100 ms the first head is shown and the body does not exist yet.
    EXPECT_EQ(room.actorsOfType(FIRST_HEAD).size(), 1u);
    EXPECT_TRUE(room.actorsOfType(BODY).empty());
    // By about 11200 ms the head has been replaced by the body, which becomes _Centipede.
    room.wait(1100);
    EXPECT_TRUE(room.actorsOfType(FIRST_HEAD).empty());
    ASSERT_EQ(room.actorsOfType(BODY).size(), 1u);
    EXPECT_EQ(script(room)->_Centipede, room.actorsOfType(BODY)[0]);
    EXPECT_EQ(playedOn(room, 23), effects ? std::vector<std::string>{"1164"} : std::vector<std::string>{});
    // The same channel-13 sound plays three times during the arrival.
    EXPECT_EQ(playedOn(room, 13), (std::vector<std::string>{"367", "367", "367"}));
    EXPECT_EQ(playedOn(room, 12), std::vector<std::string>{"89"});
    EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_ZoomScare_In"), 1);
    // This wait runs past the write of state 1 at about 13990 ms, where the cut-scene ends and
    // saving is allowed again.
    room.wait(3000);
    EXPECT_FALSE(room.flag("Cutscene"));
    EXPECT_TRUE(room.flag("Can_Save"));
    EXPECT_EQ(room.attribute("Fogna_Status").toFloat(), 1);
    // The state is written near 13990 ms, within 60 ms.
    EXPECT_NEAR(writeTime(room, "Fogna_Status", 1), 13990, 60);
    EXPECT_EQ(room.text("BackgroundMusic"), "Ingame11");
    // The music ends as the music test expects for state 1: Ingame11 with one fade-in on channel
    // 4.
    EXPECT_EQ(playedOn(room, 4, "fadeIn").size(), 1u);
  }
}

TEST(SecondLivingRoomArrival, NoArrivalBeforeTheEscape) {
  RoomHarness room(kLivingRoom2, inState(0));
  // 12000 ms runs past the point (10100 to 11200 ms) where the arrival would have made the body.
  room.wait(12000);
  EXPECT_TRUE(room.actorsOfType(BODY).empty());
  EXPECT_FALSE(room.flag("Cutscene"));
  EXPECT_EQ(room.attribute("Fogna_Status").toFloat(), 0);
}

// ---- The monster ------------------------------------------------------------------------

TEST(SecondLivingRoomMonster, ItsTwoExamineRepliesAlternate) {
  // The examine replies are checked in state 1, where the monster is labelled and answers clicks.
  RoomHarness room(kLivingRoom2, inState(1));
  const Said first("What the hell is this? I must be having", "a nightmare... this can't be real!");
  const Said second("I don't think it can see me, but I'd better try to make",
                    "no noise at all - I believe it can hear just fine.");
  room.clickRegion(MONSTER);
  EXPECT_EQ(room.lastLine(), first);
  room.clickRegion(MONSTER);
  EXPECT_EQ(room.lastLine(), second);
  room.clickRegion(MONSTER);
  EXPECT_EQ(room.lastLine(), first);
  // Re-entering resets the alternation, so the first reply comes again instead of the second.
  room.reenter();
  room.clickRegion(MONSTER);
  EXPECT_EQ(room.lastLine(), first);
}

TEST(SecondLivingRoomMonster, ItemRepliesAndSilenceOutsideItsWatch) {
  // Each of these items gets its own refusal, and the item is deselected afterwards.
  const std::pair<const char*, Said> replies[] = {
      {"Brush", Said("Make up will not improve its looks.")},
      {"Paint", Said("Make up will not improve its looks.")},
      {"BrushWithPaint", Said("Make up will not improve its looks.")},
      {"Radio", Said("This won't help, the radio is broken.")},
  };
  RoomHarness room(kLivingRoom2, inState(1));
  for (const auto& [item, said] : replies) {
    room.selectItem(item);
    room.clickRegion(MONSTER);
    EXPECT_EQ(room.lastLine(), said) << item;
    EXPECT_EQ(room.text("Selected_Item"), "none");
  }
  // In states 2 to 4 the monster region ignores even an item: no line appears within 5 s and the
  // soldier stays selected.
  for (int state : {2, 3, 4}) {
    RoomHarness other(kLivingRoom2, inState(state));
    other.selectItem("ToySoldier2");
    other.clickRegion(MONSTER);
    other.wait(5000);
    EXPECT_TRUE(other.linesShown().empty()) << state;
    EXPECT_EQ(other.text("Selected_Item"), "ToySoldier2") << state;
  }
}

// An attack kills at once; the monster's head counts the death with cause 4 through the
// room and ends on the game-over scene.
TEST(SecondLivingRoomMonster, AnAttackKillsAndIsCountedAsTheMonsters) {
  RoomHarness room(kLivingRoom2, inState(1));
  // An attacking item gets no refusal line; the item stays selected while the killing cut-scene
  // starts.
  room.selectItem("LetterOpener");
  room.clickRegion(MONSTER);
  EXPECT_TRUE(room.linesShown().empty());
  EXPECT_EQ(room.text("Selected_Item"), "LetterOpener");
  EXPECT_TRUE(room.flag("Cutscene"));
  // 7000 ms is long enough for the death to be counted and for the scene switch.
  room.wait(7000);
  EXPECT_EQ(deathCauses(room), std::vector<double>{4});
  EXPECT_EQ(room.switchedTo(), 15);
}

TEST(SecondLivingRoomMonster, TheToySoldierDistractsItAndTheShovelIsStolen) {
  RoomHarness room(kLivingRoom2, inState(1));
  room.selectItem("ToySoldier2");
  room.clickRegion(MONSTER);
  // The start time is taken right after the click. The at helper then waits until a given time
  // after that click, whatever time has already passed.
  const double start = room.now();
  auto at = [&](double ms) { room.wait(ms - (room.now() - start)); };
  EXPECT_EQ(room.text("Selected_Item"), "none");
  EXPECT_TRUE(room.flag("Cutscene"));
  EXPECT_EQ(room.lastLine(), firstLineOf(SceneEvents_35::DISTRACTION));
  // The soldier leaves the inventory once, at the click.
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_SCENERemoveItemFromInv"), 1);
  // The soldier appears between 3980 and 4010 ms, at (312,202).
  at(3980);
  EXPECT_TRUE(room.actorsOfType(TOY_SOLDIER).empty());
  at(4010);
  ASSERT_EQ(room.actorsOfType(TOY_SOLDIER).size(), 1u);
  ActorPtr soldier = script(room)->_ToySoldier;
  EXPECT_DOUBLE_EQ(soldier->getX(), 312);
  EXPECT_DOUBLE_EQ(soldier->getY(), 202);
  // The state stays 1 and the cut-scene continues until 8940 ms; between then and 9010 ms the
  // state becomes 2 and control returns.
  at(8940);
  EXPECT_EQ(room.attribute("Fogna_Status").toFloat(), 1);
  EXPECT_TRUE(room.flag("Cutscene"));
  at(9010);
  EXPECT_EQ(room.attribute("Fogna_Status").toFloat(), 2);
  EXPECT_FALSE(room.flag("Cutscene"));
  // Control returns before the walk ends, so the soldier is still left of its spot at x 364.
  EXPECT_LT(soldier->getX(), 364) << "still walking";
  // By 12100 ms the soldier is within half a pixel of (364,160), where entry places it in states 2
  // and 3.
  at(12100);
  EXPECT_NEAR(soldier->getX(), 364, 0.5);
  EXPECT_NEAR(soldier->getY(), 160, 0.5);

  // While it watches the soldier: the spot answers, the second cupboard says nothing.
  room.clickRegion(SOLDIER_SPOT);
  EXPECT_EQ(room.lastLine(), Said("Looks like the toy soldier is doing a great job", "in keeping it distracted!"));
  // The line count is kept so the cupboard click below can be shown to add nothing.
  const auto shown = room.linesShown().size();
  room.selectItem("Hammer");
  room.clickRegion(SECOND_CUPBOARD);
  EXPECT_EQ(room.linesShown().size(), shown);
  // The cupboard ignores the click entirely, so the hammer stays selected instead of being
  // cleared.
  EXPECT_EQ(room.text("Selected_Item"), "Hammer");
  // Deselecting first makes the fireplace-tools click a plain click, which is what starts the
  // theft.
  room.selectItem("none");

  room.clickRegion(FIREPLACE_TOOLS);
  // The theft's timing is measured from this click.
  const double theft = room.now();
  EXPECT_EQ(room.lastLine(), linesOf(SceneEvents_35::THEFT).at(0));
  EXPECT_TRUE(room.flag("Cutscene"));
  room.clickRegion(FIREPLACE_TOOLS);  // once only
  // This waits until 20 ms past the 5000 ms mark after the theft click, when the shovel is shown
  // and added.
  room.wait(5000 - (room.now() - theft) + 20);
  EXPECT_EQ(room.text("ShowItem_Animation"), "Shovel_Inv");
  const auto add = lastMessage(room, "_customBlock_SCENEAddToInvWithEffect");
  ASSERT_TRUE(add.args);
  EXPECT_EQ(add.args->get(0).toString(), "Shovel");
  // After the item name, the add message carries the two numbers 186 and 26.
  EXPECT_EQ(add.args->get(1).toFloat(), 186);
  EXPECT_EQ(add.args->get(2).toFloat(), 26);
  room.wait(1600);
  // About 1600 ms later the soldier lies at -90 degrees, the angle entry gives it in state 3.
  EXPECT_NEAR(soldier->getAngle(), -3.14159265358979 / 2, 1e-6) << "the soldier falls over";
  room.wait(1500);
  EXPECT_EQ(room.lastLine(), linesOf(SceneEvents_35::THEFT).at(1));
  // The theft ends in state 3 with control returned; the single add message shows that the second
  // click started nothing.
  EXPECT_EQ(room.attribute("Fogna_Status").toFloat(), 3);
  EXPECT_FALSE(room.flag("Cutscene"));
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_SCENEAddToInvWithEffect"), 1);
}

TEST(SecondLivingRoomMonster, TheFireplaceToolsByState) {
  // States 0 and 4 describe the tools and states 1 and 3 stay silent on a plain click. State 2,
  // where the theft is started, is covered by the previous test.
  for (int state : {0, 1, 3, 4}) {
    RoomHarness room(kLivingRoom2, inState(state));
    room.clickRegion(FIREPLACE_TOOLS);
    if (state == 0 || state == 4)
      EXPECT_EQ(room.lastLine(), Said("A set of fireplace tools.")) << state;
    else
      EXPECT_TRUE(room.linesShown().empty()) << state;
    // In every state checked, Matches gets the generic refusal and is deselected.
    room.selectItem("Matches");
    room.clickRegion(FIREPLACE_TOOLS);
    EXPECT_EQ(room.lastLine(), Said("I can't use these two items together")) << state;
    EXPECT_EQ(room.text("Selected_Item"), "none");
  }
}

// ---- The monster's death ----------------------------------------------------------------

TEST(SecondLivingRoomMonsterDeath, ThePoisonKillsItAndTheRoomStaysSo) {
  // Effects are turned on so the channel-27 sound of the death can be checked.
  RoomHarness room(kLivingRoom2, inState(1, {{"OPT_SFXEnabled", true}}));
  room.selectItem("Poison");
  room.clickRegion(MONSTER);
  const double start = room.now();
  auto at = [&](double ms) { room.wait(ms - (room.now() - start)); };
  EXPECT_TRUE(room.flag("Cutscene"));
  // State 4 is written at the click, before any of the sequence plays.
  EXPECT_EQ(room.attribute("Fogna_Status").toFloat(), 4);
  EXPECT_EQ(room.text("Selected_Item"), "none");
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), 1);
  EXPECT_EQ(room.lastLine(), linesOf(SceneEvents_35::MONSTER_DIES).at(0));
  // Cutscene is set, so these clicks add no lines; only the first dying line is shown.
  room.clickRegion(PLATE);  // nothing answers during the sequence
  room.clickRegion(ARMCHAIR);
  EXPECT_EQ(room.linesShown().size(), 1u);

  // The flying head appears between 4980 and 5030 ms, at x 264.
  at(4980);
  EXPECT_TRUE(room.actorsOfType(FLYING_HEAD).empty());
  at(5030);
  ASSERT_EQ(room.actorsOfType(FLYING_HEAD).size(), 1u);
  ActorPtr head = script(room)->_UncleHead;
  EXPECT_EQ(head, room.actorsOfType(FLYING_HEAD)[0]);
  EXPECT_DOUBLE_EQ(head->getX(), 264);
  at(5500);
  // The head's y falls below 252 as it moves.
  EXPECT_LT(head->getY(), 252) << "the head flies up";
  at(7050);
  // By 7050 ms the head is removed.
  EXPECT_TRUE(room.actorsOfType(FLYING_HEAD).empty());
  // The dentures appear between 14150 and 14220 ms, together with one set of remains.
  at(14150);
  EXPECT_TRUE(room.actorsOfType(DENTURES).empty());
  at(14220);
  ASSERT_EQ(room.actorsOfType(DENTURES).size(), 1u);
  ActorPtr dentures = script(room)->_Dentures;
  EXPECT_EQ(dentures, room.actorsOfType(DENTURES)[0]);
  EXPECT_EQ(room.actorsOfType(REMAINS).size(), 1u);
  at(14400);
  // Shortly after spawning, the dentures have moved off x 284.
  EXPECT_NE(dentures->getX(), 284) << "thrown by the impulse";
  // The cut-scene ends between 18950 and 19020 ms with the second dying line.
  at(18950);
  EXPECT_TRUE(room.flag("Cutscene"));
  at(19020);
  EXPECT_FALSE(room.flag("Cutscene"));
  EXPECT_EQ(room.lastLine(), linesOf(SceneEvents_35::MONSTER_DIES).at(1));
  EXPECT_EQ(playedOn(room, 27), std::vector<std::string>{"1099"});
  ActorPtr body = script(room)->_Centipede;
  EXPECT_EQ(body->getAnimation(), "Dead");
  // The body is moved to the dead position that entry uses for state 4.
  EXPECT_DOUBLE_EQ(body->getX(), 193);
  EXPECT_DOUBLE_EQ(body->getY(), 60);
  // The monster's death switches no scene; the player stays in the room.
  EXPECT_TRUE(room.records.switches.empty());

  // Re-entering rebuilds the room from state 4: the body is dead and the remains are present, but
  // the dentures are not rebuilt.
  room.reenter();
  ASSERT_EQ(room.actorsOfType(BODY).size(), 1u);
  EXPECT_EQ(room.actorsOfType(BODY)[0]->getAnimation(), "Dead");
  EXPECT_EQ(room.actorsOfType(REMAINS).size(), 1u);
  EXPECT_TRUE(room.actorsOfType(DENTURES).empty());
  // After the death the remains spot answers, and the plate gives its plain description again.
  room.clickRegion(REMAINS_SPOT);
  EXPECT_EQ(room.lastLine(), Said("I almost feel bad for it..."));
  room.clickRegion(PLATE);
  EXPECT_EQ(room.lastLine(), Said("A decorative plate. I think it's made of porcelain."));
}

TEST(SecondLivingRoomMonsterDeath, TheVomitAloneMakesAnotherSetEachTime) {
  // Entry in state 4 makes one set of remains. Each vomit adds one set of dentures and one of
  // remains, so two shouts give 2 dentures and 1 + 2 = 3 remains.
  RoomHarness room(kLivingRoom2, inState(4));
  room.shout("_customEvent_FognaVomit");
  room.shout("_customEvent_FognaVomit");
  room.wait(1100);
  EXPECT_EQ(room.actorsOfType(DENTURES).size(), 2u);
  EXPECT_EQ(room.actorsOfType(REMAINS).size(), 3u);
}

// ---- The furniture and the way back ----------------------------------------------------

TEST(SecondLivingRoomFurniture, ThePlateAndTheCupboardsByState) {
  struct Case {
    int state;
    int32_t region;
    const char* item;
    Said said;
  };
  // States 1, 2 and 3 all answer the plate and the cupboards with this line, with or without an
  // item.
  const Said inTheWay("That monster is in the way, I can't reach it.");
  // States 0 and 4 give the furniture's own line, or the item's reply when one is held; every
  // other row is blocked by the monster. In every row the item is cleared.
  const Case cases[] = {
      {0, PLATE, "none", Said("A decorative plate. I think it's made of porcelain.")},
      {4, PLATE, "Shovel", Said("Aunty was very fond of this,", "I don't want to break it!")},
      {1, PLATE, "none", inTheWay},
      {2, PLATE, "Hammer", inTheWay},
      {0, FIRST_CUPBOARD, "none", Said("Nothing interesting in the cupboard.")},
      {4, SECOND_CUPBOARD, "Brush", Said("It's very dusty but I don't have time to clean it.")},
      {0, FIRST_CUPBOARD, "CarKey", Said("It's already open.")},
      {4, SECOND_CUPBOARD, "BrushWithPaint", Said("I don't have time to paint it.")},
      {0, FIRST_CUPBOARD, "Matches", Said("That will set the whole house on fire!")},
      {4, FIRST_CUPBOARD, "Nails", Said("I don't want to nail the doors shut.")},
      {0, SECOND_CUPBOARD, "TeaCup1", Said("No, I need the tea cup.")},
      {1, SECOND_CUPBOARD, "none", inTheWay},
      {3, FIRST_CUPBOARD, "Brush", inTheWay},
      {2, FIRST_CUPBOARD, "none", inTheWay},
  };
  for (const auto& c : cases) {
    RoomHarness room(kLivingRoom2, inState(c.state));
    room.selectItem(c.item);
    room.clickRegion(c.region);
    EXPECT_EQ(room.lastLine(), c.said) << c.state << " " << c.region << " " << c.item;
    EXPECT_EQ(room.text("Selected_Item"), "none");
  }
  // The plate has no reply of its own for the radio, so a random refusal is asked of
  // Dialog_Behaviour.
  RoomHarness refused(kLivingRoom2, inState(0));
  refused.selectItem("Radio");
  refused.clickRegion(PLATE);
  EXPECT_EQ(refused.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog"), 1);
}

TEST(SecondLivingRoomFurniture, TheNoteBehindTheCushionEvenWhileItWatches) {
  // State 1 shows that the armchair works even while the monster watches.
  RoomHarness room(kLivingRoom2, inState(1));
  room.clickRegion(ARMCHAIR);
  EXPECT_TRUE(room.flag("JournalPage03_PickedUp"));
  EXPECT_FALSE(room.sceneActor(NOTE));
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_SceneNotePickup"), 1);
  EXPECT_EQ(room.lastLine(), Said("There was a note behind the cushion of the chair!"));
  // A second click on the armchair gives the empty-cushion reply; the note is taken only once.
  room.clickRegion(ARMCHAIR);
  EXPECT_EQ(room.lastLine(), Said("Nothing else below the cushion apart from dirt", "and breadcrumbs."));
  // Item replies on the armchair, checked after the note is taken.
  const std::pair<const char*, Said> replies[] = {
      {"Screwdriver", Said("There are no screws.")},
      {"Magazine", Said("I have no time to relax and \"read\" it.")},
      {"Scissors", Said("The fabric is too thick and there isn't", "much stuffing in the cushion.")},
      {"Stuffing", Said("I have no interest in making this", "armchair more comfortable.")},
  };
  for (const auto& [item, said] : replies) {
    room.selectItem(item);
    room.clickRegion(ARMCHAIR);
    EXPECT_EQ(room.lastLine(), said) << item;
  }
}

TEST(SecondLivingRoomFurniture, TheWayBackInEveryState) {
  // Cutscene and Can_Save are set explicitly to show that leaving keeps them as they were.
  RoomHarness room(kLivingRoom2, inState(1, {{"Cutscene", false}, {"Can_Save", true}}));
  room.selectItem("Hammer");
  room.clickRegion(WAY_BACK);
  // The way back refuses a held item, clearing it, without leaving.
  EXPECT_EQ(room.lastLine(), Said("I can't use these two items together"));
  EXPECT_EQ(room.text("Selected_Item"), "none");
  room.clickRegion(WAY_BACK);
  // Only the channel-10 sound plays; the refused item's click played nothing.
  EXPECT_EQ(room.soundsPlayed(), std::vector<std::string>{"428@10"});
  EXPECT_EQ(room.text("Next_Scene"), "Scene_Livingroom1");
  EXPECT_EQ(room.switchedTo(), 107);
  EXPECT_FALSE(room.flag("Cutscene"));
  EXPECT_TRUE(room.flag("Can_Save"));
}

TEST(SecondLivingRoomFurniture, NoClickRegionAnswersDuringACutscene) {
  RoomHarness room(kLivingRoom2, inState(0, {{"Cutscene", true}}));
  // Five regions that otherwise answer, leave or pick up are clicked while the cut-scene is on.
  for (int32_t region : {ARMCHAIR, WAY_BACK, PIANO, PLATE, CLOCK}) room.clickRegion(region);
  EXPECT_TRUE(room.linesShown().empty());
  EXPECT_EQ(room.switchedTo(), 0);
  // The armchair click did not take the note either.
  EXPECT_FALSE(room.flag("JournalPage03_PickedUp"));
}

// ---- The clock and the piano ------------------------------------------------------------

TEST(SecondLivingRoomClock, ItsThreeHotspotsByState) {
  struct Case {
    int state;
    int32_t region;
    const char* item;
    Said said;
  };
  // States 1 and 3 block the clock with the monster's line and state 2 gives the distracted line,
  // whatever is held. States 0 and 4 give each hotspot's own reply, and items their own refusals.
  const Case cases[] = {
      {1, CLOCK_FACE, "none", Said("That thing is in the way, I can't reach it.")},
      {3, CLOCK, "Hammer", Said("That thing is in the way, I can't reach it.")},
      {2, CLOCK_DOOR, "none", Said("The monster is distracted, but I shouldn't", "push my luck...")},
      {0, CLOCK_FACE, "none", Said("The clock has stopped. I think it's broken.")},
      {4, CLOCK_FACE, "Batteries", Said("It doesn't need any batteries.")},
      {0, CLOCK_DOOR, "none", Said("There is a small door at the bottom", "of the clock. It's locked.")},
      {4, CLOCK_DOOR, "Shovel", Said("Divo, this clock is quite sturdy!", "I'm unable to pry the door open.")},
      {0, CLOCK_DOOR, "CarKey", Said("There is no keyhole.")},
      {0, CLOCK, "none", Said("This is grandpa's clock.", "Really, it was my grandfather's.")},
      {4, CLOCK, "Hammer", Said("It's already broken...")},
      {0, CLOCK, "Matches", Said("That will set the whole house on fire!")},
  };
  for (const auto& c : cases) {
    RoomHarness room(kLivingRoom2, inState(c.state));
    room.selectItem(c.item);
    room.clickRegion(c.region);
    EXPECT_EQ(room.lastLine(), c.said) << c.state << " " << c.region << " " << c.item;
    EXPECT_EQ(room.text("Selected_Item"), "none");
  }
}

// Once the monster is dead the clock face's line is a timed one, whose box closes.
TEST(SecondLivingRoomClock, TheLineAfterTheMonstersDeathCloses) {
  // In state 4 the clock face gives a different line from its state-0 description.
  RoomHarness room(kLivingRoom2, inState(4));
  room.clickRegion(CLOCK_FACE);
  EXPECT_EQ(room.lastLine(), Said("Nothing else interesting here."));
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_DialogTrigger"), 1);
  EXPECT_TRUE(room.cutsceneLines().empty());
  EXPECT_FALSE(room.flag("Cutscene"));
}

// The close-up's clicks, reached by setting the step code the room never sets itself.
TEST(SecondLivingRoomClock, TheStepDriverLeadsToTheCloseUp) {
  RoomHarness room(kLivingRoom2, inState(4, {{"Cutscene", true}}));
  // Setting the step code to 1 directly stands in for whatever would start the close-up sequence.
  room.room()->setField("_CutsceneDialog", rt::Value(1));
  room.clickAt({450, 240});
  EXPECT_TRUE(room.cutsceneLines().empty()) << "the pause corner";
  // A click elsewhere shows the first close-up line.
  room.clickAt({450, 100});
  EXPECT_EQ(room.cutsceneLines().back(), Said("I'd better take a closer look..."));
  // Clicks are ignored during the delay after that line, so still only one line is shown.
  room.clickAt({100, 100});  // during the delay
  EXPECT_EQ(room.cutsceneLines().size(), 1u);
  // After 520 ms the next click stops the cut-scene dialog.
  room.wait(520);
  room.clickAt({100, 100});
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_StopCutsceneDialog"), 1);
  // 320 ms later the room has moved on to the clock puzzle, with the cut-scene off, saving on and
  // the channel-1 music faded out.
  room.wait(320);
  EXPECT_EQ(room.text("Next_Scene"), "Scene_Puzzle_Clock");
  EXPECT_FALSE(room.flag("Cutscene"));
  EXPECT_TRUE(room.flag("Can_Save"));
  EXPECT_EQ(playedOn(room, 1, "fadeOut").size(), 1u);
  EXPECT_EQ(room.switchedTo(), 48);
}

TEST(SecondLivingRoomPiano, TheFifthPlayWakesTheMonster) {
  const Said aunty("This is aunty's piano. I remember she was very ", "fond of it and would never let me play it.");
  // State 3, after the theft, is where clicking the piano counts up toward waking the monster.
  RoomHarness room(kLivingRoom2, inState(3, {{"Can_Save", true}}));
  // Each of the first four plain clicks gives the same line and no sound outside the dialog
  // channel 10.
  for (int i = 0; i < 4; ++i) {
    room.clickRegion(PIANO);
    EXPECT_EQ(room.lastLine(), aunty);
  }
  EXPECT_EQ(script(room)->_PianoClickCount, 4);
  EXPECT_TRUE(soundsBesides(room, 10).empty());
  // The fifth click shows no line (the count stays at 4) and instead plays the channel-8 sound,
  // turning saving off and starting the cut-scene.
  room.clickRegion(PIANO);
  const double wake = room.now();
  EXPECT_EQ(room.linesShown().size(), 4u);
  EXPECT_EQ(soundsBesides(room, 10), std::vector<std::string>{"300@8"});
  EXPECT_FALSE(room.flag("Can_Save"));
  EXPECT_TRUE(room.flag("Cutscene"));
  // Up to 180 ms after the wake no death is counted yet.
  room.wait(180 - (room.now() - wake));
  EXPECT_TRUE(deathCauses(room).empty());
  // The death is counted with cause 4 and the scene switches to 15, the same as an attack.
  room.wait(7000);
  EXPECT_EQ(deathCauses(room), std::vector<double>{4});
  EXPECT_EQ(room.switchedTo(), 15);
}

TEST(SecondLivingRoomPiano, TheCountStartsAgainOnEveryVisit) {
  RoomHarness room(kLivingRoom2, inState(1));
  // Four clicks, one short of the wake. Re-entering resets the count, so the next click makes it 1
  // and nothing wakes.
  for (int i = 0; i < 4; ++i) room.clickRegion(PIANO);
  room.reenter();
  room.clickRegion(PIANO);
  EXPECT_EQ(script(room)->_PianoClickCount, 1);
  EXPECT_TRUE(soundsBesides(room, 10).empty());
}

TEST(SecondLivingRoomPiano, ItemsAndStates) {
  // wakes means exactly one sound outside channel 10; said holds the expected line, or is empty
  // for a random refusal.
  struct Case {
    int state;
    const char* item;
    bool wakes;
    Said said;  // empty: the refusal
  };
  // In states 1 and 3, the Hammer and the Paperweight wake the monster at once and stay selected.
  // In states 4 and 0 the same kind of item gets a refusal instead. State 2 answers every click
  // with the distracted line.
  const Case cases[] = {
      {1, "Hammer", true, {}},
      {3, "Paperweight", true, {}},
      {4, "Hammer", false, {}},
      {0, "Screwdriver", false, {}},
      {4, "Screwdriver", false, Said("I don't want to take it apart.")},
      {1, "BlankPaper", false, Said("The paper is blank, I have no use for it here.")},
      {3, "Matches", false, Said("That will set the whole house on fire!")},
      {2, "Hammer", false, Said("The monster seems distracted,", "I shouldn't make any noise!")},
      {2, "none", false, Said("The monster seems distracted,", "I shouldn't make any noise!")},
  };
  for (const auto& c : cases) {
    RoomHarness room(kLivingRoom2, inState(c.state));
    room.selectItem(c.item);
    room.clickRegion(PIANO);
    const std::string label = std::to_string(c.state) + " " + c.item;
    EXPECT_EQ(soundsBesides(room, 10).size(), c.wakes ? 1u : 0u) << label;
    if (c.wakes) {
      EXPECT_EQ(room.text("Selected_Item"), c.item) << label;
    } else if (c.said.first.empty()) {
      EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog"), 1) << label;
      EXPECT_EQ(room.text("Selected_Item"), "none") << label;
    } else {
      EXPECT_EQ(room.lastLine(), c.said) << label;
      EXPECT_EQ(room.text("Selected_Item"), "none") << label;
    }
    // No item click raises the count, not even one that wakes the monster.
    EXPECT_EQ(script(room)->_PianoClickCount, 0) << label;
  }
}

// ---- The chase death -------------------------------------------------------------------

TEST(SecondLivingRoomDeath, AChaseReachingTheRoomIsHeardThenStrikes) {
  struct Case {
    rt::Value code;
    double strikeAt;
    std::vector<std::string> sounds;
    const char* style;
    double cause;
  };
  // Code 99 strikes at 1900 ms with the Slash style and cause 8. Code 100 and no code at all both
  // strike at 2300 ms with the Normal style and cause 9.
  const Case cases[] = {
      {rt::Value(99), 1900, {"995@12", "997@13", "997@13", "996@14", "1070@3", "998@15", "123@2"}, "Slash", 8},
      {rt::Value(100), 2300, {"1198@12", "1144@20", "1143@13", "1200@14", "1070@3", "996@15", "123@2"}, "Normal", 9},
      {rt::Value(), 2300, {"1198@12", "1144@20", "1143@13", "1200@14", "1070@3", "996@15", "123@2"}, "Normal", 9},
  };
  for (const auto& c : cases) {
    // A chased entry in state 1 with saving already off.
    RoomHarness room(kLivingRoom2, inState(1, {{"Chased", true}, {"ChaseState", c.code}, {"Can_Save", false}}));
    // A chased entry starts a cut-scene at once, so the monster click after it gets no line.
    EXPECT_TRUE(room.flag("Cutscene"));
    room.clickRegion(MONSTER);
    EXPECT_TRUE(room.linesShown().empty());
    // Nothing is heard before 480 ms; by 510 ms channel 12 has started, and its first sound is
    // used as the start time.
    room.wait(480 - room.now());
    EXPECT_TRUE(room.soundsPlayed().empty());
    room.wait(30);
    ASSERT_FALSE(room.records.soundsOn(12).empty());
    const double start = room.records.soundsOn(12).at(0).at;
    // The death has already begun by itself; this extra shout must not start a second one, as the
    // single switch and single cause below show.
    room.shout("_customEvent_ChaseDeath");  // once only
    // The wait runs past the switch, which comes 4000 ms after the strike.
    room.wait(c.strikeAt + 4100);
    // The sounds are listed in order, without those of the death effect on channel 18.
    EXPECT_EQ(soundsBesides(room, 18), c.sounds);
    // The strike is measured by the first channel-14 sound, strikeAt after the start, within 40
    // ms.
    EXPECT_NEAR(room.records.soundsOn(14).at(0).at - start, c.strikeAt, 40);
    EXPECT_EQ(deathCauses(room), std::vector<double>{c.cause});
    ASSERT_EQ(room.records.switches.size(), 1u);
    EXPECT_EQ(room.records.switches[0].scene, 15);
    EXPECT_NEAR(room.records.switches[0].at - start, c.strikeAt + 4000, 50);
    bool styled = false;
    // Each matching message overwrites styled, so only the last death-effect message decides the
    // result.
    for (const auto& m : room.records.messages)
      if (m.name == "_customBlock_DeathEffect") styled = m.args->get(0).toString() == c.style;
    EXPECT_TRUE(styled) << c.style;
    EXPECT_TRUE(room.records.writesOf("ChaseState").empty()) << "the chase code is left as it came";
    // The code stays exactly as it came, including the case with no value.
    EXPECT_EQ(room.attribute("ChaseState").toString(), c.code.toString());
  }
}

}  // namespace second_living_room_test
}  // namespace

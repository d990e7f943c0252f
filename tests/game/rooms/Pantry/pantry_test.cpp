// The pantry (scene 9839, the rooms guide's template room) as the player meets it: the
// labels, the shelf, the bottle of milk taken once and gone on the next visit, the way
// back to the dining room, and the room's chase, fled in its window or ending in its
// death.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/ids/ActorTypes.h"
#include "game/ids/Scenes.h"
#include "game/ids/Sounds.h"
#include "game/rooms/Pantry/Ids.h"
#include "game/rooms/Pantry/SceneEvents_9839.h"
#include "support/game/RoomHarness.h"
#include "support/game/RoomRecordReadings.h"

namespace {
// Named, so that the room's ids brought in below stay out of the other tests compiled
// in the same unit.
namespace pantry_test {

using game_testing::lastNumberArgument;
using game_testing::playedOn;
using game_testing::RoomHarness;
using game_testing::Said;

// The room's regions and scene actors (SHELF, MILK, BACK, MILK_BOTTLE) and its scene.
using namespace scripts::pantry;
namespace actor = scripts::actor;
namespace sound = scripts::sound;

const Said NO_USE{"I can't use these two items together"};

// A sound as the harness records it, "<sound>@<channel>".
std::string on(int32_t id, int channel) { return std::to_string(id) + "@" + std::to_string(channel); }

TEST(Pantry, EachThingIsNamedUnderThePointer) {
  RoomHarness room(SCENE);
  for (auto [region, label] : {std::pair{SHELF, "Shelf"}, {MILK, "Milk"}, {BACK, "Turn around"}}) {
    room.hoverRegion(region);
    EXPECT_EQ(room.label(), label);
  }
}

TEST(Pantry, TheShelfIsLookedAtAndNoItemIsUsedOnIt) {
  RoomHarness room(SCENE);
  room.clickRegion(SHELF);
  EXPECT_EQ(room.lastLine(), Said("Dusty jars, all of them empty."));
  room.selectItem("Hammer");
  room.clickRegion(SHELF);
  EXPECT_EQ(room.lastLine(), NO_USE);
  EXPECT_EQ(room.text("Selected_Item"), "none");
}

TEST(Pantry, TheMilkIsTakenOnceAndIsGoneOnTheNextVisit) {
  RoomHarness room(SCENE);
  room.clickRegion(MILK);
  EXPECT_TRUE(room.flag("Milk_PickedUp"));
  EXPECT_EQ(room.text("ShowItem_Animation"), "Milk_Inv");
  EXPECT_EQ(room.lastLine(), Said("A bottle of milk. Still cold, somehow."));
  EXPECT_FALSE(room.sceneActor(MILK_BOTTLE));
  EXPECT_FALSE(room.regionExists(MILK));
  room.reenter();
  EXPECT_FALSE(room.sceneActor(MILK_BOTTLE));
  EXPECT_FALSE(room.regionExists(MILK));
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_SCENEAddToInvWithEffect"), 1);
}

TEST(Pantry, TurningAroundLeadsBackToTheDiningRoomThroughItsDoor) {
  RoomHarness room(SCENE);
  room.clickRegion(BACK);
  EXPECT_EQ(room.soundsPlayed().back(), on(sound::DoorB, 10));
  EXPECT_TRUE(room.flag("Sound_DoorClose"));
  EXPECT_EQ(room.text("Next_Scene"), scripts::sceneName(scripts::kSceneLaterDiningRoom));
  EXPECT_EQ(room.switchedTo(), scripts::kSceneQuickLoad1);
}

// ---- The chase: the creature, and a window from 2200 to 4200 ms to turn around in ----

TEST(PantryChase, TurningAroundInTheWindowEscapes) {
  RoomHarness room(SCENE);
  room.shout("_customEvent_StartChase");
  EXPECT_TRUE(room.flag("Chased"));
  EXPECT_EQ(room.attribute("ChaseState").toFloat(), 5);
  EXPECT_EQ(room.actorsOfType(actor::Creature).size(), 1u);
  room.clickRegion(BACK);
  EXPECT_EQ(room.switchedTo(), 0) << "no way out before the window opens";
  room.wait(2300);
  room.clickRegion(BACK);
  EXPECT_EQ(room.switchedTo(), scripts::kSceneQuickLoad1);
  room.wait(3000);
  EXPECT_TRUE(playedOn(room, 14).empty()) << "the chase ended at the door: no catch";
  EXPECT_TRUE(room.flag("Chased")) << "the chase goes along";
}

TEST(PantryChase, APlayerWhoStaysIsCaught) {
  RoomHarness room(SCENE);
  room.shout("_customEvent_StartChase");
  room.wait(4450);
  EXPECT_TRUE(room.flag("Cutscene"));
  EXPECT_EQ(room.room()->_ChaseActor->getAnimation(), "Animation 2");
  EXPECT_EQ(playedOn(room, 14), (std::vector<std::string>{std::to_string(sound::DeathBlow)}));
  room.wait(4050);
  EXPECT_EQ(lastNumberArgument(room, "_customBlock_Increment_Death_Counter"), 8);
  EXPECT_EQ(room.switchedTo(), scripts::kSceneGameOver);
}

// Another room's chase followed the player in: the door is no way out of it.
TEST(PantryChase, TurningAroundInAnotherRoomsChaseIsDeath) {
  RoomHarness room(SCENE, {{"Chased", true}, {"ChaseState", 10}});
  room.clickRegion(BACK);
  EXPECT_EQ(room.switchedTo(), 0);
  EXPECT_EQ(room.attribute("ChaseState").toFloat(), 200);
  room.wait(800 + 4050);
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_Increment_Death_Counter"), 1);
  EXPECT_EQ(room.switchedTo(), scripts::kSceneGameOver);
}

}  // namespace pantry_test
}  // namespace

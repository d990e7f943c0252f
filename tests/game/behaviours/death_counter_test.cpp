// Counting deaths ("_customBlock_Increment_Death_Counter" of "Inventory_Behaviour" in
// the sample room 9834): the live counts, the automatic slot's and the running manual
// slot's death lists, and the save that follows every death.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/SaveStore.h"
#include "support/TempStorage.h"
#include "support/game/GameHarness.h"

namespace {

using game_testing::GameHarness;

constexpr int32_t kRoom = 9834;
const std::string kInventory = "Inventory_Behaviour";

void die(GameHarness& game, const rt::Value& cause) {
  // The cause goes in as the only element of the block's argument list.
  game.say(kInventory, "_customBlock_Increment_Death_Counter", rt::makeList(cause));
}

rt::ListPtr deaths(const GameHarness& game, int slot) {
  // Slot -1 selects the live list "DeathsCount"; slots 0..3 select "SaveSlot0<slot>DeathsCount",
  // e.g. slot 2 reads "SaveSlot02DeathsCount".
  return game.attribute(slot < 0 ? "DeathsCount" : "SaveSlot0" + std::to_string(slot) + "DeathsCount").list();
}

void setDeaths(GameHarness& game, int slot, int index, int32_t count) { deaths(game, slot)->set(index, count); }

// The count at the index of the live list and of the slot lists 0 to 3.
std::vector<double> countsAt(const GameHarness& game, int index) {
  std::vector<double> out;
  // The counts are read as doubles, so a case compares them directly with its counts vector.
  for (int slot = -1; slot <= 3; ++slot) out.push_back(deaths(game, slot)->get(index).toFloat());
  return out;
}

TEST(DeathCounter, ADeathCountsInTheGameTheAutomaticSlotAndTheRunningManualSlot) {
  struct Case {
    const char* what;
    int currentSlot;
    std::function<void(GameHarness&)> before;
    double cause;
    int index;
    std::vector<double> counts;  // live, slot 0, 1, 2, 3
  };
  // A death adds to the live list and to slot 0, plus the slot in CurrentSaveSlot. In the loaded
  // case, live 2, slot 1 at 2 and slot 0 at 5 all become 3, so the slots take the live count
  // rather than adding one each. A cause of 8.7 counts at index 8.
  const std::vector<Case> cases = {
      {"a new game", 0, [](GameHarness&) {}, 9, 9, {1, 1, 0, 0, 0}},
      {"saved into slot 2", 2, [](GameHarness&) {}, 3, 3, {1, 1, 0, 1, 0}},
      {"loaded from slot 1: the live count goes everywhere",
       1,
       [](GameHarness& g) {
         setDeaths(g, -1, 9, 2);
         setDeaths(g, 1, 9, 2);
         setDeaths(g, 0, 9, 5);
       },
       9,
       9,
       {3, 3, 3, 0, 0}},
      {"a cause with a fraction counts under its whole part", 0, [](GameHarness&) {}, 8.7, 8, {1, 1, 0, 0, 0}},
      {"a cause past the list lengthens it", 3, [](GameHarness&) {}, 20, 20, {1, 1, 0, 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempStorage storage;
    GameHarness game(kRoom);
    game.setAttribute("CurrentSaveSlot", c.currentSlot);
    // Only the four slot lists are emptied; the live list keeps the room's own start.
    for (int slot = 0; slot <= 3; ++slot) deaths(game, slot)->clear();
    c.before(game);
    // The watch starts just before the death, so exactly one change of _TempDeathCounter is
    // recorded, holding the new live count.
    game.watch(kInventory, {"_TempDeathCounter"});
    die(game, c.cause);
    EXPECT_EQ(countsAt(game, c.index), c.counts);
    ASSERT_EQ(game.records.changesOf(kInventory, "_TempDeathCounter").size(), 1u);
    EXPECT_EQ(game.records.changesOf(kInventory, "_TempDeathCounter")[0].value.toFloat(), c.counts[0]);
    // After each death, the local save "mySave" holds the live count at the cause's index.
    auto inStore = platform::SaveStore::getLocal("mySave")->data->getField("DeathsCount").list();
    ASSERT_TRUE(inStore) << "every death saves the game";
    EXPECT_EQ(inStore->get(c.index).toFloat(), c.counts[0]);
  }
}

TEST(DeathCounter, DyingInAChaseStoresTheHeartbeatCounterAtZero) {
  testing_support::TempStorage storage;
  GameHarness game(kRoom);
  // Without Chased, a death leaves HeartbeatCounter at 7. With Chased, it is set to 0 both in the
  // game and in the save.
  game.setAttribute("HeartbeatCounter", 7);
  die(game, 9);
  EXPECT_EQ(game.attribute("HeartbeatCounter").toFloat(), 7);
  game.setAttribute("Chased", true);
  die(game, 9);
  EXPECT_EQ(game.attribute("HeartbeatCounter").toFloat(), 0);
  EXPECT_EQ(platform::SaveStore::getLocal("mySave")->data->getField("HeartbeatCounter").toFloat(), 0);
  EXPECT_EQ(deaths(game, -1)->get(9).toFloat(), 2);
}

TEST(DeathCounter, ACauseThatIsNoIndexIsTracedAndNotCounted) {
  testing_support::TempStorage storage;
  GameHarness game(kRoom);
  // The items are copied before dying, so the size after a cause of -1 can be compared with the
  // size before.
  const auto before = deaths(game, -1)->items;
  die(game, -1);
  EXPECT_TRUE(game.traces.contains("Death cause out of range: -1"));
  EXPECT_EQ(deaths(game, -1)->items.size(), before.size());
}

}  // namespace

// Every room entered from an automatic slot that a damaged or edited save store filled
// with values of any kind the store can hold: the room comes up, runs its entry task,
// answers the pointer and clicks, and neither crashes, hangs nor trips the sanitizers.
// A value a room does not know is traced or ignored; an error escaping a room's code
// into the engine (which traces it and drops the rest of that work) is a fault.
//
// The rooms are found in the build (support/game/RoomScenes.h), so a room that joins
// the game is checked here without an edit. Each room is one test, seeded by its id.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <string>

#include "engine/behavior/Script.h"
#include "game/kit/GameSave.h"
#include "game/kit/InventoryCatalogue.h"
#include "game/kit/SaveSlots.h"
#include "game/kit/SceneLookup.h"
#include "game/kit/SlotRecord.h"
#include "runtime/List.h"
#include "runtime/OrderedMap.h"
#include "support/game/RoomHarness.h"
#include "support/game/RoomScenes.h"
#include "support/game/SaveFixture.h"

namespace {

using com::quentyl::behavior::Script;
using game_testing::RoomHarness;
using game_testing::SaveFixture;

// Slots tried per room; each slot holds the record's keys, four pages, the lock digits
// and the death list, about 120 entries with the elements of lists and maps.
constexpr int kSlotsPerRoom = 16;
// The region ids a room may use.
constexpr int32_t kRegionIds = 100;

// Values of every kind the save store holds, drawn to hit what the rooms compare
// against (small whole numbers, true and false, item and scene names) as well as what
// they do not expect (other kinds, extremes, NaN, long and odd texts, nesting).
class SlotNoise {
 public:
  explicit SlotNoise(uint64_t seed) : rng_(seed) {}

  rt::Value any(int depth = 0) {
    switch (pick(depth < 2 ? 8 : 5)) {
      case 0: return {};
      case 1: return rt::Value(pick(2) == 0);
      case 2: return rt::Value(wholeNumber());
      case 3: return rt::Value(fraction());
      case 4: return rt::Value(text());
      case 5: return rt::Value(list(depth + 1));
      case 6: return rt::Value(textMap(depth + 1));
      default: return rt::Value(numberMap(depth + 1));
    }
  }

  rt::ListPtr list(int depth = 0) {
    auto l = std::make_shared<rt::List>();
    for (int i = pick(7); i > 0; --i) l->push(any(depth));
    return l;
  }

  // The slot record's keys, a few keys of no record, and the date.
  rt::StringMapPtr slotMap() {
    auto map = rt::makeStringMap();
    for (const auto& key : scripts::kit::SLOT_KEYS)
      if (pick(20) != 0) map->set(key.name, any());
    for (int i = pick(3); i > 0; --i) map->set("Unknown_" + std::to_string(pick(1000)), any());
    map->set("SaveDate", pick(4) == 0 ? any() : rt::Value("2026-12-13 10:00:00"));
    return map;
  }

  // An inventory page: mostly item names, the rest anything.
  rt::ListPtr page() {
    auto l = std::make_shared<rt::List>();
    for (int i = pick(9); i > 0; --i) l->push(pick(3) == 0 ? any(1) : rt::Value(itemName()));
    return l;
  }

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  int32_t wholeNumber() {
    static constexpr int32_t extremes[] = {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), -1,
                                           1000, 99999};
    if (pick(5) == 0) return extremes[pick(5)];
    return pick(24) - 3;
  }

  double fraction() {
    static constexpr double odd[] = {std::numeric_limits<double>::quiet_NaN(),
                                     std::numeric_limits<double>::infinity(),
                                     -std::numeric_limits<double>::infinity(),
                                     1e300,
                                     -0.0,
                                     2147483648.0,
                                     -2147483649.5,
                                     0.5};
    if (pick(3) == 0) return odd[pick(8)];
    return std::uniform_real_distribution<double>(-5, 25)(rng_);
  }

  std::string text() {
    static const char* const known[] = {
        "",         "none", "null",          "true",         "false",          "0",   "1",   "3abc", " 7", "-2", "NaN",
        "Infinity", "Key",  "Scene_KidRoom", "Scene_Hall01", "Title_Screen01", "é€😀", "\n\t"};
    switch (pick(4)) {
      case 0: return known[pick(18)];
      case 1: return itemName();
      case 2:
        return std::string(static_cast<size_t>(pick(3) == 0 ? 2000 : pick(12)), static_cast<char>('a' + pick(26)));
      default: return std::to_string(pick(200) - 50);
    }
  }

  std::string itemName() {
    const auto& row =
        scripts::kit::INVENTORY_CATALOGUE[pick(static_cast<int>(std::size(scripts::kit::INVENTORY_CATALOGUE)))];
    return row.item;
  }

  rt::StringMapPtr textMap(int depth) {
    auto map = rt::makeStringMap();
    for (int i = pick(5); i > 0; --i) map->set(pick(2) == 0 ? itemName() : text(), any(depth));
    return map;
  }

  rt::IntMapPtr numberMap(int depth) {
    auto map = rt::makeIntMap();
    for (int i = pick(5); i > 0; --i) map->set(wholeNumber(), any(depth));
    return map;
  }

  std::mt19937_64 rng_;
};

// The slot's attributes as the store holds them.
SaveFixture::Values automaticSlot(SlotNoise& noise) {
  namespace kit = scripts::kit;
  SaveFixture::Values values{{kit::slotMapName(0), rt::Value(noise.slotMap())}};
  for (int page = 1; page <= 4; ++page) values.emplace_back(kit::slotPageName(0, page), rt::Value(noise.page()));
  values.emplace_back(kit::slotLockListName(0), rt::Value(noise.list()));
  values.emplace_back(kit::slotDeathListName(0), rt::Value(noise.list()));
  return values;
}

// Traces of a script's error that escaped into the engine (which traces it and drops
// the rest of that work). The engine's own refusals, such as a listener asked for on a
// region the room removed, are traced by design and are not among them.
bool escapedError(const std::string& message) {
  for (const char* start : {"Error in when created", "Invalid Cast", "Invalid field", "Cannot serialize", "No such "})
    if (message.rfind(start, 0) == 0) return true;
  return false;
}

class RoomRestoreFuzz : public testing::TestWithParam<int32_t> {};

TEST_P(RoomRestoreFuzz, AnyAutomaticSlotEntersTheRoomSafely) {
  const int32_t scene = GetParam();
  SaveFixture store;
  RoomHarness room(scene);
  ASSERT_TRUE(scripts::kit::sceneExists(scene)) << "a room script without its scene in the sample data";
  SlotNoise noise(static_cast<uint64_t>(scene));
  std::mt19937 pointer(static_cast<uint32_t>(scene));

  for (int slot = 0; slot < kSlotsPerRoom; ++slot) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    // A death or an exit the clicks started runs its transition out first.
    for (int i = 0; i < 1000 && room.engine().isTransitioning(); ++i) room.step();
    room.enter(RoomHarness::kQuietScene);
    store.write(automaticSlot(noise));
    Script::loadGame(scripts::kit::SAVE_STORE);
    scripts::kit::restoreSlot(0);
    room.traces.clear();
    room.enter(scene);
    room.wait(300);  // past the entry task and the autosave's notice

    std::vector<int32_t> regions;
    for (int32_t id = 0; id < kRegionIds; ++id)
      if (room.regionExists(id)) regions.push_back(id);
    for (int i = 0; i < 4 && !regions.empty(); ++i) {
      const int32_t id = regions[pointer() % regions.size()];
      if (!room.regionExists(id)) continue;
      if (i % 2 == 0)
        room.hoverRegion(id);
      else
        room.clickRegion(id);
    }
    room.clickAt({static_cast<double>(pointer() % 480), static_cast<double>(pointer() % 270)});
    room.wait(200);

    std::set<std::string> escaped;
    for (const auto& message : room.traces.messages())
      if (escapedError(message)) escaped.insert(message);
    EXPECT_TRUE(escaped.empty()) << "first: " << *escaped.begin();
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomRestoreFuzz, testing::ValuesIn(game_testing::roomScenes()),
                         [](const testing::TestParamInfo<int32_t>& info) {
                           return "Scene" + std::to_string(info.param);
                         });

}  // namespace

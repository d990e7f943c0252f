/*
 * Copies game state between the running attributes and the four slot groups, in place. fillSlot
 * clears a slot's map and lists and then refills them from the running game, while restoreSlot
 * clears the running lists and refills them from the slot. countDeath updates the running death
 * list, the automatic slot's list and the current manual slot's list together. Each save goes
 * through writeGameSave.
 */
#include "game/kit/SaveSlots.h"

#include <cmath>

#include "game/kit/GameSave.h"
#include "game/kit/GameValues.h"
#include "game/kit/InventoryMap.h"
#include "game/kit/InventoryPages.h"
#include "game/kit/NumberText.h"
#include "game/kit/SlotRecord.h"
#include "runtime/Trace.h"

namespace scripts::kit {

std::string slotMapName(int slot) { return "SaveSlot" + std::to_string(slot); }

std::string slotPageName(int slot, int page) { return "Slot" + std::to_string(slot) + "Inv" + std::to_string(page); }

std::string slotLockListName(int slot) { return "SaveSlot" + std::to_string(slot) + "LockList"; }

// The death list keeps a zero before the slot number: slot 2 gives SaveSlot02DeathsCount.
std::string slotDeathListName(int slot) { return "SaveSlot0" + std::to_string(slot) + "DeathsCount"; }

std::string saveDateText(std::time_t when) {
  std::tm local{};
  // localtime_r fills the local copy, so no shared static buffer is used.
  localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

namespace {

// Keys are collected first and removed afterwards, so the map is not changed while it is being
// iterated.
void emptyMap(const rt::StringMapPtr& map) {
  std::vector<std::string> keys;
  for (auto& [key, value] : *map) keys.push_back(key);
  for (const auto& key : keys) map->remove(key);
}

// Appends every element of the source to the target, by index, the source's length
// read anew at each step.
void appendAll(const rt::ListPtr& target, const rt::ListPtr& source) {
  for (int32_t i = 0; i < source->length(); ++i) target->push(source->get(i));
}

// A number equal to a whole number from 0 to 11 comes back as that integer.
rt::Value restored(const rt::Value& v) {
  // Only exact whole values 0 to 11 are converted: 3.0 becomes integer 3, while 3.5 and 12.0 are
  // returned unchanged.
  if (v.isNumber())
    for (int32_t n = 0; n <= 11; ++n)
      if (v.toFloat() == n) return rt::Value(n);
  return v;
}

}  // namespace

void fillSlot(int slot) {
  auto map = mapAttribute(slotMapName(slot));
  // Everything is cleared before anything is copied, so a slot never mixes its old pages or deaths
  // with new ones.
  emptyMap(map);
  for (int page = 1; page <= PAGE_COUNT; ++page) listAttribute(slotPageName(slot, page))->clear();
  listAttribute(slotDeathListName(slot))->clear();

  for (int page = 1; page <= PAGE_COUNT; ++page)
    appendAll(listAttribute(slotPageName(slot, page)), inventoryPage(page));
  auto locks = listAttribute("LockPuzzleList");
  // The lock digits are written by index into the slot list, which is not cleared first.
  for (int32_t i = 0; i < locks->length(); ++i) listAttribute(slotLockListName(slot))->set(i, locks->get(i));
  appendAll(listAttribute(slotDeathListName(slot)), listAttribute("DeathsCount"));

  for (const auto& key : SLOT_KEYS) map->set(key.name, attribute(key.name));
  // The date is set after every SLOT_KEYS entry, and it is the key that marks the slot as in use.
  map->set("SaveDate", rt::Value(saveDateText(std::time(nullptr))));
  // The automatic slot 0 leaves CurrentSaveSlot as it is.
  if (slot != 0) setAttribute("CurrentSaveSlot", rt::Value(slot));
}

void saveIntoSlot(int slot) {
  fillSlot(slot);
  writeGameSave(slot == 0 ? SaveNotice::HalfSecondLater : SaveNotice::AtOnce);
}

void restoreSlot(int slot) {
  auto map = mapAttribute(slotMapName(slot));
  std::vector<std::pair<std::string, rt::Value>> entries;
  // The entries are copied out first, and setAttribute then runs over the copy rather than over
  // the live map.
  for (auto& [key, value] : *map) entries.emplace_back(key, value);
  for (auto& [key, value] : entries) setAttribute(key, restored(value));
  for (int page = 1; page <= PAGE_COUNT; ++page) inventoryPage(page)->clear();
  auto deaths = listAttribute("DeathsCount");
  deaths->clear();
  for (int page = 1; page <= PAGE_COUNT; ++page)
    appendAll(inventoryPage(page), listAttribute(slotPageName(slot, page)));
  auto locks = listAttribute("LockPuzzleList");
  locks->clear();
  appendAll(locks, listAttribute(slotLockListName(slot)));
  appendAll(deaths, listAttribute(slotDeathListName(slot)));
  setAttribute("CurrentSaveSlot", rt::Value(slot));
  // Inv_Map is rebuilt only after the pages have been restored.
  fillInventoryMap();
}

std::optional<double> countDeath(double cause) {
  // The cause is truncated toward zero: 3.7 counts under 3, and -0.5 truncates to -0, which passes
  // the test and counts under 0; NaN fails the test.
  const double index = std::trunc(cause);
  if (!(index >= 0 && index < 1000)) {
    RT_TRACE("Death cause out of range: " + numberText(cause));
    return std::nullopt;
  }
  const auto i = static_cast<int32_t>(index);
  // A missing entry presumably reads as a number that numberOf turns into 0, giving a count of 1;
  // an existing count of 5 becomes 6.
  const double count = numberOf(listAttribute("DeathsCount")->get(i)) + 1;
  // Counts below 2147483647 are stored as int32 and larger ones as double.
  const rt::Value stored = count < 2147483647.0 ? rt::Value(static_cast<int32_t>(count)) : rt::Value(count);
  listAttribute("DeathsCount")->set(i, stored);
  listAttribute(slotDeathListName(0))->set(i, stored);
  const rt::Value current = attribute("CurrentSaveSlot");
  // Only manual slots 1 to 3 are checked, and only the one whose number CurrentSaveSlot holds gets
  // the new count.
  for (int slot = 1; slot < SLOT_COUNT; ++slot)
    if (holdsNumberEqualTo(current, slot)) listAttribute(slotDeathListName(slot))->set(i, stored);
  // A death while Chased also resets HeartbeatCounter to 0.
  if (attributeIsTrue("Chased")) setAttribute("HeartbeatCounter", rt::Value(0));
  writeGameSave(SaveNotice::HalfSecondLater);
  return count;
}

}  // namespace scripts::kit

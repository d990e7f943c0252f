#pragma once
// The four save slots (0 automatic, 1 to 3 manual), each a group of game attributes:
// the slot map SaveSlot<n> (the 94 keys of SLOT_KEYS and "SaveDate"), the page lists
// Slot<n>Inv1 to Slot<n>Inv4, the code-lock digits SaveSlot<n>LockList and the death
// list SaveSlot0<n>DeathsCount. Maps and lists are changed in place. A slot is in use
// exactly when its map holds "SaveDate".

#include <ctime>
#include <optional>
#include <string>

namespace scripts::kit {

constexpr int SLOT_COUNT = 4;
constexpr int DEATH_CAUSES = 15;

std::string slotMapName(int slot);
std::string slotPageName(int slot, int page);
std::string slotLockListName(int slot);
std::string slotDeathListName(int slot);

// "%Y-%m-%d %H:%M:%S" of the local time.
std::string saveDateText(std::time_t when);

// Copies the running game into the slot (pages, lock digits, deaths, the slot map with
// the date last); a manual slot becomes CurrentSaveSlot.
void fillSlot(int slot);
// A save into the slot: the slot is filled, then the whole game is written into the
// save store (GameSave), with the notice at once for a manual slot and 500 ms later for
// the automatic one.
void saveIntoSlot(int slot);
// Copies the slot back into the running game: every key of its map (numbers 0 to 11
// come back as integers), the pages, the lock digits and the deaths, in place; the slot
// becomes CurrentSaveSlot and Inv_Map is filled.
void restoreSlot(int slot);

// Counts a death of the cause (truncated; a cause outside 0..999 is traced and not
// counted) in DeathsCount, the automatic slot's death list and that of
// CurrentSaveSlot, then writes the game (notice 500 ms later). Returns the new count.
std::optional<double> countDeath(double cause);

}  // namespace scripts::kit

#pragma once
// What a save slot's record says about it, as the slot lists show it: the place it was
// saved in (the scene's display name), the date, the play time in minutes and seconds
// (neither padded: 125 s read "2:5") and the deaths over all causes. A slot is in use
// when its map SaveSlot<n> holds "SaveDate"; a slot without a map is free, a death list
// that does not exist counts as empty.

#include <string>

#include "runtime/Value.h"

namespace scripts::kit {

struct SlotSummary {
  // "null" for a scene without a display name or a missing key.
  std::string place;
  std::string date;
  std::string playTime;
  double deaths = 0;
};

bool slotInUse(int slot);
// sceneNames maps scene names to display names.
SlotSummary summarizeSlot(int slot, const rt::StringMapPtr& sceneNames);
// Whole minutes, a colon, the remaining seconds in the shortest number form.
std::string playTimeText(double seconds);

}  // namespace scripts::kit

/*
 * Reads a slot's attributes without changing them and turns them into display values; a missing
 * record, or one that is not a map, reads as null values throughout.
 */
#include "game/kit/SlotSummary.h"

#include <cmath>

#include "game/kit/GameValues.h"
#include "game/kit/NumberText.h"
#include "game/kit/SaveSlots.h"
#include "runtime/List.h"
#include "runtime/OrderedMap.h"

namespace scripts::kit {

namespace {

rt::StringMapPtr slotMap(int slot) {
  const rt::Value map = attribute(slotMapName(slot));
  // Any attribute that is not a string map gives nullptr, which keyOf and slotInUse treat as no
  // record.
  return map.isStringMap() ? map.stringMap() : nullptr;
}

rt::Value keyOf(const rt::StringMapPtr& map, const char* key) { return map ? map->get(key) : rt::Value(); }

}  // namespace

bool slotInUse(int slot) {
  auto map = slotMap(slot);
  return map && map->exists("SaveDate");
}

std::string playTimeText(double seconds) {
  const double minutes = std::floor(seconds / 60);
  // For 125 s, floor(125/60) = 2 and fmod(125, 60) = 5, giving "2:5"; a fractional part of the
  // seconds goes to numberText as it is.
  return numberText(minutes) + ":" + numberText(std::fmod(seconds, 60));
}

SlotSummary summarizeSlot(int slot, const rt::StringMapPtr& sceneNames) {
  auto map = slotMap(slot);
  SlotSummary s;
  // A null Current_Scene becomes the empty key before the display-name lookup.
  const std::string scene = keyOf(map, "Current_Scene").isNull() ? "" : text(keyOf(map, "Current_Scene"));
  s.place = text(sceneNames ? sceneNames->get(scene) : rt::Value());
  s.date = text(keyOf(map, "SaveDate"));
  s.playTime = playTimeText(numberOf(keyOf(map, "GameTimer")));
  const rt::Value deaths = attribute(slotDeathListName(slot));
  if (deaths.isList())
    for (int32_t i = 0; i < deaths.list()->length(); ++i)
      s.deaths = std::floor(s.deaths + numberOf(deaths.list()->get(i)));
  return s;
}

}  // namespace scripts::kit

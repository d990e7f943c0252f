#pragma once
// A room's tables gathered in one place, and what they name in the game data: the
// regions, scene actors, actor types, sounds, layers and scenes that its hover labels,
// hotspots, lens labels, restored state, cut-scene steps, timed chains, deaths and exits
// use, and the ids its handlers use in code, which the room lists beside its tables.
// A check of the rooms against the game data reads them (RoomScript::tables); the game
// itself never does.
//
//   RoomTables t;
//   t.hover = {HOVER};
//   t.hotspots = {HOTSPOTS, one(CLOSET_HIDING)};
//   t.timelines = {GLYPH_PAINTED, GLYPH_ENDS};
//   t.deaths = {&DEATHS};
//   t.actions = {HANDLER_ROWS};             // rows the handlers do in code
//   t.code = {{.types = CREATED, .layers = LAYERS}};  // bare ids of the handlers

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "game/kit/Chases.h"
#include "game/kit/CutsceneDriver.h"
#include "game/kit/Hotspots.h"
#include "game/kit/RoomActions.h"
#include "game/kit/Timeline.h"

namespace scripts::kit {

// The ids a room's handlers use outside its tables.
struct NamedInCode {
  std::span<const int32_t> regions{};
  std::span<const int32_t> actors{};  // scene actors
  std::span<const int32_t> types{};
  std::span<const int32_t> sounds{};
  std::span<const int32_t> sceneIds{};
  std::span<const char* const> layers{};
  std::span<const char* const> scenes{};  // scene names
};

struct RoomTables {
  std::vector<std::span<const HoverRow>> hover{};
  std::vector<std::span<const Hotspot>> hotspots{};
  std::vector<std::span<const LensRow>> lens{};
  std::vector<std::span<const Restore>> restore{};
  std::vector<std::span<const CutsceneStep>> cutscenes{};
  std::vector<std::span<const Step>> timelines{};
  std::vector<const DeathPlan*> deaths{};
  std::vector<std::span<const Do>> actions{};
  std::vector<NamedInCode> code{};
};

// The tables of a room spread over several files, gathered.
RoomTables& operator+=(RoomTables& tables, const RoomTables& more);

// A single row as a table of one.
template <class T>
constexpr std::span<const T> one(const T& row) {
  return {&row, 1};
}

// What the room names, each id once.
struct RoomNames {
  std::set<int32_t> regions, actors, types, sounds, sceneIds;
  std::set<std::string> layers, scenes;
  // The regions and scene actors that its hover rows, hotspots and lens rows answer on.
  std::set<int32_t> hotspotRegions, hotspotActors;
};
RoomNames namesOf(const RoomTables& tables);

// Every timed chain of the room: its timelines, its cut-scene steps' chains and its
// deaths' variants.
std::vector<std::span<const Step>> chainsOf(const RoomTables& tables);

}  // namespace scripts::kit

/*
 * Resolves Next_Scene to a scene id, first through a fixed table of names and then through the
 * game's scene list, and hands it to leaveLoadingScene with new fade transitions.
 */
#include "game/kit/SceneLoader.h"

#include <string_view>

#include "engine/behavior/Script.h"
#include "game/kit/GameValues.h"
#include "game/kit/LoadingRoad.h"

namespace scripts::kit {

using com::quentyl::behavior::Script;

namespace {

struct LoaderRow {
  std::string_view scene;
  int32_t id;
};

// Tested in this order; the ids of rooms this game does not hold stay in the table.
constexpr LoaderRow kLoaderTable[] = {
    {"Scene_Hall01_Intro", 31}, {"Scene_Bedroom", 28},      {"Scene_Bathroom", 30},    {"Scene_Corridor1", 27},
    {"Scene_Corridor2", 24},    {"Scene_Corridor3", 26},    {"Scene_DiningRoom", 29},  {"Scene_Hall01", 21},
    {"Scene_Hall02", 25},       {"Scene_KidRoom", 32},      {"Scene_Livingroom1", 22}, {"Intro_Scene01", 43},
    {"Scene_Basement1", 37},    {"Scene_Basement2", 38},    {"Scene_Basement3", 40},   {"Scene_Closet", 47},
    {"Scene_Livingroom2", 35},  {"Scene_Garage", 39},       {"Scene_Studio", 36},      {"Scene_Bedroom_Tutorial", 51},
    {"Scene_Puzzle_Books", 20}, {"Scene_Puzzle_Wires", 54}, {"Scene_Kitchen", 56},     {"Scene_DiningRoom02", 55},
    {"Scene_Fridge", 57},       {"Scene_Puzzle_Clock", 62}, {"Scene_Puzzle_Rat", 65},  {"Scene_Car", 67},
};

constexpr double FADE_OUT_SECONDS = 0.2;
constexpr double FADE_IN_SECONDS = 0.5;

}  // namespace

// A linear scan in table order: Scene_Car gives 67, and a name with no row, such as
// Title_Screen01, gives nullopt.
std::optional<int32_t> loaderTableId(const std::string& nextScene) {
  for (const auto& row : kLoaderTable)
    if (row.scene == nextScene) return row.id;
  return std::nullopt;
}

void loadNextScene() {
  // A run during a transition returns at once and creates no fades.
  if (Script::isTransitioning()) return;
  const std::string name = attributeText("Next_Scene");
  auto target = loaderTableId(name);
  // target may still be empty after the name lookup; leaveLoadingScene receives the name as well
  // for that case.
  if (!target) target = sceneIdNamed(name);
  leaveLoadingScene(target, name, Script::createFadeOut(FADE_OUT_SECONDS), Script::createFadeIn(FADE_IN_SECONDS));
}

}  // namespace scripts::kit

/*
 * Serves the loading scenes between the title, the story and the rooms. A lazily built table maps
 * a scene's exact name to the atlas ids to load and the actor types to queue. atlasRowFor finds a
 * row, prepareNextScene acts on it, and leaveLoadingScene then switches scenes, falling back step
 * by step when the target is missing. The dots text cycles by exact match and is drawn against the
 * stage's lower-right corner.
 */
#include "game/kit/LoadingRoad.h"

#include "engine/Engine.h"
#include "engine/GameConfig.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/G.h"
#include "engine/models/Font.h"
#include "game/kit/DialogLines.h"
#include "game/kit/GameValues.h"
#include "game/kit/Resources.h"
#include "runtime/Trace.h"

namespace scripts::kit {

using com::quentyl::Engine;
using com::quentyl::GameConfig;
using com::quentyl::behavior::Script;

namespace {
constexpr int32_t LOADING_TEXT_FONT = 39;
constexpr double LOADING_TEXT_MARGIN = 3;
}  // namespace

// The table is built on the first call and kept until exit. Every row's actorTypes is empty, so
// for this table prepareNextScene only marks atlases.
const AtlasTable& sceneAtlases() {
  static const AtlasTable table = {
      {"Scene_Bedroom", {0, 11, 16, 23, 35, 25}, {}},
      {"Scene_Bathroom", {0, 11, 16, 23, 35, 26}, {}},
      {"Scene_Corridor1", {0, 11, 16, 23, 35, 9}, {}},
      {"Scene_Corridor2", {0, 11, 16, 23, 35, 10}, {}},
      {"Scene_Corridor3", {0, 11, 16, 23, 35, 24}, {}},
      {"Scene_DiningRoom", {0, 11, 16, 23, 35, 3}, {}},
      {"Scene_Hall01", {0, 11, 16, 23, 35, 24, 1}, {}},
      {"Scene_Hall01_Intro", {0, 11, 1}, {}},
      {"Scene_Hall02", {0, 1, 6, 11}, {}},
      {"Scene_KidRoom", {0, 11, 16, 23, 35, 27}, {}},
      {"Scene_Livingroom1", {0, 11, 16, 23, 35, 6}, {}},
      {"Intro_Scene01", {4, 11}, {}},
      {"Scene_Basement1", {0, 11, 39, 30}, {}},
      {"Scene_Basement2", {0, 11, 39, 31}, {}},
      {"Scene_Basement3", {0, 11, 39, 32}, {}},
      {"Scene_Livingroom2", {0, 11, 16, 23, 35, 7}, {}},
      {"Scene_Closet", {0, 11, 35, 29}, {}},
      {"Scene_Studio", {0, 11, 16, 23, 35, 28}, {}},
      {"Scene_Garage", {0, 11, 23, 39, 40, 33}, {}},
      {"Scene_Puzzle_Books", {0, 11, 13, 14}, {}},
      {"Scene_Puzzle_Wires", {0, 11, 13, 15, 16}, {}},
      {"Scene_Bedroom_Tutorial", {0, 11, 25, 35}, {}},
      {"Scene_Puzzle_Clock", {0, 11, 13, 17}, {}},
      {"Scene_Puzzle_Rat", {0, 11, 13, 18}, {}},
      {"Scene_Car", {0, 11, 20, 23, 40}, {}},
      {"Scene_ClosetDoor", {0, 11, 16, 23, 35, 37}, {}},
      {"Scene_UnderBed", {0, 11, 16, 23, 35, 38}, {}},
      {"Journal_Scene", {0, 11, 13, 35, 12}, {}},
      {"Scene_DiningRoom02", {0, 11, 16, 23, 35, 3}, {}},
      {"Scene_Kitchen", {0, 11, 16, 23, 35, 36}, {}},
      {"Scene_Fridge", {0, 11, 16, 23, 35, 5}, {}},
      {"Scene_Bathroom_Mirror", {0, 11, 35, 26}, {}},
  };
  return table;
}

const AtlasRow* atlasRowFor(const AtlasTable& table, const std::string& name) {
  for (const auto& row : table)
    if (row.scene == name) return &row;
  return nullptr;
}

void prepareNextScene(const AtlasRow* row) {
  if (!row) return;
  for (int32_t atlas : row->atlases) Script::loadAtlas(atlas);
  // An id for which actorType gives nothing is skipped rather than queued.
  for (int32_t typeId : row->actorTypes)
    if (auto type = actorType(typeId)) Script::createActorInNextScene(type, 0, 0, Script::FRONT);
}

void leaveLoadingScene(std::optional<int32_t> target, const std::string& name, const TransitionPtr& leave,
                       const TransitionPtr& enter) {
  if (target && sceneExists(*target)) {
    Script::switchScene(*target, leave, enter);
    return;
  }
  RT_TRACE("Scene does not exist: " + name);
  // Current_Scene's text is turned into a scene id. Comparing it with the running scene keeps the
  // player from being sent back into the loading scene itself.
  auto back = sceneIdNamed(attributeText("Current_Scene"));
  if (back && *back != Script::getCurrentScene()) {
    Script::switchScene(*back, leave, enter);
    return;
  }
  // This is the last resort, used when neither the target nor Current_Scene leads anywhere else.
  switchToScene(TITLE_SCENE, leave, enter);
}

std::string nextLoadingDots(const std::string& text) {
  if (text == "Loading") return "Loading.";
  if (text == "Loading.") return "Loading..";
  if (text == "Loading..") return "Loading...";
  if (text == "Loading...") return "Loading";
  return text;
}

void drawLoadingText(com::quentyl::graphics::G& g, const std::string& text) {
  auto font = kit::font(LOADING_TEXT_FONT);
  g.setFont(font);
  // The font height is divided by Engine::SCALE to get stage units; without a font the height
  // counts as 0.
  const double height = font ? font->getHeight() / Engine::SCALE : 0;
  // x places the text's right edge one margin from the stage's right edge: a stage 480 wide and a
  // text 60 wide give x = 480 - 60 - 3 = 417.
  g.drawString(text, GameConfig::stageWidth() - textWidth(font.get(), text) - LOADING_TEXT_MARGIN,
               GameConfig::stageHeight() - height - LOADING_TEXT_MARGIN);
}

}  // namespace scripts::kit

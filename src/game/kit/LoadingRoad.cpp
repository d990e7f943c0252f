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

const AtlasRow* atlasRowFor(const AtlasTable& table, const std::string& name) {
  for (const auto& row : table)
    if (row.scene == name) return &row;
  return nullptr;
}

void prepareNextScene(const AtlasRow* row) {
  if (!row) return;
  for (int32_t atlas : row->atlases) Script::loadAtlas(atlas);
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
  auto back = sceneIdNamed(attributeText("Current_Scene"));
  if (back && *back != Script::getCurrentScene()) {
    Script::switchScene(*back, leave, enter);
    return;
  }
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
  const double height = font ? font->getHeight() / Engine::SCALE : 0;
  g.drawString(text, GameConfig::stageWidth() - textWidth(font.get(), text) - LOADING_TEXT_MARGIN,
               GameConfig::stageHeight() - height - LOADING_TEXT_MARGIN);
}

}  // namespace scripts::kit

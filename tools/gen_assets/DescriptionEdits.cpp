#include "DescriptionEdits.h"

#include <stdexcept>
#include <string>

namespace gen {

namespace {
constexpr int kSceneScriptBase = 19000;
}  // namespace

SceneDesc& sceneWithId(GameDescription& g, int id) {
  for (auto& s : g.scenes)
    if (s.id == id) return s;
  throw std::logic_error("no scene " + std::to_string(id) + " in the sample game");
}

void attachSceneScript(GameDescription& g, SceneDesc& s) {
  const int id = kSceneScriptBase + s.id;
  const std::string name = "SceneEvents_" + std::to_string(s.id);
  g.behaviors.push_back({id, name, "scripts." + name, "scene", true, {}});
  s.eventSnippetId = std::to_string(id);
}

void addAttributeOnce(GameDescription& g, const GameAttributeDesc& attribute) {
  for (const auto& a : g.attributes)
    if (a.name == attribute.name) return;
  g.attributes.push_back(attribute);
}

}  // namespace gen

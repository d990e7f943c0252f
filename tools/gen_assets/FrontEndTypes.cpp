#include "FrontEnd.h"

#include <string>

namespace gen {

namespace {
// Sprites of the front end's placeholders, and the behaviour ids of their scripts
// (21000 + the type's id).
constexpr int kFirstSprite = 9740, kLastSprite = 9790;
constexpr int kActorScriptBase = 21000;
}  // namespace

void addFrontEndType(GameDescription& g, int typeId, const std::string& name, int width, int height, uint32_t color,
                     const std::vector<std::string>& animations, bool scripted, int atlas) {
  ActorTypeDesc* t = addPlaceholderType(g, {typeId, name, width, height, color, animations, atlas, false, true},
                                        kFirstSprite, kLastSprite);
  if (!t || !scripted) return;
  const int behaviour = kActorScriptBase + typeId;
  const std::string script = "ActorEvents_" + std::to_string(typeId);
  g.behaviors.push_back({behaviour, script, "scripts." + script, "actor", true, {}});
  t->eventSnippetId = std::to_string(behaviour);
}

}  // namespace gen

#include "ActorScripts.h"

#include <cctype>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ActorScriptTable.h"
#include "AtlasIds.h"
#include "DescriptionEdits.h"
#include "DesignedBehaviours.h"

namespace gen {

namespace {

using scripts::kit::ACTOR_SCRIPTS;
using scripts::kit::ActorScriptKind;

// Behaviour ids of the events scripts: this base plus the actor type, as the item
// actors' scripts are.
constexpr int kScriptBase = 23000;
// Sprites of the table's placeholder types.
constexpr int kFirstSprite = 15000, kEndSprite = 15300;
// An always-simulated type and an empty one that scene 9870 places left of the screen.
constexpr int kOffScreenSimulated = 354, kOffScreenOrdinary = 247;

uint32_t colorOf(ActorScriptKind kind) {
  switch (kind) {
    case ActorScriptKind::Empty: return 0xFF607080;
    case ActorScriptKind::AlwaysSimulate: return 0xFF6080B0;
    case ActorScriptKind::Transparent: return 0xFFB0B0B0;
    case ActorScriptKind::Attributes:
    case ActorScriptKind::AttributesAlwaysSimulate: return 0xFF80A060;
    case ActorScriptKind::Behaviour: return 0xFFB07040;
  }
  return 0xFF808080;
}

// The name of a placeholder type, from what the row says the actor is, so that its
// picture reads as that thing: the words before any place or remark ("the coat on the
// hall floor" -> "Coat", "the dining room's phone" -> "DiningRoomPhone", "a prop of
// Scene_Hall01" and "scene prop" -> "Prop"), without articles and possessive endings.
std::string nameOf(const scripts::kit::ActorScriptRow& row) {
  std::string_view what = row.what;
  for (std::string_view article : {"the ", "a ", "an ", "scene "})
    if (what.starts_with(article)) {
      what.remove_prefix(article.size());
      break;
    }
  for (std::string_view cut : {" on ", " of ", " in ", " under ", " with ", " by ", ",", " ("})
    what = what.substr(0, what.find(cut));
  std::string name;
  bool wordStart = true;
  for (size_t i = 0; i < what.size(); ++i) {
    const char c = what[i];
    if (c == '\'' && (i + 1 == what.size() || what[i + 1] == 's' || what[i + 1] == ' ')) {
      if (i + 1 < what.size() && what[i + 1] == 's') ++i;
      continue;
    }
    if (!std::isalnum(static_cast<unsigned char>(c))) {
      wordStart = true;
      continue;
    }
    name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    wordStart = false;
  }
  return name.empty() ? "Type" + std::to_string(row.id) : name;
}

ActorTypeDesc& typeWithId(GameDescription& g, int id) {
  for (auto& t : g.actorTypes)
    if (t.id == id) return t;
  throw std::logic_error("no actor type " + std::to_string(id));
}

void attachEventsScript(GameDescription& g, ActorTypeDesc& t) {
  const std::string script = "ActorEvents_" + std::to_string(t.id);
  if (!t.eventSnippetId.empty())
    throw std::logic_error("actor type " + std::to_string(t.id) + " names events behaviour " + t.eventSnippetId +
                           " already, not " + script);
  g.behaviors.push_back({kScriptBase + t.id, script, "scripts." + script, "actor", true, {}});
  t.eventSnippetId = std::to_string(kScriptBase + t.id);
  // An actor without physics or shapes (mode 2) gets no scripts at all.
  if (t.physicsMode == 2) t.physicsMode = 1;
}

// One actor of every type in a grid of 16 columns, and two left of the screen: an
// always-simulated one, which the engine updates there only because its script asks
// so, and an ordinary one, which it does not update there.
void addActorScriptsScene(GameDescription& g) {
  SceneDesc s;
  s.id = kActorScriptsScene;
  s.name = "Sample_ActorScripts";
  s.color = 0xFF181C20;
  s.layers = roomLayers();
  s.atlases = {kRoomsAtlas};
  const int layer = roomLayer("Scene1");
  int aid = 1, cell = 0;
  for (const auto& row : ACTOR_SCRIPTS) {
    if (row.id == kOffScreenSimulated || row.id == kOffScreenOrdinary) {
      s.actors.push_back({aid++, row.id, -120, row.id == kOffScreenSimulated ? 100 : 140, layer});
      continue;
    }
    s.actors.push_back({aid++, row.id, 4 + (cell % 16) * 30, 4 + (cell / 16) * 22, layer});
    ++cell;
  }
  g.scenes.push_back(s);
}

}  // namespace

std::string placeholderName(int typeId, const std::string& fallback) {
  for (const auto& row : ACTOR_SCRIPTS)
    if (row.id == typeId) return nameOf(row);
  return fallback;
}

void addActorScripts(GameDescription& g) {
  for (const auto& row : ACTOR_SCRIPTS) {
    addPlaceholderType(g, {row.id, nameOf(row), 16, 16, colorOf(row.kind), {"Animation 0"}, kRoomsAtlas}, kFirstSprite,
                       kEndSprite);
    attachEventsScript(g, typeWithId(g, row.id));
  }
  addActorScriptsScene(g);
}

}  // namespace gen

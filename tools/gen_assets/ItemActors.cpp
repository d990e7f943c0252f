#include <string>

#include "InventoryBehaviours.h"

namespace gen {

namespace {

// Behaviour ids of the item actors' event scripts: this base plus the actor type.
constexpr int kScriptBase = 23000;

constexpr int kScriptedTypes[] = {
    // Item icons.
    451,
    393,
    391,
    385,
    1111,
    1107,
    605,
    756,
    710,
    704,
    455,
    585,
    583,
    581,
    525,
    464,
    449,
    395,
    389,
    387,
    383,
    1156,
    413,
    165,
    1109,
    718,
    // Pickups lying in the rooms, the pick-up pop-up's panel and picture.
    407,
    401,
    845,
    160,
    // The journal's icon, the large item view and the page arrows.
    421,
    415,
    238,
    240,
};

constexpr int kJournalIcon = 421;

// The journal's icon also has the look of a journal with unread pages.
void addUnreadLook(GameDescription& g) {
  for (auto& t : g.actorTypes) {
    if (t.id != kJournalIcon) continue;
    for (auto& sprite : g.sprites) {
      if (sprite.id != t.sprite || sprite.animations.empty()) continue;
      AnimationDesc unread = sprite.animations.front();
      unread.id = static_cast<int>(sprite.animations.size());
      unread.name = "Unread";
      sprite.animations.push_back(unread);
    }
  }
}

}  // namespace

void addItemActorScripts(GameDescription& g) {
  for (int type : kScriptedTypes) {
    for (auto& t : g.actorTypes) {
      if (t.id != type) continue;
      const std::string script = "ActorEvents_" + std::to_string(type);
      g.behaviors.push_back({kScriptBase + type, script, "scripts." + script, "actor", true, {}});
      t.eventSnippetId = std::to_string(kScriptBase + type);
    }
  }
  addUnreadLook(g);
}

}  // namespace gen

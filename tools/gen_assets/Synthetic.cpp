#include "Synthetic.h"

#include <algorithm>
#include <string>

namespace gen {

namespace {
// The copies' ids step by a round number above every id of their kind, so that no copy
// takes the id of another definition.
constexpr int kRound = 10000;

template <class... Lists>
int stepAbove(const Lists&... lists) {
  int top = 0;
  auto scan = [&](const auto& items) {
    for (const auto& item : items) top = std::max(top, item.id);
  };
  (scan(lists), ...);
  return (top / kRound + 1) * kRound;
}

template <class T>
void cloneAll(std::vector<T>& items, int factor, int step, auto&& adjust) {
  const size_t n = items.size();
  for (int c = 1; c < factor; ++c)
    for (size_t i = 0; i < n; ++i) {
      T copy = items[i];
      copy.id += c * step;
      copy.name += "_" + std::to_string(c);
      adjust(copy, c * step);
      items.push_back(copy);
    }
}
}  // namespace

GameDescription multiplied(const GameDescription& game, int factor) {
  GameDescription g = game;
  // Resources and behaviours take one step: an actor type's copy refers to the copies of
  // its sprite and behaviours.
  const int resourceStep =
      stepAbove(g.fonts, g.sprites, g.backgrounds, g.tilesets, g.sounds, g.actorTypes, g.behaviors);
  const int sceneStep = stepAbove(g.scenes);
  auto none = [](auto&, int) {};
  cloneAll(g.fonts, factor, resourceStep, none);
  cloneAll(g.sprites, factor, resourceStep, none);
  cloneAll(g.backgrounds, factor, resourceStep, none);
  cloneAll(g.tilesets, factor, resourceStep, none);
  cloneAll(g.sounds, factor, resourceStep, none);
  cloneAll(g.actorTypes, factor, resourceStep, [](ActorTypeDesc& t, int off) {
    t.sprite += off;
    for (auto& sn : t.snippets) sn.behavior += off;
    if (!t.eventSnippetId.empty()) t.eventSnippetId = std::to_string(std::stoi(t.eventSnippetId) + off);
  });
  cloneAll(g.behaviors, factor, resourceStep, none);
  cloneAll(g.scenes, factor, sceneStep, none);
  return g;
}

}  // namespace gen

#include "Synthetic.h"

#include <string>

namespace gen {

namespace {
constexpr int kResourceStep = 10000;
constexpr int kSceneStep = 1000;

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
  auto none = [](auto&, int) {};
  cloneAll(g.fonts, factor, kResourceStep, none);
  cloneAll(g.sprites, factor, kResourceStep, none);
  cloneAll(g.backgrounds, factor, kResourceStep, none);
  cloneAll(g.tilesets, factor, kResourceStep, none);
  cloneAll(g.sounds, factor, kResourceStep, none);
  cloneAll(g.actorTypes, factor, kResourceStep, [](ActorTypeDesc& t, int off) {
    t.sprite += off;
    for (auto& sn : t.snippets) sn.behavior += off;
    if (!t.eventSnippetId.empty()) t.eventSnippetId = std::to_string(std::stoi(t.eventSnippetId) + off);
  });
  cloneAll(g.behaviors, factor, kResourceStep, none);
  cloneAll(g.scenes, factor, kSceneStep, none);
  return g;
}

}  // namespace gen

#pragma once
// Actor scripts at work, on the empty stage scene 9872 (the room layers and "Tutorial",
// "Trees", "Text", no actor): an actor created as a script creates it, the events
// script of an actor, and the animations an actor shows over time.
//
//   GameHarness game(kCreatureStage);
//   auto soldier = createActor(621, 364, 160, "Scene1");
//   soldier->shout("_customEvent_StartMoving", nullptr);
//   auto shown = animationsOver(game, soldier, 1500);  // {500, "Animation 1"}, ...

#include <memory>
#include <string>
#include <vector>

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "game/kit/Resources.h"
#include "support/game/GameHarness.h"

namespace game_testing {

constexpr int32_t kCreatureStage = 9872;

// A new (or recycled) actor of the type on the named layer, its scripts initialised.
inline ActorPtr createActor(int32_t type, double x, double y, const std::string& layer) {
  return scripts::kit::createOnLayer(type, x, y, layer);
}

// The script of the actor's events behaviour "ActorEvents_<type>".
template <class T = com::quentyl::behavior::Script>
std::shared_ptr<T> eventsScriptOf(const ActorPtr& actor) {
  return std::dynamic_pointer_cast<T>(GameHarness::behaviourOf(actor, "ActorEvents_" + std::to_string(actor->typeID)));
}

struct Shown {
  double at;
  std::string animation;
  bool operator==(const Shown&) const = default;
};

// Steps for ms, noting every change of the actor's animation with the harness time of
// the step that made it.
inline std::vector<Shown> animationsOver(GameHarness& game, const ActorPtr& actor, double ms) {
  std::vector<Shown> out;
  std::string last = actor->getAnimation();
  const double end = game.now() + ms;
  while (game.now() < end) {
    game.step();
    if (actor->getAnimation() != last) {
      last = actor->getAnimation();
      out.push_back({game.now(), last});
    }
  }
  return out;
}

}  // namespace game_testing

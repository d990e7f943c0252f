#pragma once
// Reading actors in game tests: an actor's place, scale and opacity as numbers.

#include <memory>

#include "engine/models/Actor.h"

namespace game_testing {

struct ActorLook {
  double x, y, scaleX, scaleY, alpha;
};

inline ActorLook lookOf(const std::shared_ptr<com::quentyl::models::Actor>& a) {
  return {a->getX(false), a->getY(false), a->realScaleX, a->realScaleY, a->alpha()};
}

}  // namespace game_testing

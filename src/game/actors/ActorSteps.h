#pragma once
// One-shot steps of an actor script: a step runs once, after its delay, as a task of the
// script's actor (it waits while the actor is paused and ends when the actor dies or is
// recycled), and it holds the script weakly, so a step that comes after its script is
// gone does nothing. It does not test whether the behaviour is enabled: a sequence once
// started runs to its end.

#include <memory>
#include <utility>

#include "game/kit/Behaviours.h"

namespace scripts {

// Runs step(script) after ms milliseconds.
template <class S, class Step>
void stepLater(S& script, double ms, Step step) {
  kit::later(script, ms, std::move(step), script.actor);
}

}  // namespace scripts

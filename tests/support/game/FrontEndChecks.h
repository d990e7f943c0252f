#pragma once
// Small checks the front end's tests (screens, menus, pause) share.

#include <cstddef>
#include <cstdint>

#include "platform/app/Application.h"
#include "support/game/GameHarness.h"

namespace game_testing {

// Whether the application still runs (a quit from a menu or a key stops it).
inline bool appRunning() { return platform::Application::current()->running(); }

// How many live actors of the type the scene holds.
inline size_t liveCount(const GameHarness& game, int32_t type) { return game.actorsOfType(type).size(); }

}  // namespace game_testing

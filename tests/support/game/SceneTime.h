#pragma once
// Time counted from a scene script's init, and when a pointer move reaches actors. The frame that loads a scene (the
// harness's now() == 0) runs the scene's first 10 ms step right after init, so the step stamped `now` ends now + 10 ms
// after init: a task scheduled 50 ms ahead in init runs in the step stamped 40. A task scheduled from inside another
// task's run joins the same walk over the tasks and is counted down in that step already, so it runs 10 ms sooner than
// the sum of the two delays.

#include "support/game/GameHarness.h"

namespace game_testing {

inline double sinceInit(double stamp) { return stamp + 10; }

// Moves the pointer and steps until actors see it there. The engine reads the pointer's
// position at the end of each step, so the step that takes the move in still tests
// actors at the old place; the next one uses the new place.
inline void pointAt(GameHarness& game, double x, double y) {
  game.moveMouse(x, y);
  game.step(2);
}

// A press and a release at (x, y); the step after it lets the actors see both.
inline void clickAt(GameHarness& game, double x, double y) {
  game.click(x, y);
  game.step();
}

// The step in which a room took the click that RoomHarness::clickAt just made: the
// release reaches the room's listeners in the step before the harness's last one. A
// task the room schedules there is counted down in that step already, so a delay of d
// ms lands at clickTaken + d - 10.
inline double clickTaken(const GameHarness& game) { return game.now() - 10; }

// Steps until the step that ends `ms` after init has run (nothing when it has).
inline void runUntil(GameHarness& game, double ms) { game.wait(ms - sinceInit(game.now())); }

}  // namespace game_testing

// The walkthrough played in the game tests' harness (tests/support/game/RoutePlay.h),
// from the splash to the end-of-preview screen without the tutorial, as the walkthrough
// test plays it: the wall time of one play, and game_s, the game time it covers (the
// harness steps 10 ms of game time at a time, as fast as it can).
// Run headless: SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy PL_SOURCE_DIR=<source tree>.

#include <benchmark/benchmark.h>

#include "support/game/RoutePlay.h"

namespace {

using game_testing::walkthrough::RoutePlay;

void walkthrough(benchmark::State& state) {
  double gameSeconds = 0;
  for (auto _ : state) {
    RoutePlay run({});
    run.play();
    if (!run.reachedTheEnd()) {
      state.SkipWithError("the play stopped before the end-of-preview screen");
      break;
    }
    gameSeconds = run.gameSeconds();
  }
  state.counters["game_s"] = gameSeconds;
}

BENCHMARK(walkthrough)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

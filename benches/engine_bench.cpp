// The engine core: one fixed step over a scene with no actors, and a full scene switch
// (teardown and load) between two furnished sample rooms once their images are
// decoded. Targets: a step under 20 microseconds, a switch under 20 milliseconds.
#include <benchmark/benchmark.h>

#include "RunningEngine.h"

namespace {

using bench::RunningEngine;
using com::quentyl::Engine;

void BM_StepOfASceneWithoutActors(benchmark::State& state) {
  RunningEngine run(15);
  for (auto _ : state) run.engine->update(Engine::STEP_SIZE);
  state.counters["layers"] = static_cast<double>(run.engine->layers->size());
}
BENCHMARK(BM_StepOfASceneWithoutActors)->Unit(benchmark::kMicrosecond);

void BM_SwitchBetweenTwoRooms(benchmark::State& state) {
  RunningEngine run(9861);
  int32_t next = 9842;
  run.engine->cleanup();
  run.engine->loadScene(next);  // both rooms' images are decoded from here on
  for (auto _ : state) {
    next = next == 9842 ? 9861 : 9842;
    run.engine->cleanup();
    run.engine->loadScene(next);
  }
  state.counters["actors"] = static_cast<double>(run.engine->allActors->size());
}
BENCHMARK(BM_SwitchBetweenTwoRooms)->Unit(benchmark::kMillisecond);

}  // namespace

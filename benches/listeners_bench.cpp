// Listener walks at three sizes (100, 1,000 and 10,000 listeners), so that their
// growth shows: a bare walk of one list by the engine's walk, and one fixed step of an
// empty room whose when-updated list holds that many listeners. The items-per-second
// figure stays level when the cost grows linearly with the count.

#include <benchmark/benchmark.h>

#include <memory>

#include "RunningEngine.h"
#include "engine/Engine.h"
#include "runtime/Function.h"
#include "runtime/List.h"

namespace {

using bench::RunningEngine;
using com::quentyl::Engine;

// n functions that each count their calls.
rt::ListPtr countingListeners(int64_t n, const std::shared_ptr<int64_t>& calls) {
  auto list = std::make_shared<rt::List>();
  for (int64_t i = 0; i < n; ++i)
    list->push(rt::Value(rt::makeFunction([calls](rt::Args) {
      ++*calls;
      return rt::Value();
    })));
  return list;
}

void BM_WalkOfOneList(benchmark::State& state) {
  auto calls = std::make_shared<int64_t>(0);
  auto list = countingListeners(state.range(0), calls);
  for (auto _ : state) Engine::invokeListeners2(list, rt::Value(10.0));
  state.SetItemsProcessed(*calls);
}
BENCHMARK(BM_WalkOfOneList)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_StepWithWhenUpdatedListeners(benchmark::State& state) {
  RunningEngine run(15);
  auto calls = std::make_shared<int64_t>(0);
  auto listeners = countingListeners(state.range(0), calls);
  for (auto& f : listeners->items) run.engine->whenUpdatedListeners->push(f);
  for (auto _ : state) run.engine->update(Engine::STEP_SIZE);
  state.SetItemsProcessed(*calls);
}
BENCHMARK(BM_StepWithWhenUpdatedListeners)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

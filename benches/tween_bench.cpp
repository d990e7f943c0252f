// Advancing 3,000 running tweens, as in a scene of 1,000 tweened actors, and
// starting tweens that replace running ones. Reports the memory allocations made per
// advance, which must stay at 0.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "platform/Clock.h"
#include "platform/tween/Tweener.h"
#include "runtime/Reflect.h"

namespace {
size_t allocations = 0;
}  // namespace

void* operator new(std::size_t n) {
  ++allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// GCC takes the free() inside a replaced operator delete for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

class BenchActor : public rt::Object {
  RT_OBJECT(BenchActor)
 public:
  double x = 0;
  double y = 0;
  double alpha = 1;
  double scale = 1;  // not reflected: tweened through a setter
};

RT_REFLECT(BenchActor, "benches.TweenActor", rt::Object) {
  c.field("x", &BenchActor::x).field("y", &BenchActor::y).field("alpha", &BenchActor::alpha);
}

constexpr int kActors = 1000;
constexpr double kLong = 1e6;  // nothing completes during the run

std::vector<std::shared_ptr<BenchActor>> makeActors() {
  std::vector<std::shared_ptr<BenchActor>> actors;
  for (int i = 0; i < kActors; ++i) actors.push_back(std::make_shared<BenchActor>());
  return actors;
}

void BM_Advance3000(benchmark::State& state) {
  platform::Clock::setManual(0);
  platform::Tweener tweens;
  auto actors = makeActors();
  for (auto& a : actors) {
    tweens.tween(*a, kLong).to("x", 480).to("y", 270).ease(platform::Ease::Linear).start();
    tweens.tween(*a, kLong).to("alpha", 0).start();
    BenchActor* raw = a.get();
    tweens.tween(&raw->scale, kLong)
        .to("scale", 1, 2, [raw](double v) { raw->scale = v; })
        .ease(platform::Ease::BackOut)
        .start();
  }
  size_t allocated = 0;
  for (auto _ : state) {
    platform::Clock::advance(0.01);
    const size_t before = allocations;
    tweens.advance();
    allocated += allocations - before;
  }
  state.counters["allocs_per_advance"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
  state.counters["tweens"] = static_cast<double>(tweens.runningCount());
  platform::Clock::useReal();
}
BENCHMARK(BM_Advance3000);

void BM_StartReplacing(benchmark::State& state) {
  platform::Clock::setManual(0);
  platform::Tweener tweens;
  auto actors = makeActors();
  size_t i = 0;
  for (auto _ : state) {
    tweens.tween(*actors[i++ % kActors], 1.0).to("x", 10).to("y", 10).start();
  }
  platform::Clock::useReal();
}
BENCHMARK(BM_StartReplacing);

}  // namespace

#include "platform/system/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace platform {

void parallelFor(size_t count, unsigned threads, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next{0};
  auto run = [&] {
    // Every thread draws indices from one shared atomic counter, so each index is claimed by
    // exactly one thread. A thread stops once it draws an index at or past count.
    for (size_t i = next.fetch_add(1); i < count; i = next.fetch_add(1)) work(i);
  };
  // The caller is one of the threads. With threads 4 and count 10, three helpers start; a count or
  // threads of 0 or 1 starts none.
  const size_t helpers = std::min<size_t>(threads, count) > 1 ? std::min<size_t>(threads, count) - 1 : 0;
  std::vector<std::thread> pool;
  pool.reserve(helpers);
  for (size_t i = 0; i < helpers; ++i) pool.emplace_back(run);
  run();
  for (auto& t : pool) t.join();
}

// hardware_concurrency may return 0, which the clamp raises to 1.
unsigned workerThreads() { return std::clamp(std::thread::hardware_concurrency(), 1u, 8u); }

}  // namespace platform

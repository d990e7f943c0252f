#pragma once
// Runs work(0) .. work(count - 1) on up to `threads` threads (the calling thread is one
// of them) and returns when all are done. Each index runs once; the order among them
// is not defined, so the work for one index must not touch another's.

#include <cstddef>
#include <functional>

namespace platform {

void parallelFor(size_t count, unsigned threads, const std::function<void(size_t)>& work);

// The threads worth using for CPU-bound work on this machine (at least 1, at most 8).
unsigned workerThreads();

}  // namespace platform

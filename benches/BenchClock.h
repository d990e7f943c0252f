#pragma once
// The clocks the benchmarks read: the CPU time of the calling thread, which other
// processes on the machine do not inflate, and the wall clock; and the median of a
// series of timings.

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace bench {

inline double threadSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

inline double wallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace bench

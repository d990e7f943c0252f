/*
 * Keeps one process-wide state, made on first use, that picks whether stamps come from the steady
 * clock counted from that first use or from a manual time set by setManual and moved by advance.
 */
#include "platform/Clock.h"

#include <chrono>

namespace platform {
namespace {
struct State {
  bool manual = false;
  double manualTime = 0;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};
State& state() {
  static State s;
  return s;
}
}  // namespace

double Clock::stamp() {
  State& s = state();
  if (s.manual) return s.manualTime;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - s.start).count();
}

// Truncates toward zero, so a stamp of 1.2349 s gives 1234.
int64_t Clock::millis() { return static_cast<int64_t>(stamp() * 1000.0); }

void Clock::setManual(double seconds) {
  state().manual = true;
  state().manualTime = seconds;
}

void Clock::advance(double seconds) { state().manualTime += seconds; }

void Clock::useReal() { state().manual = false; }

bool Clock::isManual() { return state().manual; }

}  // namespace platform

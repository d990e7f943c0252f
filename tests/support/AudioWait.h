#pragma once
// Waiting for the audio thread in tests: sounds play in real time on SDL's dummy
// driver, so a test waits until the ends it expects are queued (or a generous
// deadline passes) before it lets the main thread deliver them.

#include <chrono>
#include <cstddef>
#include <thread>

#include "platform/media/Audio.h"

namespace testing_support {

// True once at least n ends wait for the next poll; false after the timeout.
inline bool waitForEnds(size_t n = 1, double timeoutSeconds = 5) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  while (platform::Audio::pendingEnds() < n) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// True once the condition holds; false after the timeout.
template <class F>
bool waitUntil(F condition, double timeoutSeconds = 5) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

inline void sleepMs(double ms) { std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms)); }

}  // namespace testing_support

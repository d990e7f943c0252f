#pragma once
// Asynchronous asset loads: work handed to one worker thread, whose results are
// delivered on the main thread by poll(), in request order. The worker starts at the
// first poll after a request and is told to end at the first poll that finds every
// request answered; a later request starts a new one. The main loop polls once per
// cycle, after the sound channels and URL loaders.

#include <cstdint>
#include <functional>

namespace platform {

class AssetLoadQueue {
 public:
  // What runs on the main thread once the work is done.
  using Delivery = std::function<void()>;
  // Runs on the worker thread (it must touch nothing the main thread changes) and
  // returns the delivery of its result.
  using Work = std::function<Delivery()>;

  // Main thread only.
  static void add(Work work);
  static void poll();

  // Requests made, and results handed back, since the program started.
  static int32_t loading();
  static int32_t loaded();
  static bool workerRunning();
};

}  // namespace platform

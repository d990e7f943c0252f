#pragma once
// Loads one address in the background (a worker thread shared by all loaders) and
// dispatches "complete" on the main thread, from poll(), once the whole answer is in
// `data`; a transfer that fails dispatches "ioError" instead. A loader is kept alive
// until its event has been dispatched. The main loop calls poll() once per cycle.

#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/net/URLRequest.h"

namespace platform {

class URLLoader : public EventDispatcher {
  RT_OBJECT(URLLoader)
 public:
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* IO_ERROR = "ioError";

  // Starts loading at once.
  explicit URLLoader(const URLRequestPtr& request);
  static std::shared_ptr<URLLoader> load(const URLRequestPtr& request);

  // Nothing to do: the answer is still delivered when it arrives.
  void close() {}

  // Dispatches the events of the transfers that ended since the last call.
  static void poll();
  // Waits (at most the given seconds) until no transfer is running or undelivered.
  static bool waitIdle(double seconds);

  std::string data;
  std::string url;
  // The failure of the transfer ("" while it did not fail).
  std::string error;
};

using URLLoaderPtr = std::shared_ptr<URLLoader>;

}  // namespace platform

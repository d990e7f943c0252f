/*
 * Reads PL_FAULT on each call and turns a matching point name into a text error, raised either at
 * once or from listeners added to the stage's frame event.
 */
#include "app/FaultInjection.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "runtime/Error.h"

namespace app {

namespace {

bool selected(const char* point) {
  const char* fault = std::getenv("PL_FAULT");
  // Needs an exact, case-sensitive match; an unset variable selects no point.
  return fault && std::strcmp(fault, point) == 0;
}

[[noreturn]] void raise(const char* point) { rt::throwText(std::string("Injected fault: ") + point); }

}  // namespace

void FaultInjection::at(const char* point) {
  if (selected(point)) raise(point);
}

void FaultInjection::armFrameFault(platform::Stage& stage) {
  if (selected(IN_FRAME))
    stage.addEventListener(platform::Event::ENTER_FRAME, [](platform::Event&) { raise(IN_FRAME); });
  if (selected(STUCK_FRAME))
    stage.addEventListener(platform::Event::ENTER_FRAME, [](platform::Event&) {
      // Blocks the frame event forever in 50 ms sleeps, so the listener never returns.
      for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    });
}

}  // namespace app

// A quit signal against a flood of window-system events: the main loop answers it in
// the cycle under way, however many events wait behind the one being handled.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/Clock.h"
#include "platform/app/Application.h"
#include "platform/app/SyntheticInput.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/system/QuitSignals.h"
#include "support/HeadlessApp.h"

namespace {

using platform::Event;
using platform::KeyboardEvent;
using platform::SyntheticInput;

// Presses that arrive while one is handled: a save to disk per press of S (about
// 17 ms) against a press every 4 ms.
constexpr int kPressesPerSave = 4;
// The presses of the whole flood, and the one during whose handling the signal comes
// (in the fourth cycle, whose batch holds the 64 presses 22 to 85).
constexpr int kHeldKeyPresses = 400;
constexpr int kSignalAtPress = 30;
// The exit code of a child whose loop closed by itself (the quit's watchdog ends a
// process with 0).
constexpr int kLoopClosed = 3;

// In a process of its own: the real signal handlers and their watchdog, and S held
// down. A cycle takes the events that were queued when it began; the presses that
// arrive meanwhile wait for the next one, so each cycle's batch is four times the last.
// The signal comes during a batch. The process writes what ran after the signal, in
// presses, frames and cycles, and ends with kLoopClosed once the loop has closed.
[[noreturn]] void holdAKeyAndSignalQuit() {
  platform::QuitSignals::install();
  int presses = 0, queued = 1, pressesAfter = 0, framesAfter = 0, cyclesAfter = 0;
  {
    testing_support::HeadlessApp app([&] {
      auto& stage = platform::Application::current()->stage();
      stage.addEventListener(Event::ENTER_FRAME, [&](Event&) {
        if (platform::QuitSignals::requested()) ++framesAfter;
      });
      stage.addEventListener(KeyboardEvent::KEY_DOWN, [&](Event&) {
        if (platform::QuitSignals::requested()) ++pressesAfter;
        if (++presses == kSignalAtPress) std::raise(SIGTERM);
        for (int i = 0; i < kPressesPerSave && queued < kHeldKeyPresses; ++i, ++queued) SyntheticInput::key("S", true);
      });
    });
    SyntheticInput::key("S", true);
    // A frame is due in every cycle; the bound keeps a loop that never closes finite.
    double t = 0;
    for (int cycle = 0; cycle < 50; ++cycle) {
      platform::Clock::setManual(t += 0.1);
      const bool before = platform::QuitSignals::requested();
      if (!app.app().cycle()) break;
      if (before || platform::QuitSignals::requested()) ++cyclesAfter;
    }
    std::fprintf(stderr, "after the signal: %d presses, %d frames, %d more cycles (of %d presses)\n", pressesAfter,
                 framesAfter, cyclesAfter, presses);
  }
  std::fflush(stderr);
  std::_Exit(kLoopClosed);
}

TEST(QuitSignal, AHeldKeyDoesNotDelayTheQuit) {
  // A fresh process: the handlers and the watchdog are installed once per process, and
  // the watchdog would end it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(holdAKeyAndSignalQuit(), ::testing::ExitedWithCode(kLoopClosed),
              "after the signal: 0 presses, 0 frames, 0 more cycles \\(of 30 presses\\)");
}

}  // namespace

#include "platform/system/QuitSignals.h"

#include <SDL.h>
#include <semaphore.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace platform {

namespace {

// Plain data only: the watchdog may still run while the process's static destructors
// and the sanitizers' exit-time work run.
std::atomic<int> signalsSeen{0};
sem_t wake;

void onSignal(int) {
  if (signalsSeen.fetch_add(1) > 0) ::_exit(0);
  sem_post(&wake);  // async-signal-safe: the watchdog starts counting
}

// Waits for the first signal, then gives the process its grace to end by itself. It
// never stands down: the grace covers the loop's end and everything after it.
void watchdog() {
  while (sem_wait(&wake) != 0) {
  }
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(QuitSignals::kGraceMs);
  while (std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  static const char message[] = "Quit signal: the process did not end in time; ending it\n";
  ssize_t written = ::write(STDERR_FILENO, message, sizeof message - 1);
  (void)written;
  ::_exit(0);
}

}  // namespace

void QuitSignals::install() {
  static const bool installed = [] {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sem_init(&wake, 0, 0);
    std::thread(watchdog).detach();
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    return true;
  }();
  (void)installed;
}

bool QuitSignals::requested() { return signalsSeen.load() > 0; }

}  // namespace platform

#include "platform/system/QuitSignals.h"

#include <semaphore.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace platform {

namespace {

std::atomic<int> signalsSeen{0};
std::atomic<bool> ended{false};
sem_t wake;

void onSignal(int) {
  if (signalsSeen.fetch_add(1) > 0) ::_exit(0);
  sem_post(&wake);  // async-signal-safe: the watchdog starts counting
}

// Waits for the first signal, then gives the main loop its grace.
void watchdog() {
  while (sem_wait(&wake) != 0) {
  }
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(QuitSignals::kGraceMs);
  while (std::chrono::steady_clock::now() < deadline) {
    if (ended.load()) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (ended.load()) return;
  static const char message[] = "Quit signal: the main loop did not end in time; ending the process\n";
  ssize_t written = ::write(STDERR_FILENO, message, sizeof message - 1);
  (void)written;
  ::_exit(0);
}

}  // namespace

void QuitSignals::install() {
  static const bool installed = [] {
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

void QuitSignals::loopEnded() { ended.store(true); }

}  // namespace platform

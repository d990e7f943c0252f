/*
 * Runs queued loading work on one background thread and hands each result back to the main loop
 * through poll, which calls it. Work and results pass through two locked queues held in one
 * process-wide State. The loading and loaded counters decide when the worker starts and when it is
 * ended.
 */
#include "platform/assets/AssetLoadQueue.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {

namespace {

// A queue that a reader can wait on.
template <class T>
class BlockingQueue {
 public:
  void add(T item) {
    std::lock_guard<std::mutex> lock(m_);
    items_.push_back(std::move(item));
    cv_.notify_one();
  }
  T take() {
    std::unique_lock<std::mutex> lock(m_);
    cv_.wait(lock, [this] { return !items_.empty(); });
    T item = std::move(items_.front());
    items_.pop_front();
    return item;
  }
  std::optional<T> tryTake() {
    std::lock_guard<std::mutex> lock(m_);
    if (items_.empty()) return std::nullopt;
    T item = std::move(items_.front());
    items_.pop_front();
    return item;
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  std::deque<T> items_;
};

struct State {
  // An empty work item tells the worker to end.
  BlockingQueue<AssetLoadQueue::Work> incoming;
  BlockingQueue<AssetLoadQueue::Delivery> results;
  std::thread worker;
  // Both counters are changed only by add and poll.
  int32_t loading = 0;
  int32_t loaded = 0;

  ~State() { endWorker(); }
  // The empty work item ends the worker's loop; joining waits for the item it is running to
  // finish.
  void endWorker() {
    if (!worker.joinable()) return;
    incoming.add(nullptr);
    worker.join();
  }
};

State& state() {
  static State s;
  return s;
}

void work() {
  for (;;) {
    AssetLoadQueue::Work w = state().incoming.take();
    if (!w) return;
    state().results.add(w());
  }
}

}  // namespace

void AssetLoadQueue::add(Work work) {
  if (!work) return;
  state().incoming.add(std::move(work));
  ++state().loading;
}

void AssetLoadQueue::poll() {
  State& s = state();
  if (s.loaded < s.loading) {
    // The worker starts only on a poll with work outstanding, so work added between polls waits
    // for the next poll.
    if (!s.worker.joinable()) s.worker = std::thread(work);
    while (auto delivery = s.results.tryTake()) {
      ++s.loaded;
      // A null delivery still counts as loaded, but nothing is called.
      if (*delivery) (*delivery)();
    }
  } else {
    // Once every added item has been delivered, the thread is ended; later work starts a new one.
    s.endWorker();
  }
}

int32_t AssetLoadQueue::loading() { return state().loading; }
int32_t AssetLoadQueue::loaded() { return state().loaded; }
bool AssetLoadQueue::workerRunning() { return state().worker.joinable(); }

}  // namespace platform

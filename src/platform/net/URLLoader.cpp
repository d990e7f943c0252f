/*
 * Runs each load as a libcurl transfer on one background thread and reports back on the main
 * thread. load() builds a Transfer, keys the loader by it in pending() and queues it; the worker
 * performs queued transfers one at a time and moves each to the done queue under one mutex. poll()
 * drains that queue, pairs each transfer with its loader, copies the result and dispatches the
 * event, and the pending entry is what keeps the loader alive until then.
 */
#include "platform/net/URLLoader.h"

#include <curl/curl.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace platform {

namespace {

// One transfer as the worker sees it: what to send and what came back.
struct Transfer {
  // Written by the main thread before the transfer is queued; the worker only reads them.
  std::string url, method, body;
  // Written by the worker; the main thread reads them only after takeDone hands the transfer back
  // under the mutex.
  std::string data, error;
};
using TransferPtr = std::shared_ptr<Transfer>;

// The libcurl write callback appends each received chunk; returning any count other than size *
// count would make curl abort the transfer.
size_t collect(char* bytes, size_t size, size_t count, void* into) {
  static_cast<std::string*>(into)->append(bytes, size * count);
  return size * count;
}

void perform(Transfer& t) {
  CURL* curl = curl_easy_init();
  if (!curl) {
    t.error = "cannot start a transfer";
    return;
  }
  curl_easy_setopt(curl, CURLOPT_URL, t.url.c_str());
  // Keeps libcurl from using signals for its timeouts, as it runs off the main thread.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 15L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 60L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t.data);
  if (t.method == "POST") {
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(t.body.size()));
    // The length is set first so the copy takes exactly body.size() bytes rather than stopping at
    // a zero byte.
    curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, t.body.c_str());
  }
  CURLcode rc = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  // A transport failure takes curl's message; a reply of 400 or above fails too, e.g. 404 gives
  // "HTTP status 404".
  if (rc != CURLE_OK)
    t.error = curl_easy_strerror(rc);
  else if (status >= 400)
    t.error = "HTTP status " + std::to_string(status);
  curl_easy_cleanup(curl);
}

// The worker thread and the hand-over queues. It lives until the process ends (the
// thread is detached, so a slow transfer never holds up the exit).
class Worker {
 public:
  static Worker& get() {
    // Never destroyed: the detached thread keeps using the mutex and queues until the process
    // exits.
    static Worker* w = new Worker;
    return *w;
  }

  void add(const TransferPtr& t) {
    std::lock_guard<std::mutex> lock(m_);
    todo_.push_back(t);
    cv_.notify_one();
  }
  std::deque<TransferPtr> takeDone() {
    std::lock_guard<std::mutex> lock(m_);
    return std::exchange(done_, {});
  }
  bool busy() {
    std::lock_guard<std::mutex> lock(m_);
    return !todo_.empty() || running_ || !done_.empty();
  }

 private:
  Worker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    std::thread([this] { run(); }).detach();
  }
  void run() {
    for (;;) {
      TransferPtr t;
      {
        std::unique_lock<std::mutex> lock(m_);
        cv_.wait(lock, [this] { return !todo_.empty(); });
        t = todo_.front();
        todo_.pop_front();
        // Set under the same lock as the pop, so busy() never misses a transfer that is in neither
        // queue.
        running_ = true;
      }
      // Outside the lock, so add() and takeDone() never wait on the network.
      perform(*t);
      std::lock_guard<std::mutex> lock(m_);
      running_ = false;
      done_.push_back(t);
    }
  }

  std::mutex m_;
  std::condition_variable cv_;
  std::deque<TransferPtr> todo_, done_;
  bool running_ = false;
};

// Loaders waiting for their event, by transfer (main thread only; the worker holds the
// transfer itself until it is handed back).
std::map<Transfer*, std::shared_ptr<URLLoader>>& pending() {
  static std::map<Transfer*, std::shared_ptr<URLLoader>> p;
  return p;
}

}  // namespace

URLLoader::URLLoader(const URLRequestPtr& request) : url(request ? request->url : "") {}

std::shared_ptr<URLLoader> URLLoader::load(const URLRequestPtr& request) {
  auto loader = std::make_shared<URLLoader>(request);
  auto t = std::make_shared<Transfer>();
  t->url = loader->url;
  t->method = request ? request->method : "GET";
  if (request && request->data) t->body = request->data->toString();
  pending()[t.get()] = loader;
  Worker::get().add(t);
  return loader;
}

void URLLoader::poll() {
  // With no loader waiting, the worker is neither touched nor created.
  if (pending().empty()) return;
  for (auto& t : Worker::get().takeDone()) {
    auto it = pending().find(t.get());
    if (it == pending().end()) continue;
    auto loader = it->second;
    // Erased before dispatch; the local reference keeps the loader alive while its listeners run.
    pending().erase(it);
    loader->data = t->data;
    loader->error = t->error;
    auto event = Event::make(t->error.empty() ? COMPLETE : IO_ERROR);
    event->target = loader;
    loader->dispatchEvent(event);
  }
}

bool URLLoader::waitIdle(double seconds) {
  // Polls every 5 ms until the deadline, e.g. 0.1 seconds allows about 20 polls; returns true as
  // soon as no loader waits.
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    poll();
    if (pending().empty()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return pending().empty();
}

RT_REFLECT(URLLoader, "platform.URLLoader", EventDispatcher) {
  c.noFactory().field("data", &URLLoader::data).field("url", &URLLoader::url).method("close", &URLLoader::close);
}

}  // namespace platform

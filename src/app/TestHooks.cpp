/*
 * Reads test-only environment variables at start-up and turns them into injected errors, held
 * threads, frame traces, slowed frames, and overrides of the first scene and the random source.
 * beforeWindow runs before the window is requested, beforeStart before the game starts, and
 * afterStart after it. Every hook does nothing when its variable is unset or does not match what
 * it expects.
 */
#include "app/TestHooks.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <thread>

#include "engine/GameConfig.h"
#include "platform/app/Application.h"
#include "runtime/Error.h"
#include "runtime/Random.h"
#include "runtime/Trace.h"

namespace app {

namespace {

// The values of the fault variable, one per point; kStuckStart holds the start callback itself.
constexpr const char* kBeforeWindow = "before-window";
constexpr const char* kInStart = "start";
constexpr const char* kInFrame = "frame";
constexpr const char* kStuckFrame = "stuck-frame";
constexpr const char* kStuckStart = "stuck-start";

bool faultAt(const char* point) {
  const char* fault = std::getenv(TestHooks::FAULT);
  return fault && std::strcmp(fault, point) == 0;
}

[[noreturn]] void raise(const char* point) { rt::throwText(std::string("Injected fault: ") + point); }

// Says where the process is held, then never returns.
[[noreturn]] void hold(const char* what) {
  // Traced before the endless wait, so a test reading the trace can tell that the hold was
  // reached.
  RT_TRACE(std::string("Test hook: ") + what);
  for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

}  // namespace

void TestHooks::beforeWindow() {
  if (faultAt(kBeforeWindow)) raise(kBeforeWindow);
}

void TestHooks::beforeStart(platform::Stage& stage) {
  if (faultAt(kInFrame))
    stage.addEventListener(platform::Event::ENTER_FRAME, [](platform::Event&) { raise(kInFrame); });
  if (faultAt(kStuckFrame))
    stage.addEventListener(platform::Event::ENTER_FRAME, [](platform::Event&) { hold("the frame is stuck"); });
  traceFrames(stage);
  slowFrames(stage);
  applyStartScene();
  applyRandom();
  // Checked last, so a held start still has every listener and override above in effect.
  if (faultAt(kStuckStart)) hold("the start is held");
}

void TestHooks::traceFrames(platform::Stage& stage) {
  // Only the exact value "1" turns a trace on.
  auto on = [](const char* name) {
    const char* wanted = std::getenv(name);
    return wanted && std::strcmp(wanted, "1") == 0;
  };
  if (on(TRACE_FRAMES))
    stage.addEventListener(platform::Event::ENTER_FRAME, [frame = 0](platform::Event&) mutable {
      RT_TRACE("Test hook: frame " + std::to_string(++frame));
    });
  if (on(TRACE_DRAWN))
    stage.addEventListener(platform::Event::ENTER_FRAME, [frame = 0](platform::Event&) mutable {
      const auto* app = platform::Application::current();
      // Reports zero when no application exists, so the line is still written.
      const uint64_t drawn = app ? app->framesDrawn() : 0;
      RT_TRACE("Test hook: drawn " + std::to_string(drawn) + " of " + std::to_string(++frame) + " frames");
    });
}

void TestHooks::slowFrames(platform::Stage& stage) {
  const char* text = std::getenv(FRAME_MS);
  if (!text || !*text) return;
  size_t end = 0;
  const auto ms = rt::leadingInt(text, false, &end);
  // A value with trailing text, or one outside 10 to 1000 ms, is ignored.
  if (!ms || end != std::strlen(text) || *ms < 10 || *ms > 1000) return;
  RT_TRACE("Test hook: frames of " + std::to_string(*ms) + " ms on average");
  // Sleeps out what is left of this frame's length since the previous frame event.
  using Clock = std::chrono::steady_clock;
  // The shares average 1 over five frames, so the mean frame length stays at ms while single
  // frames vary: with 40 ms, the targets are 20, 20, 100, 20 and 40 ms.
  static constexpr double kShares[] = {0.5, 0.5, 2.5, 0.5, 1};
  // last starts when the listener is added, so the first target counts from this hook and not from
  // an earlier frame.
  stage.addEventListener(
      platform::Event::ENTER_FRAME, [ms = *ms, frame = size_t{0}, last = Clock::now()](platform::Event&) mutable {
        const double share = kShares[frame++ % std::size(kShares)];
        // When the frame already took longer than its target, sleep_until returns at once and no
        // time is made up later.
        std::this_thread::sleep_until(last + std::chrono::microseconds(std::lround(ms * share * 1000)));
        // Taken after the sleep, so the next target counts from the end of this frame event.
        last = Clock::now();
      });
}

void TestHooks::afterStart() {
  if (faultAt(kInStart)) raise(kInStart);
}

void TestHooks::applyStartScene() {
  const char* text = std::getenv(START_SCENE);
  if (!text) return;
  size_t end = 0;
  auto scene = rt::leadingInt(text, false, &end);
  if (!scene || end != std::strlen(text)) return;
  // Any whole number that fills the text is used; no range is checked here.
  com::quentyl::GameConfig::setOverride("initSceneID", rt::Value(*scene));
}

void TestHooks::applyRandom() {
  const char* text = std::getenv(RANDOM);
  if (!text || !*text) return;
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  // strtod must consume the whole text and the value must lie in [0, 1): "0.5" fixes the random
  // value, while "1" or "0.5x" leaves it alone.
  if (*end == '\0' && value >= 0 && value < 1) rt::Random::fix(value);
}

}  // namespace app

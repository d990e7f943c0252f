#include "app/TestHooks.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "engine/GameConfig.h"
#include "runtime/Error.h"

namespace app {

namespace {

constexpr const char* kBeforeWindow = "before-window";
constexpr const char* kInStart = "start";
constexpr const char* kInFrame = "frame";
constexpr const char* kStuckFrame = "stuck-frame";

bool faultAt(const char* point) {
  const char* fault = std::getenv(TestHooks::FAULT);
  return fault && std::strcmp(fault, point) == 0;
}

[[noreturn]] void raise(const char* point) { rt::throwText(std::string("Injected fault: ") + point); }

}  // namespace

void TestHooks::beforeWindow() {
  if (faultAt(kBeforeWindow)) raise(kBeforeWindow);
}

void TestHooks::beforeStart(platform::Stage& stage) {
  if (faultAt(kInFrame))
    stage.addEventListener(platform::Event::ENTER_FRAME, [](platform::Event&) { raise(kInFrame); });
  if (faultAt(kStuckFrame))
    stage.addEventListener(platform::Event::ENTER_FRAME, [](platform::Event&) {
      for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    });
  applyStartScene();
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
  com::quentyl::GameConfig::setOverride("initSceneID", rt::Value(*scene));
}

}  // namespace app

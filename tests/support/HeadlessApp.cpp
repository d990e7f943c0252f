/*
 * Runs the platform application headless on the shared offscreen window, with a manual clock. The
 * constructor sizes the window, drops leftover synthetic input, resets the application and hosts
 * it on that window, and only then lets createWindow run the start callback; the destructor undoes
 * each of these. A cycle builds up in layers: eventsAt delivers and polls, tickAt adds
 * "enterFrame", and frameAt adds rendering, pixel capture and presenting. Each layer returns early
 * once the application has stopped running.
 */
#include "support/HeadlessApp.h"

#include "platform/Clock.h"
#include "platform/app/SyntheticInput.h"
#include "support/OffscreenStage.h"

namespace testing_support {

HeadlessApp::HeadlessApp(const std::function<void()>& onStart) : HeadlessApp(onStart, Options{}) {}

HeadlessApp::HeadlessApp(const std::function<void()>& onStart, const Options& options) : options_(options) {
  platform::Window& window = OffscreenStage::window();
  window.setSize(options.width, options.height);
  // Input queued by an earlier test would otherwise be delivered to this application's first
  // frame.
  platform::SyntheticInput::discardQueued();
  platform::Clock::setManual(options.startTime);
  platform::Application::reset();
  platform::Application::setHost({&window, false});
  platform::WindowRequest request;
  request.width = options.width;
  request.height = options.height;
  request.frameRate = options.frameRate;
  request.background = options.background;
  request.title = options.title;
  startResult_ = platform::Application::createWindow(onStart, request);
}

HeadlessApp::~HeadlessApp() {
  platform::Window& window = OffscreenStage::window();
  // Fullscreen is left before the window is given back its test size below.
  if (window.isFullScreen()) window.setFullScreen(false);
  platform::Application::reset();
  platform::Application::setHost({});
  window.setSize(OffscreenStage::kWidth, OffscreenStage::kHeight);
  platform::Clock::useReal();
}

void HeadlessApp::eventsAt(double seconds) {
  platform::Clock::setManual(seconds);
  app().deliverEvents();
  if (app().running()) app().pollServices();
}

void HeadlessApp::frameAt(double seconds) {
  tickAt(seconds);
  if (!app().running()) return;
  app().render();
  frameWidth_ = app().window().width();
  // The pixels are read between render and present, while the frame is still in the back buffer,
  // and kept with the width they were read at.
  pixels_ = app().window().readPixels(0, 0, frameWidth_, app().window().height());
  app().present();
}

void HeadlessApp::tickAt(double seconds) {
  eventsAt(seconds);
  if (!app().running()) return;
  app().enterFrame();
}

void HeadlessApp::frames(int count, double step) {
  // Times count from the clock's current stamp: frames(3, 0.02) at 1.0 runs frames at 1.02, 1.04
  // and 1.06.
  for (int i = 0; i < count; ++i) frameAt(platform::Clock::stamp() + step);
}

uint32_t HeadlessApp::pixel(int32_t x, int32_t y) const {
  // Rows are not checked against the height; an index past the captured buffer gives 0 instead.
  // With width 160, (10, 2) reads index 330.
  if (x < 0 || y < 0 || x >= frameWidth_) return 0;
  size_t i = static_cast<size_t>(y) * static_cast<size_t>(frameWidth_) + static_cast<size_t>(x);
  return i < pixels_.size() ? pixels_[i] | 0xFF000000u : 0;
}

}  // namespace testing_support

#include "platform/app/Application.h"

#include <SDL.h>

#include <cmath>

#include "platform/Clock.h"
#include "platform/app/ErrorReport.h"
#include "platform/app/EventTranslator.h"
#include "platform/app/UncaughtErrorEvent.h"
#include "platform/assets/AssetLoadQueue.h"
#include "platform/assets/Assets.h"
#include "platform/media/Audio.h"
#include "platform/net/URLLoader.h"
#include "platform/system/Mouse.h"
#include "platform/system/Process.h"
#include "platform/system/QuitSignals.h"
#include "platform/window/WindowNative.h"
#include "runtime/Error.h"

namespace platform {

namespace {

ApplicationInfo& registered() {
  static ApplicationInfo info;
  return info;
}

std::unique_ptr<Application>& theApp() {
  static std::unique_ptr<Application> app;
  return app;
}

Application::Host& host() {
  static Application::Host h;
  return h;
}

// The main window counts as requested once per process, unless a test host resets it.
bool& windowRequested() {
  static bool requested = false;
  return requested;
}

WindowOptions optionsFor(const WindowRequest& r) {
  WindowOptions o;
  o.title = r.title;
  o.width = r.width;
  o.height = r.height;
  o.fullScreen = (r.flags & WindowFlags::FULLSCREEN) != 0;
  o.borderless = (r.flags & WindowFlags::BORDERLESS) != 0;
  o.resizable = (r.flags & WindowFlags::RESIZABLE) != 0;
  o.vsync = (r.flags & WindowFlags::VSYNC) != 0;
  return o;
}

}  // namespace

void Application::registerApplication(const ApplicationInfo& info) { registered() = info; }

const ApplicationInfo& Application::info() { return registered(); }

std::string Application::storageDirectory() {
  const ApplicationInfo& i = registered();
  if (i.file.empty()) return {};
  char* p = SDL_GetPrefPath(i.company.c_str(), i.file.c_str());
  if (!p) return {};
  std::string dir = p;
  SDL_free(p);
  return dir;
}

int Application::createWindow(const std::function<void()>& onStart, const WindowRequest& request) {
  if (windowRequested()) rt::throwText("The main window was already requested");
  windowRequested() = true;
  // A process that runs its own loop ends on a quit signal from here on, however long
  // the window, the start or the way out take.
  if (host().runLoop) QuitSignals::install();
  std::unique_ptr<Window> owned;
  Window* window = host().window;
  if (window) {
    window->setTitle(request.title);
  } else {
    owned = Window::create(optionsFor(request));
    window = owned.get();
  }
  theApp().reset(new Application(window, std::move(owned), request));
  Application& app = *theApp();
  if (host().runLoop) {
    // The window shows the stage's background while the start runs, rather than
    // whatever the window system leaves in a window never drawn.
    app.render();
    app.present();
  }
  if (onStart) app.guard(onStart);
  if (!host().runLoop) return app.exitCode_;
  if (app.running_) app.runLoop();
  int code = app.exitCode_;
  theApp().reset();
  return code;
}

Application* Application::current() { return theApp().get(); }

void Application::setHost(const Host& h) { host() = h; }

void Application::reset() {
  theApp().reset();
  windowRequested() = false;
}

Application::Application(Window* window, std::unique_ptr<Window> owned, const WindowRequest& request)
    : ownedWindow_(std::move(owned)), window_(window), stage_(std::make_shared<Stage>()) {
  stage_->setFrameRate(request.frameRate);
  stage_->setColor(request.background);
  root_ = std::make_shared<DisplayRoot>();
  stage_->addChild(root_);
  translator_ = std::make_unique<EventTranslator>(stage_);
  stage_->setDisplayStateHandler([this](StageDisplayState s) { applyDisplayState(s); });
  syncStageSize();
  SDL_ShowCursor(Mouse::isVisible() ? SDL_ENABLE : SDL_DISABLE);
}

Application::~Application() { stage_->setDisplayStateHandler({}); }

void Application::close() { running_ = false; }

bool Application::cycle() {
  deliverEvents();
  if (running_) pollServices();
  if (!running_) return false;
  double now = Clock::stamp();
  if (!pacer_.due(now)) return true;
  pacer_.frameStarted(now, stage_->frameRate());
  enterFrame();
  if (!running_) return false;
  render();
  present();
  return running_;
}

void Application::runLoop() {
  while (cycle()) {
    double wait = pacer_.remaining(Clock::stamp());
    // Sleeps until the next frame, waking early for input (which stays queued).
    if (wait > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(wait * 1000.0)));
  }
}

// A quit signal is looked for before each event, not once a cycle: SDL's poll gives
// a cycle the events queued when it began, and where they come faster than they are
// handled (a key held down whose every press saves the game) each cycle's batch
// outgrows the last, so a check between cycles would answer only after the whole
// batch.
void Application::deliverEvents() {
  SDL_Event e;
  while (running_) {
    if (QuitSignals::requested()) {
      close();
      return;
    }
    if (!SDL_PollEvent(&e)) return;
    guard([&] {
      if (!translator_->translate(e)) handleWindowEvent(&e);
    });
  }
}

void Application::handleWindowEvent(const void* sdlEvent) {
  const auto& e = *static_cast<const SDL_Event*>(sdlEvent);
  if (e.type == SDL_QUIT) {
    close();
    return;
  }
  if (e.type != SDL_WINDOWEVENT || e.window.windowID != window_->id()) return;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_CLOSE: close(); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: syncStageSize(); break;
    // The window system may have lost the window's picture: the next frame draws it.
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESIZED: window_->renderer().forgetPresented(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: stage_->broadcast(Event::ACTIVATE); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: stage_->broadcast(Event::DEACTIVATE); break;
    default: break;
  }
}

void Application::pollServices() {
  guard([] { Audio::poll(); });
  guard([] { URLLoader::poll(); });
  guard([] { AssetLoadQueue::poll(); });
  guard([] { Assets::poll(); });
}

void Application::enterFrame() {
  guard([this] { stage_->broadcast(Event::ENTER_FRAME); });
}

void Application::render() {
  window_->makeCurrent();
  drawn_ = true;
  guard([this] { drawn_ = window_->renderer().renderFrame(*stage_); });
}

void Application::present() {
  if (drawn_) {
    const FrameStats& f = window_->renderer().lastFrame();
    window_->present(f.drawnX, f.drawnY, f.drawnWidth, f.drawnHeight);
    ++framesDrawn_;
  }
  if (afterPresent_.empty()) return;
  auto callbacks = std::move(afterPresent_);
  afterPresent_.clear();
  for (auto& callback : callbacks) guard(callback);
}

void Application::afterNextPresent(std::function<void()> callback) { afterPresent_.push_back(std::move(callback)); }

bool Application::guard(const std::function<void()>& callback) {
  try {
    callback();
    return true;
  } catch (const rt::Error& e) {
    reportUncaught(e.value(), &e.stack());
  } catch (const std::exception& e) {
    reportUncaught(rt::Value(e.what()), nullptr);
  } catch (...) {
    reportUncaught(rt::Value(), nullptr);
  }
  return false;
}

void Application::reportUncaught(const rt::Value& error, const rt::CallStack* stack) {
  if (root_->loaderInfo) {
    auto event = std::make_shared<UncaughtErrorEvent>(error);
    root_->loaderInfo->uncaughtErrorEvents->dispatchEvent(event);
    if (event->isDefaultPrevented()) return;
  }
  Process::writeStandardError(formatUncaughtError(error, stack));
  exitCode_ = 1;
  running_ = false;
}

void Application::applyDisplayState(StageDisplayState state) {
  SDL_Window* w = window_->native().window;
  bool full = state != StageDisplayState::Normal;
  if (full != window_->isFullScreen()) {
    if (full) {
      SDL_GetWindowPosition(w, &windowedX_, &windowedY_);
      SDL_GetWindowSize(w, &windowedW_, &windowedH_);
      // Cover the display first, so that the window fills the screen even where no
      // window manager carries out the switch (a bare X server).
      int display = SDL_GetWindowDisplayIndex(w);
      SDL_Rect bounds;
      if (SDL_GetDisplayBounds(display < 0 ? 0 : display, &bounds) == 0) {
        SDL_SetWindowPosition(w, bounds.x, bounds.y);
        SDL_SetWindowSize(w, bounds.w, bounds.h);
      }
      window_->setFullScreen(true);
    } else {
      window_->setFullScreen(false);
      if (windowedW_ > 0 && windowedH_ > 0) {
        SDL_SetWindowSize(w, windowedW_, windowedH_);
        SDL_SetWindowPosition(w, windowedX_, windowedY_);
      }
    }
  }
  syncStageSize();
}

void Application::syncStageSize() {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_->native().window, &ww, &wh);
  int32_t dw = window_->width(), dh = window_->height();
  translator_->setPixelScale(ww > 0 ? static_cast<double>(dw) / ww : 1.0, wh > 0 ? static_cast<double>(dh) / wh : 1.0);
  stage_->setSize(dw, dh);
  window_->renderer().forgetPresented();
}

}  // namespace platform

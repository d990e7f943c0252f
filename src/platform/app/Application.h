#pragma once
// The application: its registration, its one main window with the stage and the
// display root, and the main loop. Each cycle of the loop delivers the window
// system's events (keys, mouse, focus as "activate"/"deactivate", resizing, the close
// request), lets the asset libraries poll, and when a frame is due (at the stage's
// frame rate) broadcasts "enterFrame", draws the stage and shows it.
//
// Every callback into the program (the start callback and every event listener) runs
// inside the error guard: an error that escapes is offered to the root's
// loaderInfo.uncaughtErrorEvents; unless a listener prevents its default, its text
// and call stack go to standard error and the loop ends with exit code 1.
//
// A process that runs its own loop ends cleanly on SIGTERM or SIGINT, from before its
// window is created (the loop closes, exit code 0, and the whole way out is bounded;
// see QuitSignals), and at once with exit code 1 when the window system's connection
// is lost (see DisplayLoss). Its window shows one cleared frame before the start
// callback runs.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/DisplayRoot.h"
#include "platform/app/FramePacer.h"
#include "platform/app/WindowRequest.h"
#include "platform/display/Stage.h"
#include "platform/window/Window.h"

namespace platform {

class EventTranslator;

class Application {
 public:
  static void registerApplication(const ApplicationInfo& info);
  static const ApplicationInfo& info();
  // The application's own folder for stored data (from its company and file name),
  // created on first use; empty before an application is registered or when the
  // platform has none. Save stores keep their files there.
  static std::string storageDirectory();

  // Creates the main window, its stage and display root, calls onStart inside the
  // error guard, then runs the main loop until the window closes or an error ends it.
  // Raises a text error when the window cannot be created, or when a window was
  // already requested in this process. Returns the exit code: 0 after a close, 1
  // after an uncaught error.
  static int createWindow(const std::function<void()>& onStart, const WindowRequest& request);

  // The application whose window exists, or null.
  static Application* current();

  // Tests: the window that createWindow uses instead of creating one, and whether it
  // runs the main loop (false: createWindow returns after the start callback and the
  // test drives the loop with cycle()). reset() forgets the application.
  struct Host {
    Window* window = nullptr;
    bool runLoop = true;
  };
  static void setHost(const Host& host);
  static void reset();

  Stage& stage() { return *stage_; }
  const StagePtr& stagePtr() const { return stage_; }
  const DisplayRootPtr& root() const { return root_; }
  Window& window() { return *window_; }

  // Asks the main loop to end; the exit code stays 0.
  void close();
  bool running() const { return running_; }
  int exitCode() const { return exitCode_; }

  // One cycle of the main loop: events and polls, then a frame when one is due at
  // the platform clock's time. Returns whether the loop is still running.
  bool cycle();
  // The parts of a cycle, for tests that look at the picture before it is shown.
  void deliverEvents();
  void pollServices();
  void enterFrame();
  // Draws the frame, unless it shows exactly what the window shows already
  // (Renderer::renderFrame): then present() does not swap.
  void render();
  void present();
  // Calls the callback once, inside the error guard, right after the next frame has
  // been shown (its buffers swapped, or left as they were when the frame showed what
  // the window showed): the moment the frame is on the screen.
  void afterNextPresent(std::function<void()> callback);
  // Frames drawn and swapped since the window was made (the first, cleared one
  // included); frames that showed what the window showed are not counted.
  uint64_t framesDrawn() const { return framesDrawn_; }

  // Runs the callback inside the error guard; false when an error escaped it.
  bool guard(const std::function<void()>& callback);

  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

 private:
  Application(Window* window, std::unique_ptr<Window> owned, const WindowRequest& request);
  void runLoop();
  void handleWindowEvent(const void* sdlEvent);
  void applyDisplayState(StageDisplayState state);
  void syncStageSize();
  void reportUncaught(const rt::Value& error, const rt::CallStack* stack);

  std::unique_ptr<Window> ownedWindow_;
  Window* window_;
  StagePtr stage_;
  DisplayRootPtr root_;
  std::unique_ptr<EventTranslator> translator_;
  FramePacer pacer_;
  std::vector<std::function<void()>> afterPresent_;
  bool running_ = true;
  int exitCode_ = 0;
  // Whether the last render() drew anything, so that present() swaps.
  bool drawn_ = true;
  uint64_t framesDrawn_ = 0;
  // The window's place and size before it went full screen.
  int32_t windowedX_ = 0, windowedY_ = 0, windowedW_ = 0, windowedH_ = 0;
};

}  // namespace platform

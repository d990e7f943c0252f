#pragma once
// The real platform application, headless, on the tests' offscreen window: the start
// callback runs as in the program, frames are delivered at exact clock times (the
// platform clock in manual mode), key and mouse events go through the window
// system's event queue (platform::SyntheticInput) so that the real translation runs,
// and each frame's pixels are read back before the frame is shown.
//
//   HeadlessApp app([] { /* start callback: build on Application::current() */ });
//   platform::SyntheticInput::key("Z", true);
//   app.frameAt(0.0);             // events, polls, "enterFrame", draw
//   EXPECT_EQ(app.rgb(10, 10), 0xFF0000u);

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/app/Application.h"

namespace testing_support {

class HeadlessApp {
 public:
  struct Options {
    int32_t width = 160;
    int32_t height = 120;
    double frameRate = 65;
    uint32_t background = 0x000000;
    std::string title = "tests";
    // The time of the clock before the first frame.
    double startTime = 0;
  };

  explicit HeadlessApp(const std::function<void()>& onStart = {});
  HeadlessApp(const std::function<void()>& onStart, const Options& options);
  // Forgets the application, gives the window its test size back and the clock its
  // real time.
  ~HeadlessApp();
  HeadlessApp(const HeadlessApp&) = delete;
  HeadlessApp& operator=(const HeadlessApp&) = delete;

  platform::Application& app() { return *platform::Application::current(); }
  platform::Stage& stage() { return app().stage(); }
  // What createWindow returned (1 when the start callback raised an error).
  int startResult() const { return startResult_; }

  // One whole frame at the clock time, in seconds: queued events, polls,
  // "enterFrame", drawing, reading the pixels back, showing. Frames are not paced
  // here; they happen when asked for.
  void frameAt(double seconds);
  // count frames, step seconds apart, the first one step after the current time.
  void frames(int count, double step);
  // A frame's logic alone at the clock time: queued events, polls and "enterFrame"
  // (the engine's steps and draw pass), without rendering it.
  void tickAt(double seconds);
  // Only the events and polls of a cycle, at the clock time (no frame).
  void eventsAt(double seconds);

  // ARGB of a pixel of the last frame (alpha forced to 255), and its colour alone.
  uint32_t pixel(int32_t x, int32_t y) const;
  uint32_t rgb(int32_t x, int32_t y) const { return pixel(x, y) & 0xFFFFFF; }
  const std::vector<uint32_t>& pixels() const { return pixels_; }

 private:
  Options options_;
  int startResult_ = 0;
  std::vector<uint32_t> pixels_;
  int32_t frameWidth_ = 0;
};

}  // namespace testing_support

#pragma once
// A scene transition, and the engine's placeholder when no transition is wanted: a
// plain Transition never becomes active and draws nothing; one of duration 0 is
// complete at once. Transitions draw only on the engine's transition layer; their
// progress comes from tweens on wall-clock time whose end calls stop(). The engine
// starts, deactivates and cleans them up.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/Reflect.h"

namespace platform {
class BitmapData;
class Graphics;
class Shape;
}  // namespace platform

namespace com::quentyl::graphics::transitions {

class Transition : public rt::Object {
  RT_OBJECT(Transition)
 public:
  static inline const std::string IN = "in";
  static inline const std::string OUT = "out";
  static inline const std::string THROUGH = "through";

  Transition() = default;
  explicit Transition(double duration_) : duration(duration_), complete(duration_ == 0) {}

  virtual void start() {}
  virtual void reset() { complete = false; }
  virtual void stop() { complete = true; }
  virtual void deactivate() { active = false; }
  virtual void cleanup() {}
  virtual bool isActive() { return active; }
  virtual bool isComplete() { return complete; }
  virtual void update(double) {}
  virtual void draw(const rt::Value&) {}
  virtual double getDuration() { return duration; }

  double duration = 0;
  rt::Value direction;
  bool active = false;
  bool complete = false;

 protected:
  // Tweens numeric fields of the target linearly from their present values to the
  // ends over the duration; the end calls stop() (on this transition while it still
  // exists). A duration of 0 or less applies the ends and completes at once, so that
  // the engine never waits on a transition that cannot end.
  void tweenFields(rt::Object& target, std::initializer_list<std::pair<std::string_view, double>> ends);
  void tweenAlpha(const std::shared_ptr<rt::Object>& shape, double to) { tweenFields(*shape, {{"alpha", to}}); }
  // The screen in device pixels: Engine.screenWidth and screenHeight times Engine.SCALE.
  static double screenW();
  static double screenH();
  // A transparent bitmap of the screen's size, int(W) by int(H).
  static std::shared_ptr<platform::BitmapData> screenBitmap();
  // Draws the scene as it shows now (the background colour, then every scene layer;
  // the HUD is left out) into the bitmap, over what it holds.
  static void captureScene(platform::BitmapData& into);
  // Fills the rectangle (0, 0, W, H) with the colour's red, green and blue bytes, opaque.
  static void fillScreen(platform::Graphics& g, int32_t color);
  // A shape filled with the colour over the screen.
  static std::shared_ptr<platform::Shape> fullScreenRect(int32_t color);
  // A colour argument: null is opaque black.
  static int32_t colorOf(const rt::Value& v) { return v.isNull() ? static_cast<int32_t>(0xFF000000u) : v.toInt(); }
  // Adds to and removes from the engine's transition layer.
  static void show(const std::shared_ptr<rt::Object>& shape);
  static void hide(const std::shared_ptr<rt::Object>& shape);
};

using TransitionPtr = std::shared_ptr<Transition>;

}  // namespace com::quentyl::graphics::transitions

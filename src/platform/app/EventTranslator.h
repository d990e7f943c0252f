#pragma once
// Turns the window system's input events into display-framework events:
// "keyDown"/"keyUp" on the stage with the legacy key code and the character code;
// mouse down, up and click for the left, right and middle buttons, "mouseMove" and
// "mouseWheel" on the object under the pointer (bubbling to the stage); touches as
// "touchBegin", "touchMove" and "touchEnd" on the object under the finger (bubbling);
// controllers as "axisMove", "ballMove", "hatMove", "buttonDown" and "buttonUp" on the
// stage. Keeps the stage's pointer position up to date. Private to the platform layer.

#include <SDL.h>

#include <array>
#include <map>
#include <vector>

#include "platform/display/Stage.h"

namespace platform {

class EventTranslator {
 public:
  explicit EventTranslator(StagePtr stage) : stage_(std::move(stage)) {}

  // Window coordinates times the scale are stage pixels (the drawable may be larger
  // than the window on high-density screens).
  void setPixelScale(double sx, double sy) {
    pixelScaleX_ = sx;
    pixelScaleY_ = sy;
  }

  // Dispatches the framework events for an input event; false for any other kind of
  // event, which the caller handles.
  bool translate(const SDL_Event& e);

 private:
  void key(const SDL_KeyboardEvent& k, bool down);
  void button(const SDL_MouseButtonEvent& b, bool down);
  void motion(const SDL_MouseMotionEvent& m);
  void wheel(const SDL_MouseWheelEvent& w);
  void finger(const SDL_TouchFingerEvent& f, const char* type);
  void joystick(const SDL_Event& e);
  // The latest value of every axis of a controller, grown to the highest axis seen.
  std::vector<double>& axesOf(int32_t device);
  // Dispatches to the given target, or to the object under the point; returns it.
  DisplayObjectPtr dispatchMouse(const char* type, double x, double y, int32_t delta = 0,
                                 DisplayObjectPtr target = nullptr);

  StagePtr stage_;
  double pixelScaleX_ = 1, pixelScaleY_ = 1;
  // The object each button (left, middle, right) went down on, for the click.
  std::array<std::weak_ptr<DisplayObject>, 3> pressedOn_;
  // The primary button is held (as the events told, not as the device says now).
  bool leftDown_ = false;
  std::map<int32_t, std::vector<double>> axes_;
};

}  // namespace platform

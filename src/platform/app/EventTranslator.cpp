/*
 * Dispatches framework events from window-system input: translate picks a handler by event type,
 * pointer handlers scale window coordinates to stage pixels and ask MouseTarget for the object
 * under the point, and dispatchMouse fills in modifiers, the left-button flag and local
 * coordinates. Button handling keeps a weak reference per button to the object pressed on, so that
 * a release over that same object adds a click. Controller events update a per-device table of
 * latest axis values, which every controller event carries; removing a device drops its table.
 */
#include "platform/app/EventTranslator.h"

#include <algorithm>

#include "platform/app/KeyCodes.h"
#include "platform/app/MouseTarget.h"
#include "platform/events/JoystickEvent.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TouchEvent.h"
#include "platform/system/Joysticks.h"

namespace platform {

namespace {

struct ButtonTypes {
  const char* down;
  const char* up;
  const char* click;
};

// Index 0 left, 1 middle, 2 right; nothing for other buttons.
const ButtonTypes* typesOf(uint8_t button, size_t& index) {
  static const ButtonTypes kTypes[] = {
      {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK},
      {MouseEvent::MIDDLE_MOUSE_DOWN, MouseEvent::MIDDLE_MOUSE_UP, MouseEvent::MIDDLE_CLICK},
      {MouseEvent::RIGHT_MOUSE_DOWN, MouseEvent::RIGHT_MOUSE_UP, MouseEvent::RIGHT_CLICK},
  };
  // The index also selects the pressedOn_ slot, so it must stay 0, 1, 2 in the table's order.
  switch (button) {
    case SDL_BUTTON_LEFT: index = 0; break;
    case SDL_BUTTON_MIDDLE: index = 1; break;
    case SDL_BUTTON_RIGHT: index = 2; break;
    default: return nullptr;
  }
  return &kTypes[index];
}

// Reads the keyboard's modifier state at the moment of dispatch, not as it was when the mouse
// event was queued.
void setModifiers(MouseEvent& e) {
  SDL_Keymod mod = SDL_GetModState();
  e.shiftKey = (mod & KMOD_SHIFT) != 0;
  e.ctrlKey = (mod & KMOD_CTRL) != 0;
  e.altKey = (mod & KMOD_ALT) != 0;
}

}  // namespace

// Returns true for every input kind, including controller add and remove, which dispatch no
// framework event.
bool EventTranslator::translate(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN: key(e.key, true); return true;
    case SDL_KEYUP: key(e.key, false); return true;
    case SDL_MOUSEBUTTONDOWN: button(e.button, true); return true;
    case SDL_MOUSEBUTTONUP: button(e.button, false); return true;
    case SDL_MOUSEMOTION: motion(e.motion); return true;
    case SDL_MOUSEWHEEL: wheel(e.wheel); return true;
    case SDL_FINGERDOWN: finger(e.tfinger, TouchEvent::TOUCH_BEGIN); return true;
    case SDL_FINGERMOTION: finger(e.tfinger, TouchEvent::TOUCH_MOVE); return true;
    case SDL_FINGERUP: finger(e.tfinger, TouchEvent::TOUCH_END); return true;
    case SDL_JOYAXISMOTION:
    case SDL_JOYBALLMOTION:
    case SDL_JOYHATMOTION:
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
    case SDL_JOYDEVICEADDED:
    case SDL_JOYDEVICEREMOVED: joystick(e); return true;
    default: return false;
  }
}

// Unlike mouse events, the modifiers here come from the key event's own state.
void EventTranslator::key(const SDL_KeyboardEvent& k, bool down) {
  SDL_Keycode sym = k.keysym.sym;
  auto ev = KeyboardEvent::make(down ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, keys::legacyKeyCode(sym),
                                keys::charCode(sym, k.keysym.mod));
  ev->keyLocation = keys::keyLocation(sym);
  ev->shiftKey = (k.keysym.mod & KMOD_SHIFT) != 0;
  ev->ctrlKey = (k.keysym.mod & KMOD_CTRL) != 0;
  ev->altKey = (k.keysym.mod & KMOD_ALT) != 0;
  stage_->dispatchEvent(ev);
}

void EventTranslator::button(const SDL_MouseButtonEvent& b, bool down) {
  size_t index = 0;
  const ButtonTypes* types = typesOf(b.button, index);
  // Example: with a scale of 2, a press at window point (100, 50) lands at stage point (200, 100).
  double x = b.x * pixelScaleX_, y = b.y * pixelScaleY_;
  stage_->setMousePosition(x, y);
  // The pointer position is updated even for buttons other than left, middle and right, which then
  // dispatch nothing.
  if (!types) return;
  // Set before dispatch, so a left mouseDown reports buttonDown true and its mouseUp reports
  // false.
  if (index == 0) leftDown_ = down;
  DisplayObjectPtr target = dispatchMouse(down ? types->down : types->up, x, y);
  if (down) {
    pressedOn_[index] = target;
    return;
  }
  auto pressed = pressedOn_[index].lock();
  // Cleared on every release, so a release with no recorded press never clicks. A click also needs
  // the pressed object to still exist and to be under the pointer again: a press on A and a
  // release on B give mouseUp on B and no click.
  pressedOn_[index].reset();
  if (pressed && pressed == target) dispatchMouse(types->click, x, y, 0, target);
}

void EventTranslator::motion(const SDL_MouseMotionEvent& m) {
  double x = m.x * pixelScaleX_, y = m.y * pixelScaleY_;
  stage_->setMousePosition(x, y);
  dispatchMouse(MouseEvent::MOUSE_MOVE, x, y);
}

void EventTranslator::wheel(const SDL_MouseWheelEvent& w) {
  // A flipped-direction device reports y reversed, so negating it gives one sign convention. A
  // purely horizontal scroll has zero y and dispatches nothing.
  int32_t delta = w.direction == SDL_MOUSEWHEEL_FLIPPED ? -w.y : w.y;
  if (delta == 0) return;
  // Wheel events use the stage's last pointer position, not a position of their own.
  dispatchMouse(MouseEvent::MOUSE_WHEEL, stage_->mouseX(), stage_->mouseY(), delta);
}

// Finger positions come normalised to the window; the stage covers the window.
void EventTranslator::finger(const SDL_TouchFingerEvent& f, const char* type) {
  // Example: a finger at 0.25 across an 800-pixel-wide stage is at x 200. Touches do not move the
  // stage's pointer position.
  double x = f.x * stage_->stageWidth(), y = f.y * stage_->stageHeight();
  DisplayObjectPtr target = MouseTarget::find(stage_, x, y);
  auto ev = TouchEvent::make(type, static_cast<int32_t>(f.fingerId), x, y);
  ev->pressure = f.pressure;
  // MouseTarget::find falls back to the stage, so the target here is never null.
  Point local = target->globalToLocal(Point{x, y});
  ev->localX = local.x;
  ev->localY = local.y;
  target->dispatchEvent(ev);
}

std::vector<double>& EventTranslator::axesOf(int32_t device) {
  auto [it, added] = axes_.try_emplace(device);
  // Only a newly created entry is sized, with every slot at 0, to the device's reported axis
  // count; a negative count gives an empty vector.
  if (added) it->second.assign(static_cast<size_t>(std::max(0, Joysticks::axisCount(device))), 0.0);
  return it->second;
}

namespace {

// -32768 maps to -1 so the range stays symmetric. For example, 16384 gives about 0.5 and 32767
// gives 1.
double axisValue(int16_t raw) { return raw < -32767 ? -1.0 : raw / 32767.0; }

// Hat bits to -1, 0, +1 along x (left negative) and y (up negative).
void hatPosition(uint8_t hat, double& x, double& y) {
  x = (hat & SDL_HAT_LEFT) ? -1 : (hat & SDL_HAT_RIGHT) ? 1 : 0;
  y = (hat & SDL_HAT_UP) ? -1 : (hat & SDL_HAT_DOWN) ? 1 : 0;
}

}  // namespace

void EventTranslator::joystick(const SDL_Event& e) {
  // Adding and removing a device only opens and closes it; neither dispatches a framework event.
  if (e.type == SDL_JOYDEVICEADDED) return Joysticks::open(e.jdevice.which);
  if (e.type == SDL_JOYDEVICEREMOVED) {
    Joysticks::close(e.jdevice.which);
    // A reconnected device starts again from fresh axis values.
    axes_.erase(e.jdevice.which);
    return;
  }
  JoystickEventPtr ev;
  switch (e.type) {
    case SDL_JOYAXISMOTION: {
      auto& axes = axesOf(e.jaxis.which);
      // An axis beyond the reported count grows the table, with the new slots at 0.
      if (axes.size() <= e.jaxis.axis) axes.resize(e.jaxis.axis + 1u, 0.0);
      axes[e.jaxis.axis] = axisValue(e.jaxis.value);
      ev = JoystickEvent::make(JoystickEvent::AXIS_MOVE, e.jaxis.which);
      break;
    }
    case SDL_JOYBALLMOTION:
      ev = JoystickEvent::make(JoystickEvent::BALL_MOVE, e.jball.which);
      ev->id = e.jball.ball;
      ev->x = e.jball.xrel;
      ev->y = e.jball.yrel;
      break;
    case SDL_JOYHATMOTION:
      ev = JoystickEvent::make(JoystickEvent::HAT_MOVE, e.jhat.which);
      ev->id = e.jhat.hat;
      hatPosition(e.jhat.value, ev->x, ev->y);
      break;
    default:
      ev = JoystickEvent::make(e.type == SDL_JOYBUTTONDOWN ? JoystickEvent::BUTTON_DOWN : JoystickEvent::BUTTON_UP,
                               e.jbutton.which);
      ev->id = e.jbutton.button;
      break;
  }
  // Every controller event, not only axis moves, carries the device's latest axis values. This
  // call may create the device's entry.
  ev->axis = axesOf(ev->device);
  stage_->dispatchEvent(ev);
}

DisplayObjectPtr EventTranslator::dispatchMouse(const char* type, double x, double y, int32_t delta,
                                                DisplayObjectPtr target) {
  // A given target (the click case) skips the hit test, so the click goes to the object that was
  // pressed.
  if (!target) target = MouseTarget::find(stage_, x, y);
  auto ev = MouseEvent::make(type, x, y, delta);
  setModifiers(*ev);
  ev->buttonDown = leftDown_;
  Point local = target->globalToLocal(Point{x, y});
  ev->localX = local.x;
  ev->localY = local.y;
  target->dispatchEvent(ev);
  return target;
}

}  // namespace platform

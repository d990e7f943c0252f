#include "platform/app/EventTranslator.h"

#include "platform/app/KeyCodes.h"
#include "platform/app/MouseTarget.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"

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
  switch (button) {
    case SDL_BUTTON_LEFT: index = 0; break;
    case SDL_BUTTON_MIDDLE: index = 1; break;
    case SDL_BUTTON_RIGHT: index = 2; break;
    default: return nullptr;
  }
  return &kTypes[index];
}

void setModifiers(MouseEvent& e) {
  SDL_Keymod mod = SDL_GetModState();
  e.shiftKey = (mod & KMOD_SHIFT) != 0;
  e.ctrlKey = (mod & KMOD_CTRL) != 0;
  e.altKey = (mod & KMOD_ALT) != 0;
}

}  // namespace

bool EventTranslator::translate(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN: key(e.key, true); return true;
    case SDL_KEYUP: key(e.key, false); return true;
    case SDL_MOUSEBUTTONDOWN: button(e.button, true); return true;
    case SDL_MOUSEBUTTONUP: button(e.button, false); return true;
    case SDL_MOUSEMOTION: motion(e.motion); return true;
    case SDL_MOUSEWHEEL: wheel(e.wheel); return true;
    default: return false;
  }
}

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
  double x = b.x * pixelScaleX_, y = b.y * pixelScaleY_;
  stage_->setMousePosition(x, y);
  if (!types) return;
  if (index == 0) leftDown_ = down;
  DisplayObjectPtr target = dispatchMouse(down ? types->down : types->up, x, y);
  if (down) {
    pressedOn_[index] = target;
    return;
  }
  auto pressed = pressedOn_[index].lock();
  pressedOn_[index].reset();
  if (pressed && pressed == target) dispatchMouse(types->click, x, y, 0, target);
}

void EventTranslator::motion(const SDL_MouseMotionEvent& m) {
  double x = m.x * pixelScaleX_, y = m.y * pixelScaleY_;
  stage_->setMousePosition(x, y);
  dispatchMouse(MouseEvent::MOUSE_MOVE, x, y);
}

void EventTranslator::wheel(const SDL_MouseWheelEvent& w) {
  int32_t delta = w.direction == SDL_MOUSEWHEEL_FLIPPED ? -w.y : w.y;
  if (delta == 0) return;
  dispatchMouse(MouseEvent::MOUSE_WHEEL, stage_->mouseX(), stage_->mouseY(), delta);
}

DisplayObjectPtr EventTranslator::dispatchMouse(const char* type, double x, double y, int32_t delta,
                                                DisplayObjectPtr target) {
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

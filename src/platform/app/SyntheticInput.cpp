/*
 * Builds SDL events field by field and queues them with SDL_PushEvent, tagging each with the
 * current application window's id (0 when no application runs). A failed push raises a text error
 * carrying SDL's message. Positions stay in window coordinates, for EventTranslator to scale.
 */
#include "platform/app/SyntheticInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/app/Application.h"
#include "runtime/Error.h"

namespace platform {

namespace {

uint32_t windowId() {
  auto* app = Application::current();
  return app ? app->window().id() : 0;
}

void push(SDL_Event& e) {
  if (SDL_PushEvent(&e) < 0) rt::throwText(std::string("Cannot queue an event: ") + SDL_GetError());
}

}  // namespace

void SyntheticInput::key(const std::string& keyName, bool down, bool shift) {
  SDL_Keycode sym = SDL_GetKeyFromName(keyName.c_str());
  // SDL_GetKeyFromName turns a name such as "Return" into its keycode; an unknown name gives
  // SDLK_UNKNOWN.
  if (sym == SDLK_UNKNOWN) rt::throwText("Unknown key name: " + keyName);
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.windowID = windowId();
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
  // Left shift passes the translator's KMOD_SHIFT test; caps lock and the other modifiers are
  // never set.
  e.key.keysym.mod = shift ? KMOD_LSHIFT : KMOD_NONE;
  push(e);
}

void SyntheticInput::mouseButton(MouseButton button, bool down, int x, int y) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.windowID = windowId();
  e.button.button = button == MouseButton::Left     ? SDL_BUTTON_LEFT
                    : button == MouseButton::Middle ? SDL_BUTTON_MIDDLE
                                                    : SDL_BUTTON_RIGHT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = x;
  e.button.y = y;
  push(e);
}

void SyntheticInput::mouseMove(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = windowId();
  e.motion.x = x;
  e.motion.y = y;
  push(e);
}

void SyntheticInput::wheel(int lines) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.windowID = windowId();
  e.wheel.y = lines;
  // With the normal direction the translator passes y through unnegated, so positive lines stay
  // positive.
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  push(e);
}

void SyntheticInput::touch(TouchPhase phase, int fingerId, int x, int y) {
  // The minimum of 1 keeps the division defined for a zero-size window. With no application, x and
  // y pass through as if already normalised.
  int w = 1, h = 1;
  if (auto* app = Application::current()) {
    w = std::max(1, app->window().width());
    h = std::max(1, app->window().height());
  }
  SDL_Event e{};
  e.type = phase == TouchPhase::Begin ? SDL_FINGERDOWN : phase == TouchPhase::Move ? SDL_FINGERMOTION : SDL_FINGERUP;
  // The touch device id is fixed, so only the finger id tells touches apart.
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = fingerId;
  // Example: x 200 in an 800-wide window becomes 0.25, which the translator multiplies by the
  // stage width.
  e.tfinger.x = static_cast<float>(x) / static_cast<float>(w);
  e.tfinger.y = static_cast<float>(y) / static_cast<float>(h);
  // Pressure is 1 while touching and 0 on release.
  e.tfinger.pressure = phase == TouchPhase::End ? 0.0f : 1.0f;
  e.tfinger.windowID = windowId();
  push(e);
}

void SyntheticInput::joystickAxis(int device, int axis, double value) {
  SDL_Event e{};
  e.type = SDL_JOYAXISMOTION;
  e.jaxis.which = device;
  e.jaxis.axis = static_cast<uint8_t>(axis);
  // The value is clamped, then scaled: 0.5 gives lround(16383.5) = 16384, and -1 gives -32767.
  e.jaxis.value = static_cast<int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767));
  push(e);
}

void SyntheticInput::joystickHat(int device, int x, int y) {
  SDL_Event e{};
  e.type = SDL_JOYHATMOTION;
  e.jhat.which = device;
  // Each axis sets at most one bit, so opposite directions are never combined.
  e.jhat.value = static_cast<uint8_t>((x < 0   ? SDL_HAT_LEFT
                                       : x > 0 ? SDL_HAT_RIGHT
                                               : 0) |
                                      (y < 0   ? SDL_HAT_UP
                                       : y > 0 ? SDL_HAT_DOWN
                                               : 0));
  push(e);
}

void SyntheticInput::joystickButton(int device, int button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
  e.jbutton.which = device;
  e.jbutton.button = static_cast<uint8_t>(button);
  e.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  push(e);
}

void SyntheticInput::joystickBall(int device, int ball, int dx, int dy) {
  SDL_Event e{};
  e.type = SDL_JOYBALLMOTION;
  e.jball.which = device;
  e.jball.ball = static_cast<uint8_t>(ball);
  e.jball.xrel = static_cast<int16_t>(dx);
  e.jball.yrel = static_cast<int16_t>(dy);
  push(e);
}

void SyntheticInput::focus(bool gained) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = windowId();
  e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
  push(e);
}

void SyntheticInput::closeWindow() {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = windowId();
  e.window.event = SDL_WINDOWEVENT_CLOSE;
  push(e);
}

void SyntheticInput::exposeWindow() {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = windowId();
  e.window.event = SDL_WINDOWEVENT_EXPOSED;
  push(e);
}

void SyntheticInput::discardQueued() {
  // Pumping first moves pending OS events onto the queue, so the flush drops them too.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

}  // namespace platform

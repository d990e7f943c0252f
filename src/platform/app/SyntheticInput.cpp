#include "platform/app/SyntheticInput.h"

#include <SDL.h>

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
  if (sym == SDLK_UNKNOWN) rt::throwText("Unknown key name: " + keyName);
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.windowID = windowId();
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
  e.key.keysym.mod = shift ? KMOD_LSHIFT : KMOD_NONE;
  push(e);
}

void SyntheticInput::mouseButton(MouseButton button, bool down, int x, int y) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.windowID = windowId();
  e.button.button = button == MouseButton::Left ? SDL_BUTTON_LEFT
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
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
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

void SyntheticInput::discardQueued() {
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

}  // namespace platform

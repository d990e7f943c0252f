#pragma once
// The SDL objects behind a Window, for the platform's own event loop. Private to
// the platform layer.

#include <SDL.h>

#include "platform/window/Window.h"

namespace platform {

struct Window::Native {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

}  // namespace platform

#include "platform/system/Mouse.h"

#include <SDL.h>

namespace platform {

namespace {
// Remembered here as well: without video SDL cannot report the cursor state.
bool visible = true;
}  // namespace

void Mouse::show() {
  visible = true;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(SDL_ENABLE);
}

void Mouse::hide() {
  visible = false;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(SDL_DISABLE);
}

bool Mouse::isVisible() { return visible; }

}  // namespace platform

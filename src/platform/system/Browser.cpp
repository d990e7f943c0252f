/*
 * Refuses an empty URL and hands any other URL to SDL_OpenURL, where zero means success.
 */
#include "platform/system/Browser.h"

#include <SDL.h>

namespace platform {

bool Browser::openURL(const std::string& url) {
  if (url.empty()) return false;
  return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace platform

#include "app/StartSceneOverride.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

#include "engine/GameConfig.h"
#include "runtime/Value.h"

namespace app {

void StartSceneOverride::apply() {
  const char* text = std::getenv(VARIABLE);
  if (!text) return;
  int32_t scene = 0;
  const char* end = text + std::strlen(text);
  auto [stop, error] = std::from_chars(text, end, scene);
  // Anything but a whole decimal number leaves the project tables' first scene.
  if (error != std::errc() || stop != end) return;
  com::quentyl::GameConfig::setOverride("initSceneID", rt::Value(scene));
}

}  // namespace app

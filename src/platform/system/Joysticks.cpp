/*
 * Keeps one SDL joystick handle per instance id in a process-wide map. start() brings up the
 * joystick subsystem and turns on its events, and open() and close() add and drop handles as
 * devices come and go. axisCount() asks SDL only about handles in the map. open() does nothing
 * before start() has succeeded.
 */
#include "platform/system/Joysticks.h"

#include <SDL.h>

#include <map>

namespace platform {

namespace {

bool isStarted = false;

std::map<int32_t, SDL_Joystick*>& opened() {
  static std::map<int32_t, SDL_Joystick*> handles;
  return handles;
}

}  // namespace

// The window system announces every controller already present once it starts.
void Joysticks::start() {
  if (isStarted) return;
  // If the subsystem fails to start, isStarted stays false, so a later call tries again.
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
  SDL_JoystickEventState(SDL_ENABLE);
  isStarted = true;
}

bool Joysticks::started() { return isStarted; }

void Joysticks::open(int32_t deviceIndex) {
  if (!isStarted) return;
  SDL_Joystick* joystick = SDL_JoystickOpen(deviceIndex);
  if (!joystick) return;
  int32_t id = SDL_JoystickInstanceID(joystick);
  // emplace leaves an existing entry in place, so a second open for the same instance id comes
  // back with added false.
  auto [it, added] = opened().emplace(id, joystick);
  if (!added) SDL_JoystickClose(joystick);  // the device keeps its one handle
}

void Joysticks::close(int32_t instanceId) {
  auto it = opened().find(instanceId);
  if (it == opened().end()) return;
  SDL_JoystickClose(it->second);
  opened().erase(it);
}

int32_t Joysticks::axisCount(int32_t instanceId) {
  auto it = opened().find(instanceId);
  return it == opened().end() ? -1 : SDL_JoystickNumAxes(it->second);
}

}  // namespace platform

#pragma once
// Game controllers. Nothing is opened until start() is called; from then on every
// controller present or plugged in later is opened and its axes, hats, buttons and
// trackballs reach the stage as JoystickEvents. Controllers are numbered by the window
// system's instance ids (0 for the first controller seen in the process). Private
// parts serve the event translator.

#include <cstdint>

namespace platform {

class Joysticks {
 public:
  // Starts delivering controller events; later calls do nothing.
  static void start();
  static bool started();

  // The translator's side: a controller was plugged in (by device index) or removed
  // (by instance id).
  static void open(int32_t deviceIndex);
  static void close(int32_t instanceId);
  // The number of axes of an opened controller; -1 when it is not open.
  static int32_t axisCount(int32_t instanceId);
};

}  // namespace platform

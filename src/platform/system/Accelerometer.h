#pragma once
// The device's accelerometer: whether there is one and its current reading in units
// of standard gravity (a device lying flat reads about 0, 0, -1 on most phones). Tests
// can put a pretend accelerometer in place of the device's.

#include <optional>

namespace platform {

struct AccelerometerReading {
  double x = 0;
  double y = 0;
  double z = 0;
};

class Accelerometer {
 public:
  static bool isSupported();
  // The latest reading; zeros without an accelerometer.
  static AccelerometerReading reading();

  // A pretend accelerometer with this reading (tests); nullopt restores the device.
  static void setOverride(std::optional<AccelerometerReading> reading);
};

}  // namespace platform

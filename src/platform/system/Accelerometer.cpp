/*
 * Answers accelerometer queries from a test override when one is set, and otherwise from the first
 * SDL accelerometer sensor, which is looked up once and then kept open for the process. Readings
 * are SDL's three axis values divided by standard gravity, and any failure reads as zeros.
 */
#include "platform/system/Accelerometer.h"

#include <SDL.h>

namespace platform {

namespace {

std::optional<AccelerometerReading> readingOverride;

// The first accelerometer of the sensor subsystem, opened on first use; null when the
// device has none.
SDL_Sensor* device() {
  // The search runs only once. A device with no accelerometer, or a sensor subsystem that fails to
  // start, is not tried again on later calls.
  static bool searched = false;
  static SDL_Sensor* sensor = nullptr;
  if (searched) return sensor;
  searched = true;
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
    sensor = SDL_SensorOpen(i);
    if (sensor) break;
  }
  return sensor;
}

}  // namespace

bool Accelerometer::isSupported() { return readingOverride.has_value() || device() != nullptr; }

AccelerometerReading Accelerometer::reading() {
  if (readingOverride) return *readingOverride;
  SDL_Sensor* sensor = device();
  if (!sensor) return {};
  float data[3] = {0, 0, 0};
  // A failed read gives zeros, the same answer as having no sensor.
  if (SDL_SensorGetData(sensor, data, 3) != 0) return {};
  return {data[0] / SDL_STANDARD_GRAVITY, data[1] / SDL_STANDARD_GRAVITY, data[2] / SDL_STANDARD_GRAVITY};
}

void Accelerometer::setOverride(std::optional<AccelerometerReading> reading) { readingOverride = reading; }

}  // namespace platform

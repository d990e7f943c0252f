#pragma once
// The platform clock. Real time by default; tests and the harness switch it to a
// manual clock and set the time exactly.

#include <cstdint>

namespace platform {

class Clock {
 public:
  // Time stamp in seconds since the clock started (or the manual time).
  static double stamp();
  // Whole milliseconds: the time stamp times 1000, truncated.
  static int64_t millis();

  static void setManual(double seconds);  // switches to manual time
  static void advance(double seconds);    // manual time only
  static void useReal();
  static bool isManual();
};

}  // namespace platform

/*
 * Implements wholeFromScript, which setOffscreenTolerance uses to turn script doubles into int32
 * margins. In-range values truncate, and anything else is replaced and traced.
 */
#include "engine/behavior/ScriptNumbers.h"

#include <cmath>
#include <limits>
#include <string>

#include "runtime/Trace.h"
#include "runtime/Value.h"

namespace com::quentyl::behavior {

int32_t wholeFromScript(double value, std::string_view operation) {
  constexpr double kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
  // The bounds sit one past each end, so a fraction just outside still truncates into range. For
  // example, 2147483647.9 gives 2147483647 and -2147483648.5 gives -2147483648.
  if (!std::isnan(value) && value > kMin - 1 && value < kMax + 1) return rt::truncToInt(value);
  // Infinities land here and take the end that matches their sign.
  int32_t used = std::isnan(value) ? 0
                 : value < 0       ? std::numeric_limits<int32_t>::min()
                                   : std::numeric_limits<int32_t>::max();
  RT_TRACE(std::string(operation) + ": " + rt::formatFloat(value) + " is out of range, " + std::to_string(used) +
           " used");
  return used;
}

}  // namespace com::quentyl::behavior

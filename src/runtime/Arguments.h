#pragma once
// Reading the arguments of a call made by name: a missing or null argument takes the
// default the callee gives.

#include <cstddef>

#include "runtime/Convert.h"

namespace rt {

// The argument at i, or null when the call passed fewer.
inline const Value& argAt(Args args, size_t i) { return detail::argAt(args, i); }

inline double numberArg(Args args, size_t i, double fallback = 0) {
  const Value& v = argAt(args, i);
  return v.isNull() ? fallback : v.toFloat();
}

inline int32_t intArg(Args args, size_t i, int32_t fallback = 0) {
  const Value& v = argAt(args, i);
  return v.isNull() ? fallback : v.toInt();
}

inline bool flagArg(Args args, size_t i, bool fallback) {
  const Value& v = argAt(args, i);
  return v.isNull() ? fallback : v.toBool();
}

}  // namespace rt

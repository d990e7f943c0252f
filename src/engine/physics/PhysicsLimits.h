#pragma once
// The ranges of numbers the engine hands to Box2D. Box2D works in single precision and
// aborts on some values (see ShapeCheck); numbers from game data and scripts are
// brought into these ranges first, so that no state of the world becomes infinite or
// NaN. Anything outside is clamped; a value that is not a number counts as the
// fallback given.

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace com::quentyl::physics {

class PhysicsLimits {
 public:
  // Positions, in physics units (pooled actors are parked at 100,000).
  static constexpr double MAX_POSITION = 1e7;
  // Extents of a shape from its body's origin, in physics units.
  static constexpr double MAX_EXTENT = 1e5;
  // Velocities, forces, impulses, torques, gravity, joint motor values and limits.
  static constexpr double MAX_MAGNITUDE = 1e12;
  // Masses and rotational inertias (a body of mass 0 is given mass 1 by Box2D).
  static constexpr double MIN_MASS = 1e-6;
  static constexpr double MAX_MASS = 1e12;
  static constexpr double MAX_DENSITY = 1e6;

  // A double as a float without leaving the float's range (a finite value beyond it
  // would be undefined); NaN and infinities stay what they are, for the checks to see.
  static float single(double v) {
    if (std::isfinite(v)) v = std::clamp(v, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX));
    return static_cast<float>(v);
  }
  static float clamp(double v, double limit, double fallback = 0) {
    if (std::isnan(v)) v = fallback;
    return static_cast<float>(std::clamp(v, -limit, limit));
  }
  static float position(double v) { return clamp(v, MAX_POSITION); }
  static float magnitude(double v) { return clamp(v, MAX_MAGNITUDE); }
  // 0 and below (and NaN) stay 0: Box2D's own meaning of "no mass given".
  static float mass(double v) {
    if (!(v > 0)) return 0;
    return static_cast<float>(std::clamp(v, MIN_MASS, MAX_MASS));
  }
  static float density(double v) {
    if (!(v > 0)) return 0;
    return static_cast<float>(std::min(v, MAX_DENSITY));
  }
  // A damping or friction-like value: not negative.
  static float nonNegative(double v) {
    if (!(v > 0)) return 0;
    return static_cast<float>(std::min(v, MAX_MAGNITUDE));
  }
};

}  // namespace com::quentyl::physics
